#pragma once

#include "marks/MarkPlacement.h"
#include "tree/DiagramGeometry.h"
#include "tree/DiagramPainter.h"

// Draws the placed marks into a laid-out diagram: a triangle in place of a
// node's subtree with its words written together under it, an index after a
// label, italic and struck-through words, a dashed line up to a node's
// mother, and movement arrows curving below the words from tail to head.
// Runs after the layout, so what the layout traces is the same with marks
// or without; `f` are the numbers the layout used.
void markDiagram(DiagramGeometry& geometry, const MarkPlacement& placement,
    const DiagramStyle& style, FontNumbers f);

// The font a label is drawn in: the node font of its kind, made italic,
// struck through or smaller for an index as its marks ask; a gloss's roman.
QFont labelFont(const DiagramItem& item, const DiagramStyle& style);
