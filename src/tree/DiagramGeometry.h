#pragma once

#include "grammar/NODE.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <unordered_map>
#include <vector>

// Other-node font height and ascent, terminal-node font descent.
struct FontNumbers {
    int H;
    int A;
    int Dt;
};

// One drawing step of the diagram.
struct DiagramItem {
    enum Kind { Label, Line, Arrow } kind;
    QString text;
    bool terminal = false;
    QPoint at; // label: left end of the baseline
    QPoint from, to; // line, arrow: from the tail to the head
    int width = 0; // label: its text width, to tell where it can reach
    // A label's node; a line's lower node (the line leads up to its mother).
    // None for what marks add.
    const NODE* node = nullptr;

    // Marks (none after layout alone).
    bool subscript = false; // label: an index, smaller and lowered
    bool italic = false; // label
    bool strike = false; // label
    bool dashed = false; // line
    int dip = 0; // arrow: how far down both curve handles reach (y)

    // Glosses (none after layout alone): a word's gloss or the translation,
    // in the gloss fonts; no node, so clicks and marks pass it by.
    bool gloss = false; // label
    bool abbreviations = false; // gloss label: those in capitals in small capitals
};

// Everything a paint draws, in painting order.
struct DiagramGeometry {
    int xOfst = 0;
    int rowHeight = 0;
    int totalHeight = 0;
    int middle = 0; // x under the middle of the whole tree, its top node's span
    std::vector<DiagramItem> items;
};

// A node's place across, left end and width, when it is laid out apart
// from the x and width the tree was measured with.
struct NodeSpan {
    int x = 0;
    int width = 0;
};
using NodeSpans = std::unordered_map<const NODE*, NodeSpan>;

// Walks the tree in painting order (a node's label, then for each child its
// subtree and the line to it), writing one "paint ..." trace line per node.
// A child slot without a node is reported through `msg` and counts as centre 0.
// With `spans`, each node is placed by its span instead of its own x and width.
DiagramGeometry layOutDiagram(const NODE* topNode, int widgetWidth, FontNumbers f, bool rtl,
    const std::function<void(const QString&, const QString&)>& msg,
    const NodeSpans* spans = nullptr);

// The image copy's rectangle: 10 pixels left of the centred tree, 15 right of
// it, from the top edge down to totalHeight.
QRect imageCopyRect(int widgetWidth, int topNodeWidth, int totalHeight);
