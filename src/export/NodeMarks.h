#pragma once

#include "marks/Marks.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QVector>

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

private:
    QSet<const NODE*> roofs, dashes, italics, strikes;
    QHash<const NODE*, QString> indices, names;
    QVector<std::pair<const NODE*, const NODE*>> arrowEnds;
};

// The words under a node in reading order.
QVector<const NODE*> wordsUnder(const NODE* node);
