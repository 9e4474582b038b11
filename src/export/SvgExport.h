#pragma once

#include "export/DiagramFigure.h"

#include <QByteArray>

// The figure as an SVG 1.1 document: every label a <text> element in its font
// and colour, every link a <line>, the figure's size in millimetres.
QByteArray svgDocument(const DiagramFigure& figure, const ExportOptions& options);
