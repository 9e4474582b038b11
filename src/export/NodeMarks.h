#pragma once

#include "marks/Marks.h"

#include <QHash>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QString>
#include <QVector>

#include <optional>
#include <utility>

struct NODE;

// A clause's marks found on the tree, as the writers that walk the tree
// themselves ask for them node by node. Marks inside a triangle are not drawn: the triangle hides
// the nodes (its words keep their italics and strokes).
class NodeMarks {
public:
    NodeMarks() = default;
    NodeMarks(const NODE* topNode, const QVector<Mark>& marks);

    bool isEmpty() const;
    bool roofed(const NODE* node) const { return roofs.contains(node); }
    bool dashed(const NODE* node) const { return dashes.contains(node); }
    bool italic(const NODE* node) const { return italics.contains(node); }
    bool struck(const NODE* node) const { return strikes.contains(node); }
    bool anyStruck() const { return !strikes.isEmpty(); }
    bool anyRoofed() const { return !roofs.isEmpty(); }
    bool anyDashed() const { return !dashes.isEmpty(); }
    QString index(const NODE* node) const { return indices.value(node); }
    // A TikZ name for a node an arrow starts or ends at; empty for others.
    QString name(const NODE* node) const { return names.value(node); }
    // Tail and head of each arrow, both named.
    const QVector<std::pair<const NODE*, const NODE*>>& arrows() const { return arrowEnds; }
    // The lowest word under an arrow's end, named too; none for a word.
    const NODE* foot(const NODE* node) const { return feet.value(node); }

private:
    QSet<const NODE*> roofs, dashes, italics, strikes;
    QHash<const NODE*, const NODE*> feet;
    QHash<const NODE*, QString> indices, names;
    QVector<std::pair<const NODE*, const NODE*>> arrowEnds;
};

// The words under a node in reading order.
QVector<const NODE*> wordsUnder(const NODE* node);

// Where the drawings that place every shape themselves (RTF, ODF) put the
// marks, so that both draw them alike.

// A dashed line's dash and gap, in pixels.
constexpr int markDashPixels = 4;
constexpr int markGapPixels = 3;

// A triangle's corners and the top of its words' box, in pixels: the apex
// under the label box at `labelTop`, the base spanning the words as the
// layout placed them, mirrored in a right-to-left tree `treeWidth` wide.
struct RoofCorners {
    QPoint apex;
    int left = 0;
    int right = 0;
    int base = 0;
};
std::optional<RoofCorners> roofCorners(const NODE* node, int centre, int labelTop, int labelHeight,
    int rowHeight, int treeWidth, bool rtl);

// An index's box in twips beside a label box (its edges and top in twips,
// its text in half-points) and the index's size in half-points.
struct IndexBox {
    QRect twips;
    int halfPoints = 0;
};
IndexBox indexBox(
    int labelLeft, int labelRight, int labelTop, int labelHalfPoints, int indexLength, bool rtl);

// An arrow from the foot of one label to another's, in pixels, its curve's
// handles at depth `dip`.
struct ArrowCourse {
    QPoint tail;
    QPoint head;
    int dip = 0;
};
// Every arrow below the words, each a little lower than the one before;
// `canvasBottom` grows to hold them.
QVector<ArrowCourse> arrowCourses(const NodeMarks& marks,
    const QHash<const NODE*, QPoint>& labelFeet, int& canvasBottom, int labelHeight,
    int terminalPointSize);
// The cubic the window draws as straight pieces, in the units of its ends.
QVector<QPoint> arrowCurve(QPoint tail, QPoint head, int dip);
// The head: an upright triangle with its point at `head`, `length` tall.
QRect arrowHeadBox(QPoint head, int length);
