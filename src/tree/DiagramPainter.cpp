#include "tree/DiagramPainter.h"

#include <QPainter>

void paintDiagram(QPainter& painter, const DiagramGeometry& geometry, const DiagramStyle& style)
{
    for (const DiagramItem& item : geometry.items) {
        if (item.kind == DiagramItem::Line) {
            painter.setPen(style.lineColor);
            painter.drawLine(item.from, item.to);
        } else {
            painter.setPen(item.terminal ? style.terminalNodeColor : style.otherNodeColor);
            painter.setFont(item.terminal ? style.terminalNodeFont : style.otherNodeFont);
            painter.drawText(item.at, item.text);
        }
    }
}
