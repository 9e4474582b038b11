#pragma once

#include "export/DiagramFigure.h"

#include <QByteArray>

// The figure as an Encapsulated PostScript file: every line and glyph as a
// filled outline, so that the file needs no font at all where it is read. The
// bounding box is the figure's box (drawing plus margin) at the options' width.
QByteArray epsDocument(const DiagramFigure& figure, const ExportOptions& options);
