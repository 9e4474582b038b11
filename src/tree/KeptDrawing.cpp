/*
 * Compares two sets of drawing inputs, and two trees node by node, for whether they are the same
 * to draw from.
 */
#include "tree/KeptDrawing.h"

#include <utility>
#include <vector>

bool DrawingInputs::operator==(const DrawingInputs& o) const
{
    const DiagramStyle& s = style;
    const DiagramStyle& t = o.style;
    // DiagramStyle has no comparison of its own, so a field added to it must be added here too, or
    // a change in it goes unnoticed.
    return finalTree == o.finalTree && marks == o.marks && glosses == o.glosses
        && s.terminalNodeFont == t.terminalNodeFont && s.otherNodeFont == t.otherNodeFont
        && s.terminalNodeColor == t.terminalNodeColor && s.otherNodeColor == t.otherNodeColor
        && s.lineColor == t.lineColor && s.lineWidthPt == t.lineWidthPt && s.rtl == t.rtl;
}

bool sameLaidOutTree(const NODE* a, const NODE* b)
{
    // By hand rather than by recursion: a parse can be deeper than the stack.
    std::vector<std::pair<const NODE*, const NODE*>> stack { { a, b } };
    while (!stack.empty()) {
        const auto [x, y] = stack.back();
        stack.pop_back();
        // Two empty slots match; an empty one against a node is a difference.
        if (!x || !y) {
            if (x != y)
                return false;
            continue;
        }
        // Equal child counts are settled here, before the loop below indexes both lists with one
        // counter.
        if (x->level != y->level || x->str != y->str || x->textWidth != y->textWidth
            || x->width != y->width || x->x != y->x || x->child.size() != y->child.size())
            return false;
        for (size_t i = 0; i < x->child.size(); ++i)
            stack.push_back({ x->child[i].get(), y->child[i].get() });
    }
    return true;
}
