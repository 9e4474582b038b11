#pragma once

#include "export/DiagramFigure.h"

#include <QByteArray>

// The figure as a one-page vector PDF, fonts embedded; the page is the
// figure's box (drawing plus margin) at the options' width. Every label reads
// back as its text, in any script.
QByteArray pdfDocument(const DiagramFigure& figure, const ExportOptions& options);
