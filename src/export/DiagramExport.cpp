/*
 * Turns a tree into the bytes of one file and puts them on disk. LaTeX and RTF are written from
 * the tree itself and return early; the other formats share one figure, laid out once. Failure
 * travels as an empty array, which exportDiagram takes as its sign to stop, keeping whatever
 * reason exportBytes left in `error`.
 */
#include "export/DiagramExport.h"

#include "export/DiagramFigure.h"
#include "export/EpsExport.h"
#include "export/LatexExport.h"
#include "export/PdfExport.h"
#include "export/PngExport.h"
#include "export/RtfExport.h"
#include "export/SvgExport.h"
#include "export/TiffExport.h"

#include <QBuffer>
#include <QSaveFile>

QByteArray exportBytes(
    const NODE* topNode, const DiagramStyle& style, const ExportOptions& options, QString* error)
{
    auto nothing = [&] {
        if (error)
            *error = QStringLiteral("the tree has nothing to draw");
        return QByteArray();
    };
    if (options.format == ExportFormat::Latex) {
        const QString text = latexDocument(topNode, options,
            LatexSetup {
                style.rtl, style.terminalNodeFont.family(), withHouseStyle(style, options.house) });
        return text.isEmpty() ? nothing() : text.toUtf8();
    }
    if (options.format == ExportFormat::Rtf) {
        const QByteArray document = rtfExportDocument(topNode, style, options);
        // The tree decides here, not the document's length: no node or zero width counts as
        // nothing to draw. The null test must come first, as the width is read through the
        // pointer.
        return topNode && topNode->width > 0 ? document : nothing();
    }
    // SVG, PDF, PNG, EPS and TIFF draw one figure, the window's style with the house
    // style laid over it, so that every format shows the same tree.
    const DiagramFigure figure = makeDiagramFigure(
        topNode, withHouseStyle(style, options.house), options.marks, options.glosses);
    if (figure.isEmpty())
        return nothing();
    switch (options.format) {
    case ExportFormat::Svg:
        return svgDocument(figure, options);
    case ExportFormat::Pdf:
        return pdfDocument(figure, options);
    case ExportFormat::Png: {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        if (!writePng(figure, options, &buffer)) {
            if (error)
                *error = QStringLiteral("the PNG image could not be written");
            // Bytes already in the buffer are dropped, since a caller would take a partial image
            // for a whole one.
            return QByteArray();
        }
        return buffer.data();
    }
    case ExportFormat::Eps:
        return epsDocument(figure, options);
    case ExportFormat::Tiff: {
        const QByteArray tiff = tiffDocument(figure, options);
        if (tiff.isEmpty() && error)
            *error = QStringLiteral("the TIFF image could not be written");
        return tiff;
    }
    // Both returned before the figure was made. Named here without a default, they let the
    // compiler warn of a format that has no case.
    case ExportFormat::Latex:
    case ExportFormat::Rtf:
        break;
    }
    return QByteArray();
}

bool exportDiagram(const NODE* topNode, const DiagramStyle& style, const ExportOptions& options,
    const QString& path, QString* error)
{
    const QByteArray bytes = exportBytes(topNode, style, options, error);
    if (bytes.isEmpty())
        return false;
    QSaveFile file(path);
    // The order matters: commit() replaces the file at `path` only after a full write. If 4096 of
    // 5000 bytes are taken, commit() is never reached and an earlier file there stays as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = QStringLiteral("cannot write ") + path + QStringLiteral(": ")
                + file.errorString();
        return false;
    }
    return true;
}
