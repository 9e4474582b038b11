/*
 * Numbers the words of a parsed tree and uses those numbers to find the nodes that marks name. The
 * TreeAddresses constructor walks the tree once and fills the word list, the spans and the
 * top-down order; find and addressOf only read them. placeMarks builds one for the tree and sorts
 * the marks into placed and not placed. Nodes are held by pointer, so the tree must outlive the
 * results.
 */
#include "marks/MarkPlacement.h"

#include "grammar/NODE.h"

#include <vector>

namespace {

bool isWord(const NODE* node)
{
    // A childless node at level 0 or below is not counted as a word.
    return node->level > 0 && node->child.empty();
}

} // namespace

TreeAddresses::TreeAddresses(const NODE* topNode)
{
    if (!topNode)
        return;
    // Children before their parent's span is known: an explicit stack, as a
    // deep tree must not take the call stack with it.
    struct Frame {
        // In a frame, next is the child to visit next, and first is the number the first word
        // under the node would get.
        const NODE* node;
        size_t next;
        int first;
    };
    std::vector<Frame> stack { { topNode, 0, 1 } };
    inOrder.append(topNode);
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.next < top.node->child.size()) {
            // The child counter moves on before anything is pushed: push_back can move the frames
            // and leave `top` dangling, so `top` is not used after it.
            const NODE* child = top.node->child[top.next++].get();
            if (!child)
                continue;
            inOrder.append(child);
            if (isWord(child)) {
                wordNodes.append(child);
                spans.insert(child, { wordNodes.size(), wordNodes.size() });
                continue;
            }
            stack.push_back({ child, 0, wordNodes.size() + 1 });
            continue;
        }
        // A node without words gets no span: after three words its first is 4, and 3 >= 4 fails.
        if (wordNodes.size() >= top.first)
            spans.insert(top.node, { top.first, wordNodes.size() });
        stack.pop_back();
    }
}

const NODE* TreeAddresses::find(const NodeAddress& address) const
{
    if (address.isWord()) {
        if (address.first != address.last || address.first < 1 || address.first > wordNodes.size())
            return nullptr;
        return wordNodes[address.first - 1];
    }
    // Parents come before their children here, so of an NP directly over another NP with the same
    // words the upper one is returned.
    for (const NODE* node : inOrder) {
        if (node->level <= 0 || isWord(node) || node->str != address.label)
            continue;
        const auto s = spans.value(node, { 0, -1 });
        if (s.first == address.first && s.second == address.last)
            return node;
    }
    return nullptr;
}

std::optional<NodeAddress> TreeAddresses::addressOf(const NODE* node) const
{
    if (!node || node->level <= 0 || !spans.contains(node))
        return std::nullopt;
    const auto s = spans.value(node);
    if (isWord(node))
        return NodeAddress { QString(), s.first, s.second };
    return NodeAddress { node->str, s.first, s.second };
}

MarkPlacement placeMarks(const NODE* topNode, const QVector<Mark>& marks)
{
    MarkPlacement result;
    if (marks.isEmpty())
        return result;
    const TreeAddresses tree(topNode);
    for (const Mark& mark : marks) {
        PlacedMark placed { mark, {}, nullptr };
        if (mark.target.isWord()) {
            for (int w = mark.target.first; w <= mark.target.last && w <= tree.words().size(); ++w)
                placed.nodes.append(tree.words()[w - 1]);
            // A mark is not placed in part: 2-5 on a clause of four words collects words 2 to 4
            // and then drops them all.
            if (mark.target.last > tree.words().size())
                placed.nodes.clear();
        } else if (const NODE* node = tree.find(mark.target)) {
            placed.nodes.append(node);
        }
        if (mark.kind == Mark::Arrow)
            placed.head = tree.find(mark.head);
        // An arrow needs both its ends on the tree.
        const bool found
            = !placed.nodes.isEmpty() && (mark.kind != Mark::Arrow || placed.head != nullptr);
        if (found)
            result.placed.append(placed);
        else
            result.notPlaced.append(mark);
    }
    return result;
}
