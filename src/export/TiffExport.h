#pragma once

#include "export/DiagramFigure.h"

#include <QByteArray>

// The figure as a baseline TIFF at the options' dpi (and width), that dpi
// recorded in the file, PackBits compressed: line art (1 bit, black on
// white) or, with `grey`, 8-bit greyscale with smooth edges. Empty when
// the picture would be too big for the format.
QByteArray tiffDocument(const DiagramFigure& figure, const ExportOptions& options);

// The PackBits encoding of one row.
QByteArray packBits(const unsigned char* data, int length);
