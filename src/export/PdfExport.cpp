#include "export/PdfExport.h"

#include "export/LabelGlyphs.h"
#include "export/PdfTextMap.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

QByteArray pdfDocument(const DiagramFigure& figure, const ExportOptions& options)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The labels are drawn as the glyphs QPainter::drawText would draw, one
    // run at a time, so that the file's text maps can be made from them.
    QVector<LabelGlyphs> drawn;
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Quorvane"));
        writer.setTitle(QStringLiteral("Tree diagram"));
        // Device units are layout pixels, so fonts given in points come out
        // at the size the layout measured them.
        writer.setResolution(qRound(figure.layoutDpi));
        writer.setPageSize(QPageSize(
            figure.sizeMm(options), QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        figure.paint(painter, figure.scale(options),
            [&drawn](QPainter& p, const QPointF& at, const QString& text) {
                for (LabelGlyphs& piece :
                    shapeLabel(text, p.font(), p.device(), p.layoutDirection(), at)) {
                    p.drawGlyphRun(QPointF(), piece.run);
                    drawn.append(std::move(piece));
                }
            });
    }
    return withGlyphTextMap(buffer.data(), drawn);
}
