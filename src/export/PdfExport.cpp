#include "export/PdfExport.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

QByteArray pdfDocument(const DiagramFigure& figure, const ExportOptions& options)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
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
        figure.paint(painter, figure.scale(options));
    }
    return buffer.data();
}
