#pragma once

#include "export/ExportOptions.h"
#include "export/RtfDrawing.h"
#include "grammar/NODE.h"
#include "tree/DiagramPainter.h"

#include <QByteArray>

// The width an RTF drawing is fitted to when none is asked for: an A4 page's
// text column, so that a pasted tree is not wider than the page.
constexpr double defaultRtfWidthCm = 16.0;

// What the RTF drawing reads from a diagram style: fonts, colours, direction.
RtfStyle rtfStyleOf(const DiagramStyle& style);

// The factor that makes the drawing's canvas `widthCm` wide; 1 for a tree
// with nothing to draw.
double rtfFitScale(const NODE* topNode, double widthCm);

// The drawing fitted to `widthCm`, every coordinate, text box and font size
// scaled, with a canvas Writer does not show as an empty picture.
QByteArray fittedRtfDocument(const NODE* topNode, RtfStyle style, double widthCm);

// The file written by the export: fitted to the options' width, or to
// defaultRtfWidthCm when none is given. The house style is not applied: the
// boxes are measured with the window's fonts.
QByteArray rtfExportDocument(
    const NODE* topNode, const DiagramStyle& style, const ExportOptions& options);
