/*
 * Paints a laid-out diagram in one pass over its items, in their order. Given an exposed
 * rectangle, it skips an item whose reach misses it; a reach may be too large at little cost, but
 * one too small would leave a hole in the picture. The pen and font last set are remembered across
 * items, so code that sets another one has to reset that memory to None.
 */
#include "tree/DiagramPainter.h"

#include "tree/DiagramGlosses.h"
#include "tree/DiagramMarks.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

#include <cmath>

namespace {

// What can reach the exposed rectangle: a label's text run, grown by its
// font's height on every side for glyphs that reach past their advance; a
// line's end points.
QRect labelReach(const DiagramItem& item, const QFontMetrics& fm)
{
    // With ascent 12, descent 4 and height 16, a label 30 wide at (100, 50) reaches from (84, 22)
    // over 62 by 48 pixels.
    const int m = fm.height();
    return QRect(item.at.x() - m, item.at.y() - fm.ascent() - m, item.width + 2 * m,
        fm.ascent() + fm.descent() + 2 * m);
}

QRect lineReach(const DiagramItem& item)
{
    // A line may run leftwards, which gives a rectangle of negative width; normalized() puts its
    // corners in order before the test.
    return QRect(item.from, item.to).normalized().adjusted(-1, -1, 1, 1);
}

QPen linePen(const QPainter& painter, const DiagramStyle& style)
{
    if (style.lineWidthPt <= 0)
        return QPen(style.lineColor);
    QPen pen(style.lineColor);
    // Points to device pixels: 1.5 pt at 96 dpi is 2 pixels, before the painter's own transform.
    pen.setWidthF(style.lineWidthPt * painter.device()->logicalDpiY() / 72.0);
    return pen;
}

QRect arrowReach(const DiagramItem& item)
{
    // A curve stays within the hull of its ends and handles. The one-pixel column takes the
    // rectangle down to the handles' depth, and uniting it with the ends covers the full width
    // between them.
    return QRect(item.from, item.to)
        .normalized()
        .united(QRect(item.from.x(), item.from.y(), 1, item.dip - item.from.y()))
        .adjusted(-12, -12, 12, 12);
}

// A curve below the words from the tail to the head, and a filled head at
// its end pointing the way the curve arrives.
void paintArrow(QPainter& painter, const DiagramItem& item, const DiagramStyle& style)
{
    const QPointF tail(item.from), head(item.to);
    // Each handle is straight below its end, so the curve leaves the tail downwards and comes up
    // into the head.
    const QPointF tailHandle(tail.x(), item.dip), headHandle(head.x(), item.dip);
    QPainterPath curve(tail);
    curve.cubicTo(tailHandle, headHandle, head);
    // With a brush set, drawPath would fill the area the curve encloses.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(curve);

    const double size = std::max(4.0, QFontMetricsF(style.otherNodeFont).height() / 3);
    QPointF along = head - headHandle;
    const double length = std::hypot(along.x(), along.y());
    // A handle lying on the head gives no direction and can't be divided by its length, so the
    // head points up.
    along = length > 0 ? along / length : QPointF(0, -1);
    const QPointF across(-along.y(), along.x());
    const QPointF back = head - along * size;
    painter.setBrush(style.lineColor);
    QPolygonF arrowHead;
    // The tip and two back corners: for a head at (200, 100) reached from below with size 9, the
    // corners are (203.6, 109) and (196.4, 109).
    arrowHead << head << back + across * (size / 2.5) << back - across * (size / 2.5);
    painter.drawPolygon(arrowHead);
    painter.setBrush(Qt::NoBrush);
}

bool isMarked(const DiagramItem& item)
{
    // These labels need a font of their own from labelFont; other labels but glosses share the two
    // style fonts and can skip setFont.
    return item.subscript || item.italic || item.strike;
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
        if (item.kind == DiagramItem::Arrow) {
            if (!everything && !exposed.intersects(arrowReach(item)))
                continue;
            if (pen != Ink::Line) {
                painter.setPen(linePen(painter, style));
                pen = Ink::Line;
            }
            // Changes only the brush, so the remembered line pen still holds afterwards.
            paintArrow(painter, item, style);
        } else if (item.kind == DiagramItem::Line) {
            if (!everything && !exposed.intersects(lineReach(item)))
                continue;
            if (pen != Ink::Line) {
                painter.setPen(linePen(painter, style));
                pen = Ink::Line;
            }
            if (item.dashed) {
                // Made from the current line pen to keep its colour and width. Forgetting the pen
                // afterwards makes the next solid line set a fresh one instead of coming out
                // dashed.
                QPen dashes = painter.pen();
                dashes.setStyle(Qt::DashLine);
                painter.setPen(dashes);
                painter.drawLine(item.from, item.to);
                pen = Ink::None;
                continue;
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
            if (item.gloss) {
                // Its runs in their fonts, as this device measures them.
                for (const GlossPiece& piece : glossPieces(item, style, painter.device())) {
                    painter.setFont(piece.font);
                    if (drawText)
                        drawText(painter, piece.at, piece.text);
                    else
                        painter.drawText(piece.at, piece.text);
                }
                // The last run's font is still set, so the next plain label has to set its own.
                font = Ink::None;
                continue;
            }
            if (isMarked(item)) {
                painter.setFont(labelFont(item, style));
                font = Ink::None;
            } else if (font != ink) {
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
