#pragma once

#include "export/ExportOptions.h"
#include "grammar/NODE.h"
#include "tree/DiagramPainter.h"

#include <QByteArray>
#include <QString>

// The bytes of one exported file in the options' format: SVG, PDF and PNG
// drawn by the screen's painter from the screen's geometry, LaTeX written
// from the tree's structure, RTF as the clipboard's drawing fitted to a width. Empty, with `error`
// set, when the tree has no node to draw.
QByteArray exportBytes(
    const NODE* topNode, const DiagramStyle& style, const ExportOptions& options, QString* error);

// exportBytes, written atomically to `path`; false with `error` set when
// there was nothing to draw or the file could not be written.
bool exportDiagram(const NODE* topNode, const DiagramStyle& style, const ExportOptions& options,
    const QString& path, QString* error);
