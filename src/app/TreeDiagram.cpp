#include "app/TreeDiagram.h"

#include "grammar/Trace.h"
#include "tree/DiagramGeometry.h"
#include "tree/TreeTeardown.h"

#include <QFontMetrics>
#include <QPainter>

#include <utility>

TreeDiagram::~TreeDiagram()
{
    destroyTree(std::move(topNode));
}

void TreeDiagram::setTree(std::unique_ptr<NODE> top)
{
    destroyTree(std::exchange(topNode, std::move(top)));
    update();
}

QPixmap TreeDiagram::grabTreeImage()
{
    if (!topNode)
        return QPixmap();
    return grab(imageCopyRect(width(), topNode->width, totalHeight));
}

void TreeDiagram::paintEvent(QPaintEvent*)
{
    const DiagramStyle s = style ? style() : DiagramStyle();
    const QFontMetrics other(s.otherNodeFont);
    const FontNumbers f { other.height(), other.ascent(),
        QFontMetrics(s.terminalNodeFont).descent() };

    DiagramGeometry g;
    {
        // One "paint" line per node; the box for a broken tree flushes first.
        trace::Batch batch;
        g = layOutDiagram(topNode.get(), width(), f, s.rtl, msg);
    }
    rowHeight = g.rowHeight;
    totalHeight = g.totalHeight;
    if (!topNode)
        return;
    xOfst = g.xOfst;

    QPainter painter(this);
    paintDiagram(painter, g, s);
}
