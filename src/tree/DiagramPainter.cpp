#include "tree/DiagramPainter.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

namespace {

// What can reach the exposed rectangle: a label's text run, grown by its
// font's height on every side for glyphs that reach past their advance; a
// line's end points.
QRect labelReach(const DiagramItem& item, const QFontMetrics& fm)
{
    const int m = fm.height();
    return QRect(item.at.x() - m, item.at.y() - fm.ascent() - m, item.width + 2 * m,
        fm.ascent() + fm.descent() + 2 * m);
}

QRect lineReach(const DiagramItem& item)
{
    return QRect(item.from, item.to).normalized().adjusted(-1, -1, 1, 1);
}

QPen linePen(const QPainter& painter, const DiagramStyle& style)
{
    if (style.lineWidthPt <= 0)
        return QPen(style.lineColor);
    QPen pen(style.lineColor);
    pen.setWidthF(style.lineWidthPt * painter.device()->logicalDpiY() / 72.0);
    return pen;
}

} // namespace

void paintDiagram(QPainter& painter, const DiagramGeometry& geometry, const DiagramStyle& style,
    const QRect& exposed, const LabelTextDrawer& drawText)
{
    const bool everything = exposed.isNull();
    const QFontMetrics terminalMetrics(style.terminalNodeFont);
    const QFontMetrics otherMetrics(style.otherNodeFont);
    // A pen and a font are set only when they change: a wide tree has
    // thousands of items, and the painter's state changes are not free.
    enum class Ink { None, Line, Terminal, Other } pen = Ink::None, font = Ink::None;
    for (const DiagramItem& item : geometry.items) {
        if (item.kind == DiagramItem::Line) {
            if (!everything && !exposed.intersects(lineReach(item)))
                continue;
            if (pen != Ink::Line) {
                painter.setPen(linePen(painter, style));
                pen = Ink::Line;
            }
            painter.drawLine(item.from, item.to);
        } else {
            const Ink ink = item.terminal ? Ink::Terminal : Ink::Other;
            if (!everything
                && !exposed.intersects(
                    labelReach(item, item.terminal ? terminalMetrics : otherMetrics)))
                continue;
            if (pen != ink) {
                painter.setPen(item.terminal ? style.terminalNodeColor : style.otherNodeColor);
                pen = ink;
            }
            if (font != ink) {
                painter.setFont(item.terminal ? style.terminalNodeFont : style.otherNodeFont);
                font = ink;
            }
            if (drawText)
                drawText(painter, item.at, item.text);
            else
                painter.drawText(item.at, item.text);
        }
    }
}
