/*
 * Answers an arrow key by walking the tree's links afresh, with no state kept between calls.
 * stepFrom first makes sure the current node hangs under the given top, then follows a single link
 * for Up or Down, or gathers the node's whole level and takes the neighbour for Left or Right.
 */
#include "tree/NodeSteps.h"

#include "grammar/NODE.h"

#include <algorithm>
#include <vector>

namespace {

// The top holds the tree at level 0 and is not drawn.
bool shown(const NODE* node)
{
    return node && node->level > 0;
}

// Climbs the parent links, so `node` must still be alive even if it belongs to another tree.
bool inTree(const NODE* topNode, const NODE* node)
{
    while (node && node != topNode)
        node = node->parent;
    return node == topNode;
}

// The nodes of `level` in the tree's own order, left to right as a
// left-to-right tree is drawn.
void collectRow(const NODE* node, int level, std::vector<const NODE*>& row)
{
    if (node->level == level) {
        row.push_back(node);
        return;
    }
    for (const auto& child : node->child) {
        if (child)
            collectRow(child.get(), level, row);
    }
}

} // namespace

const NODE* firstShownNode(const NODE* topNode)
{
    if (!topNode)
        return nullptr;
    if (shown(topNode))
        return topNode;
    for (const auto& child : topNode->child) {
        if (child)
            return child.get();
    }
    return nullptr;
}

const NODE* stepFrom(const NODE* topNode, const NODE* current, NodeStep step, bool rtl)
{
    if (!topNode)
        return nullptr;
    if (!shown(current) || !inTree(topNode, current))
        return firstShownNode(topNode);
    switch (step) {
    case NodeStep::Up:
        // A node right under the undrawn top stays where it is.
        return shown(current->parent) ? current->parent : current;
    case NodeStep::Down:
        for (const auto& child : current->child) {
            if (child)
                return child.get();
        }
        return current;
    case NodeStep::Left:
    case NodeStep::Right: {
        std::vector<const NODE*> row;
        collectRow(topNode, current->level, row);
        const auto at = std::find(row.begin(), row.end(), current);
        // Forward is Right in a left-to-right tree (true != false) and Left in a right-to-left one
        // (false != true).
        const bool forward = (step == NodeStep::Right) != rtl;
        if (forward)
            return at + 1 < row.end() ? *(at + 1) : current;
        return at > row.begin() ? *(at - 1) : current;
    }
    }
    return current;
}
