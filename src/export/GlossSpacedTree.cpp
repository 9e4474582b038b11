/*
 * Copies a tree and overwrites the position and width of those nodes that glossedSpans reports,
 * leaving the original untouched.
 */
#include "export/GlossSpacedTree.h"

#include "tree/DiagramGlosses.h"
#include "tree/LabelMetrics.h"
#include "tree/TreeCopy.h"

#include <utility>
#include <vector>

std::unique_ptr<NODE> glossSpacedTree(
    const NODE* top, const ClauseGlosses& glosses, const DiagramStyle& style)
{
    if (!top || glosses.isEmpty())
        return nullptr;
    const int spacer = FontLabelMetrics(style.terminalNodeFont, style.otherNodeFont).spacer();
    const NodeSpans spans = glossedSpans(top, glosses, style, spacer);
    if (spans.empty())
        return nullptr;
    std::unique_ptr<NODE> copy = copyOfTree(top, TreeCopy::WithMeasures);
    // Walks both trees in step: the spans are keyed by the original's nodes, while the new values
    // go into the copy's.
    std::vector<std::pair<const NODE*, NODE*>> stack { { top, copy.get() } };
    while (!stack.empty()) {
        const auto [from, to] = stack.back();
        stack.pop_back();
        const auto span = spans.find(from);
        if (span != spans.end()) {
            to->x = span->second.x;
            to->width = span->second.width;
        }
        for (size_t i = 0; i < from->child.size(); ++i) {
            // Null children are skipped, but the index still counts them, which keeps the pairs
            // matched.
            if (from->child[i])
                stack.push_back({ from->child[i].get(), to->child[i].get() });
        }
    }
    return copy;
}
