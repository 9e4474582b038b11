#pragma once

#include "glosses/Glosses.h"
#include "grammar/NODE.h"
#include "tree/DiagramPainter.h"

#include <memory>

// The drawings that place each node by its own x and width (RTF, the Writer
// drawing) take, when glosses are drawn, a copy of the tree whose word slots
// are as wide as their glosses, as the figure's layout widens them: so no
// gloss runs into its neighbour. Null when nothing needs widening.
std::unique_ptr<NODE> glossSpacedTree(
    const NODE* top, const ClauseGlosses& glosses, const DiagramStyle& style);

// The tree to draw: the widened copy when there is one, else `top`.
class TreeForGlosses {
public:
    TreeForGlosses(const NODE* top, const ClauseGlosses& glosses, const DiagramStyle& style)
        : spaced(glossSpacedTree(top, glosses, style))
        , top(spaced ? spaced.get() : top)
    {
    }
    const NODE* get() const { return top; }

private:
    std::unique_ptr<NODE> spaced;
    const NODE* top;
};
