#pragma once

#include "export/DiagramFigure.h"

#include <QImage>

// The figure as an antialiased image at the options' dpi (and width), with
// that dpi recorded in the image.
QImage pngImage(const DiagramFigure& figure, const ExportOptions& options);
