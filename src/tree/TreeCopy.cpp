/*
 * Copies a tree with an explicit stack whose entries pair a node with its copy, already made but
 * still without children.
 */
#include "tree/TreeCopy.h"

#include <utility>
#include <vector>

namespace {

void copyMeasures(const NODE& from, NODE& to)
{
    to.textWidth = from.textWidth;
    to.width = from.width;
    to.x = from.x;
    to.lastHandled = from.lastHandled;
    to.firstHandled = from.firstHandled;
}

} // namespace

std::unique_ptr<NODE> copyOfTree(const NODE* top, TreeCopy what)
{
    // `top` must not be null. The copy's top has no parent, even when `top` is a node inside a
    // larger tree.
    auto copy = std::make_unique<NODE>(top->level, nullptr, top->str);
    copy->replacement = top->replacement;
    copy->psr = top->psr;
    if (what == TreeCopy::WithMeasures)
        copyMeasures(*top, *copy);
    // By hand rather than by recursion: a parse can be deeper than the stack.
    std::vector<std::pair<const NODE*, NODE*>> stack { { top, copy.get() } };
    while (!stack.empty()) {
        const auto [from, to] = stack.back();
        stack.pop_back();
        for (const auto& c : from->child) {
            if (!c) {
                // An empty slot counts in child.size(), by which the layout tells leaves and only
                // children, so it is kept in its place.
                to->child.push_back(nullptr);
                continue;
            }
            NODE* made = NODE::addTo(to, c->level, c->str);
            made->replacement = c->replacement;
            made->psr = c->psr;
            if (what == TreeCopy::WithMeasures)
                copyMeasures(*c, *made);
            stack.push_back({ c.get(), made });
        }
    }
    return copy;
}
