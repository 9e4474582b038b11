#pragma once

#include "export/DiagramFigure.h"

#include <QImage>

class QIODevice;

// The figure's size in pixels at the options' dpi (and width).
QSize pngPixelSize(const DiagramFigure& figure, const ExportOptions& options);

// The figure as one antialiased image at the options' dpi (and width), with
// that dpi recorded in the image; null when the image would not fit in memory.
QImage pngImage(const DiagramFigure& figure, const ExportOptions& options);

// The same picture as a PNG file, drawn and written a band of rows at a time
// so that a picture of any size comes out whole in bounded memory.
bool writePng(const DiagramFigure& figure, const ExportOptions& options, QIODevice* out);
