#pragma once

#include "grammar/NODE.h"
#include "tree/LabelMetrics.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// Reads the bracketed parse of the output pane back into a tree of NODE
// records under a top node and gives every node its width and position.
class TreeBuilder {
public:
    using MessageBox = std::function<void(const QString& title, const QString& text)>;

    // Pieces cut from the output pane at the last rebuild.
    QStringList constituentList;
    // Whether the last parseTree read its text whole, with no message:
    // reading the same text again gives the same tree and traces.
    bool readWhole = false;

    // Cuts at every tab, at the blank of ") (" and between the brackets of ")(".
    static QStringList cutPieces(const QString& outputPlainText);
    // The pieces joined with one blank between neighbours.
    static QString buildOutFromString(const QStringList& constituent);
    // buildOutFromString, then ") (" becomes ")(".
    static QString normalise(const QStringList& constituent);

    // Reads normalised text into nodes below `top`. Returns false at the first
    // malformed place, after reporting it; the nodes read so far stay.
    static bool readTree(NODE* top, const QString& text, const MessageBox& msg);

    // Reads the pieces into a new tree under a new top node and, if reading
    // succeeded, lays it out. The tree is returned in both cases.
    std::unique_ptr<NODE> parseTree(const QStringList& constituent, const LabelMetrics& metrics,
        int spacer, const MessageBox& msg);
    // Cuts the output pane's plain text, parseTree, then the "Drawing" trace.
    std::unique_ptr<NODE> buildTreeFromParsed(const QString& outputPlainText,
        const LabelMetrics& metrics, int spacer, const MessageBox& msg);
    // The traces buildTreeFromParsed writes for a text it reads whole, when
    // the tree that reading would give is already at hand.
    static void traceReadAgain();

    // textWidth and width of the node and everything below it.
    static void traverseNodesWidth(NODE* node, const LabelMetrics& metrics, int spacer);
    // x of the node and everything below it; an only child takes its parent's width.
    static void traverseNodesX(NODE* node, int x, int spacer);
};

// x plus half the width, truncated toward zero.
inline int nodeCentre(const NODE& node)
{
    return node.x + node.width / 2;
}
