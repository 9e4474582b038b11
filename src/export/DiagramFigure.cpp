#include "export/DiagramFigure.h"

#include "grammar/Trace.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace {

// Widths and heights come from font metrics made without a paint device, which
// measure at the primary screen's logical dpi.
double screenDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

QRectF labelBox(const DiagramItem& item, const DiagramStyle& style)
{
    const QFontMetricsF m(item.terminal ? style.terminalNodeFont : style.otherNodeFont);
    const QPointF at(item.at);
    const QRectF cell(
        at.x(), at.y() - m.ascent(), m.horizontalAdvance(item.text), m.ascent() + m.descent());
    return cell.united(m.boundingRect(item.text).translated(at));
}

} // namespace

DiagramFigure makeDiagramFigure(const NODE* topNode, const DiagramStyle& style)
{
    DiagramFigure figure;
    figure.style = style;
    figure.layoutDpi = screenDpi();
    if (!topNode)
        return figure;
    const QFontMetrics other(style.otherNodeFont);
    const FontNumbers f { other.height(), other.ascent(),
        QFontMetrics(style.terminalNodeFont).descent() };
    {
        // The log tells of what the screen painted, not of exports.
        trace::Silence quiet;
        figure.geometry = layOutDiagram(topNode, topNode->width, f, style.rtl, {});
    }

    QRectF box;
    for (const DiagramItem& item : figure.geometry.items) {
        const QRectF part = item.kind == DiagramItem::Label
            ? labelBox(item, style)
            : QRectF(QPointF(item.from), QPointF(item.to))
                  .normalized()
                  .adjusted(-0.5, -0.5, 0.5, 0.5);
        box = box.isNull() ? part : box.united(part);
    }
    if (box.isNull())
        return figure;
    const double margin = figureMarginMm / 25.4 * figure.layoutDpi;
    figure.bounds = box.adjusted(-margin, -margin, margin, margin);
    return figure;
}

double DiagramFigure::scale(const ExportOptions& options) const
{
    if (options.widthCm <= 0 || bounds.width() <= 0)
        return 1.0;
    const double naturalCm = bounds.width() / layoutDpi * 2.54;
    return options.widthCm / naturalCm;
}

QSizeF DiagramFigure::sizeMm(const ExportOptions& options) const
{
    return bounds.size() * (scale(options) / layoutDpi * 25.4);
}

void DiagramFigure::paint(QPainter& painter, double scale) const
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    painter.translate(-bounds.topLeft());
    paintDiagram(painter, geometry, style);
}
