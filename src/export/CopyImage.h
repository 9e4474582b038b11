#pragma once

#include "glosses/Glosses.h"
#include "grammar/NODE.h"
#include "marks/Marks.h"
#include "tree/DiagramPainter.h"

#include <QImage>

// The resolution of the copied image: print quality, for word processors.
constexpr int copyImageDpi = 300;

// The tree as the Copy button puts it on the clipboard: the frame and the
// size in centimetres the window's copy has always had, drawn by the export
// painter (smoothed lines) at copyImageDpi, with that dpi recorded so that a
// paste lands at the same size as before. Null when there is nothing to draw.
// Glosses and the translation are drawn as the window shows them.
QImage copyImage(const NODE* topNode, const DiagramStyle& style, const QVector<Mark>& marks = {},
    const ClauseGlosses& glosses = {});
