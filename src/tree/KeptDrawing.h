#pragma once

#include "glosses/Glosses.h"
#include "grammar/NODE.h"
#include "marks/Marks.h"
#include "tree/DiagramPainter.h"

#include <QVector>

// What a drawing of a laid-out tree depends on besides the tree: a rebuild
// that hands over the same tree with the same marks, glosses and style
// changes nothing on the screen, and the drawing already made is kept.
struct DrawingInputs {
    bool finalTree = true;
    QVector<Mark> marks;
    ClauseGlosses glosses;
    DiagramStyle style;

    bool operator==(const DrawingInputs& o) const;
    bool operator!=(const DrawingInputs& o) const { return !(*this == o); }
};

// The same labels, levels and shape, each node with the same widths and
// place; both null counts as the same.
bool sameLaidOutTree(const NODE* a, const NODE* b);
