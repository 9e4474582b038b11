#pragma once

#include "marks/Marks.h"

#include <QHash>
#include <QVector>

struct NODE;

// The words of a parsed tree in reading order and the span each node
// covers, so that marks can be found on the tree and the tree's nodes named
// in marks.
class TreeAddresses {
public:
    explicit TreeAddresses(const NODE* topNode);

    // The words, counted from 1; the tree's own order is the reading order
    // whatever the direction it is drawn in.
    const QVector<const NODE*>& words() const { return wordNodes; }
    // The highest node with the address's label over exactly its words, or
    // the word itself; null when the tree has none.
    const NODE* find(const NodeAddress& address) const;
    // How a mark names `node`: a word by its number, any other node by its
    // label and span. Nothing for the tree's invisible top.
    std::optional<NodeAddress> addressOf(const NODE* node) const;

private:
    QVector<const NODE*> wordNodes;
    QHash<const NODE*, std::pair<int, int>> spans;
    QVector<const NODE*> inOrder; // top down, for "the highest"
};

// A mark found on the tree: the node it marks (for italic and strike the
// words, in order) and, for an arrow, the node its head points at.
struct PlacedMark {
    Mark mark;
    QVector<const NODE*> nodes;
    const NODE* head = nullptr;
};

struct MarkPlacement {
    QVector<PlacedMark> placed;
    QVector<Mark> notPlaced; // the tree has no such node: kept, not drawn
};

MarkPlacement placeMarks(const NODE* topNode, const QVector<Mark>& marks);
