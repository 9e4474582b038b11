#pragma once

#include "tree/DiagramPainter.h"

#include <QString>
#include <QStringList>

// The figure's colours, sizes and line width as forest options, for a paper
// that wants the tree as it looks in the window (or in its house style)
// rather than in the document's own style.

// \definecolor lines for the words, the other labels and the lines.
QString latexColourDefinitions(const DiagramStyle& look);

// `for tree` options: the labels' font and colour, the lines' colour and
// width. `fontCommand` (may be empty) selects the family before the size.
QStringList forestLabelOptions(const DiagramStyle& look, const QString& fontCommand);

// Options for the words (the leaves) over those of every label.
QStringList forestWordOptions(const DiagramStyle& look, const QString& fontCommand);
