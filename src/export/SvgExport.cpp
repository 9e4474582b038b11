/*
 * Paints a figure through Qt's SVG generator into a memory buffer, then rewrites that XML as SVG
 * 1.1. svgDocument settles the scale, the pixel size and the view box. asSvg11 then copies the
 * document token by token, changing the root's attributes, two-point polylines and layout white
 * space. The size in millimetres is put in during this second pass.
 */
#include "export/SvgExport.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// Qt writes SVG Tiny 1.2: a version and profile of its own, vector-effect
// attributes, and every line as a two-point polyline. Rewrites that as plain
// SVG 1.1 with <line> elements; everything else goes through unchanged.
QByteArray asSvg11(const QByteArray& tiny, QSizeF sizeMm)
{
    QByteArray out;
    QXmlStreamReader reader(tiny);
    // With namespace processing off, xmlns declarations and prefixed names arrive as ordinary
    // attributes and names, so they can be copied as they stand.
    reader.setNamespaceProcessing(false);
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(1);
    // Depth of open text elements; white space is kept while it is above zero.
    int inText = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument:
            writer.writeStartDocument();
            break;
        case QXmlStreamReader::StartElement: {
            const QStringRef name = reader.qualifiedName();
            const QXmlStreamAttributes attributes = reader.attributes();
            // simplified() folds line breaks and stray blanks first, so "10,20 30,40 " gives
            // exactly two points. An element without the attribute gives an empty list.
            const QStringList points = attributes.value(QLatin1String("points"))
                                           .toString()
                                           .simplified()
                                           .split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // Only a polyline of two points becomes a line; one with three or more keeps its name
            // and its points.
            const bool line = name == QLatin1String("polyline") && points.size() == 2;
            writer.writeStartElement(line ? QStringLiteral("line") : name.toString());
            const bool root = name == QLatin1String("svg");
            if (root) {
                // Qt gives the size in whole pixels; a figure fitted to a
                // width gets that width exactly.
                writer.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
                // Six significant digits: a width of 84.666667 is written as 84.6667mm.
                writer.writeAttribute(
                    QStringLiteral("width"), QString::number(sizeMm.width(), 'g', 6) + "mm");
                writer.writeAttribute(
                    QStringLiteral("height"), QString::number(sizeMm.height(), 'g', 6) + "mm");
            }
            if (line) {
                // "10,20" and "30,40" become x1 10, y1 20, x2 30 and y2 40. value() gives an empty
                // string where a coordinate is absent, instead of reading past the list.
                const QStringList from = points[0].split(QLatin1Char(','));
                const QStringList to = points[1].split(QLatin1Char(','));
                writer.writeAttribute(QStringLiteral("x1"), from.value(0));
                writer.writeAttribute(QStringLiteral("y1"), from.value(1));
                writer.writeAttribute(QStringLiteral("x2"), to.value(0));
                writer.writeAttribute(QStringLiteral("y2"), to.value(1));
            }
            for (const QXmlStreamAttribute& a : attributes) {
                const QStringRef n = a.qualifiedName();
                // Leaves out what was already written above, since an attribute given twice makes
                // the XML malformed, and what the new form has no use for: a line has no inside to
                // fill. The root's viewBox is copied, so the drawing's units still map onto the
                // size in millimetres.
                if (n == QLatin1String("vector-effect") || (line && n == QLatin1String("points"))
                    || (line && n == QLatin1String("fill"))
                    || (root
                        && (n == QLatin1String("version") || n == QLatin1String("baseProfile")
                            || n == QLatin1String("width") || n == QLatin1String("height"))))
                    continue;
                writer.writeAttribute(n.toString(), a.value().toString());
            }
            if (name == QLatin1String("text"))
                ++inText;
            break;
        }
        case QXmlStreamReader::EndElement:
            if (reader.qualifiedName() == QLatin1String("text"))
                --inText;
            writer.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            // Layout white space between elements goes; a label's blanks stay.
            if (inText > 0 || !reader.isWhitespace())
                writer.writeCharacters(reader.text().toString());
            break;
        case QXmlStreamReader::Comment:
            writer.writeComment(reader.text().toString());
            break;
        // The end of the document needs nothing here, as writeEndDocument follows the loop. Other
        // tokens, such as a DTD, are dropped.
        default:
            break;
        }
    }
    writer.writeEndDocument();
    return out;
}

} // namespace

QByteArray svgDocument(const DiagramFigure& figure, const ExportOptions& options)
{
    const double k = figure.scale(options);
    const QSizeF exact = figure.bounds.size() * k;
    // The generator takes whole pixels only, so the unrounded size is kept for the view box: a
    // width of 100.4 gives 100 pixels but a view box 100.4 wide.
    const QSize size = exact.toSize();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setTitle(QStringLiteral("Tree diagram"));
    generator.setDescription(QStringLiteral("Drawn by Quorvane"));
    // Points to pixels at the dpi the layout was measured at, so the labels
    // keep the widths the layout gave them.
    generator.setResolution(qRound(figure.layoutDpi));
    generator.setSize(size);
    generator.setViewBox(QRectF(QPointF(), exact));
    {
        // The painter has its own scope because the generator writes the document out when
        // painting ends; the buffer must not be read before that.
        QPainter painter(&generator);
        if (!options.transparent)
            painter.fillRect(QRectF(QPointF(), exact), Qt::white);
        figure.paint(painter, k);
    }
    return asSvg11(buffer.data(), figure.sizeMm(options));
}
