#pragma once

struct NODE;

// The arrow keys' moves over a drawn tree.
enum class NodeStep { Left, Right, Up, Down };

// The first node drawn: the one under the tree's invisible top; null
// without a tree.
const NODE* firstShownNode(const NODE* topNode);

// Where `step` leads from `current`: Left and Right along its row (the nodes
// of its level, in the order they are drawn, so siblings first and then
// cousins), Up to its mother, Down to its first daughter. A right-to-left
// tree is drawn mirrored, so Left and Right swap. Where nothing lies that
// way, `current` itself; a node not in the tree leads to the first one.
const NODE* stepFrom(const NODE* topNode, const NODE* current, NodeStep step, bool rtl);
