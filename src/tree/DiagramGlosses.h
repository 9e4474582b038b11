#pragma once

#include "glosses/Glosses.h"
#include "tree/DiagramGeometry.h"
#include "tree/DiagramPainter.h"

#include <QFont>
#include <QPointF>
#include <QVector>

class QPaintDevice;

// Glosses are set in the categories' roman at its size, the words' colour;
// a grammatical abbreviation in capitals this much smaller, which is how
// small capitals are made where a font has none of its own (and how an SVG
// or PDF keeps them whatever reads it).
constexpr double glossSmallCapsScale = 0.8;
QFont glossFont(const DiagramStyle& style, bool smallCaps = false);

// A run of a gloss in one font, `at` the start of its baseline.
struct GlossPiece {
    QString text;
    QFont font;
    QPointF at;
    double width = 0;
};
// A gloss label's runs, each after the one before as `device` measures them
// (the default dpi without one), the whole centred where the layout put it:
// so no reader sees a gap inside a gloss, whatever its fonts' advances.
QVector<GlossPiece> glossPieces(
    const DiagramItem& item, const DiagramStyle& style, QPaintDevice* device = nullptr);
// The same from a text, starting at `at`; with `abbreviations`, those in
// capitals are set in small capitals.
QVector<GlossPiece> glossPieces(const QString& text, bool abbreviations, QPointF at,
    const DiagramStyle& style, QPaintDevice* device = nullptr);

// The places of the tree's nodes when each word's slot is at least as wide
// as its gloss and the whole at least as wide as the translation, measured
// as the tree itself was (`spacer` between siblings, an only child as wide as
// its parent). Empty without glosses: the tree's own places hold, and so
// does everything laid out from them.
NodeSpans glossedSpans(
    const NODE* topNode, const ClauseGlosses& glosses, const DiagramStyle& style, int spacer);

// The width the tree takes across: its top node's span, or its own width.
int glossedWidth(const NODE* topNode, const NodeSpans& spans);

// Writes each word's gloss centred under it (the n-th word of the clause in
// reading order, whatever the direction; the words under a triangle get
// theirs together) and the translation in quotes under the whole tree.
// Runs after the layout and the marks: arrows are moved down below the
// glosses, and the height grows to hold what was added. `f` are the numbers
// the layout used.
void glossDiagram(DiagramGeometry& geometry, const NODE* topNode, const ClauseGlosses& glosses,
    const DiagramStyle& style, FontNumbers f);
