#include "app/TreeDiagram.h"

#include "grammar/Trace.h"
#include "tree/DiagramGeometry.h"
#include "tree/DiagramGlosses.h"
#include "tree/DiagramMarks.h"
#include "tree/KeptDrawing.h"
#include "tree/LabelMetrics.h"
#include "tree/TreeTeardown.h"
#include "tree/WordDescent.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>
#include <utility>

namespace {

FontNumbers fontNumbers(const DiagramStyle& s)
{
    return diagramFontNumbers(s.terminalNodeFont, s.otherNodeFont);
}

// The gap the window measured the tree's siblings with: the same node fonts.
int spacerOf(const DiagramStyle& s)
{
    return FontLabelMetrics(s.terminalNodeFont, s.otherNodeFont).spacer();
}

// Room around the tree when it is larger than the pane: the image copy's
// margins at the sides, and a little below the deepest words.
const int sideRoom = 25;
const int bottomRoom = 10;

} // namespace

TreeDiagram::~TreeDiagram()
{
    destroyTree(std::move(topNode));
}

DrawingInputs TreeDiagram::drawingInputs(bool final) const
{
    DrawingInputs inputs;
    inputs.finalTree = final;
    if (marks)
        inputs.marks = marks();
    if (glosses)
        inputs.glosses = glosses();
    if (style)
        inputs.style = style();
    return inputs;
}

void TreeDiagram::setTree(std::unique_ptr<NODE> top, bool final)
{
    // Every rebuild hands a tree over, mostly the one shown: then the
    // drawing and where the user's keys stand in it stay, and nothing is
    // laid out or painted again. Those who follow the tree are still told:
    // another clause may have the same tree.
    DrawingInputs inputs = drawingInputs(final);
    if (topNode && top && inputs == drawnWith && sameLaidOutTree(topNode.get(), top.get())) {
        destroyTree(std::move(top));
        Q_EMIT treeChanged();
        return;
    }
    drawnWith = std::move(inputs);
    natural.reset();
    finalTree = final;
    // The items point into the tree about to go.
    shown = DiagramGeometry();
    keyboard->treeReplaced(topNode.get(), top.get());
    destroyTree(std::exchange(topNode, std::move(top)));
    update();
    Q_EMIT treeChanged();
}

bool TreeDiagram::wouldKeepFinalTree() const
{
    return topNode && drawingInputs(true) == drawnWith;
}

void TreeDiagram::keepFinalTree()
{
    Q_EMIT treeChanged();
}

void TreeDiagram::setZoom(double zoom)
{
    if (zoom <= 0 || zoom == zoomFactor)
        return;
    zoomFactor = zoom;
    update();
}

int TreeDiagram::unscaledWidth() const
{
    return zoomFactor == 1.0 ? width() : int(std::lround(width() / zoomFactor));
}

QSize TreeDiagram::naturalSize() const
{
    if (!topNode)
        return QSize();
    // Asked after every tree handed over and every resize of the pane.
    DrawingInputs inputs = drawingInputs(finalTree);
    if (natural && natural->first == inputs)
        return natural->second;
    const DiagramStyle s = style ? style() : DiagramStyle();
    const int width = treeWidth(s);
    DiagramGeometry g;
    {
        trace::Silence quiet; // measuring, not painting
        g = layOut(s, width, {});
    }
    const QSize size(width + sideRoom, g.totalHeight + bottomRoom);
    natural.emplace(std::move(inputs), size);
    return size;
}

QPixmap TreeDiagram::grabTreeImage()
{
    if (!topNode)
        return QPixmap();
    // Drawn afresh at full size rather than grabbed from the screen, so the
    // copy is the same whatever the zoom and the scrolling.
    const DiagramStyle s = style ? style() : DiagramStyle();
    const int W = unscaledWidth();
    DiagramGeometry g;
    {
        trace::Batch batch;
        g = layOut(s, W, msg);
    }
    const QRect rect = imageCopyRect(W, treeWidth(s), g.totalHeight);
    if (rect.isEmpty())
        return QPixmap();
    QPixmap image(rect.size());
    image.fill(palette().color(backgroundRole()));
    QPainter painter(&image);
    painter.translate(-rect.topLeft());
    paintDiagram(painter, g, s);
    return image;
}

void TreeDiagram::paintEvent(QPaintEvent* event)
{
    const DiagramStyle s = style ? style() : DiagramStyle();
    DiagramGeometry g;
    {
        // One "paint" line per node; the box for a broken tree flushes first.
        trace::Batch batch;
        g = layOut(s, unscaledWidth(), msg);
    }
    rowHeight = g.rowHeight;
    totalHeight = g.totalHeight;
    if (!topNode) {
        QPainter painter(this);
        keyboard->paint(painter, g, s);
        return;
    }
    xOfst = g.xOfst;

    QPainter painter(this);
    if (zoomFactor != 1.0) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.scale(zoomFactor, zoomFactor);
    }
    // In the scrolling pane only a part of a wide tree is seen: what lies
    // outside it is not drawn.
    const QRect exposed
        = painter.transform().inverted().mapRect(QRectF(event->rect())).toAlignedRect();
    paintDiagram(painter, g, s, exposed);
    keyboard->paint(painter, g, s);
    shown = std::move(g);
    shownStyle = s;
}

ClauseGlosses TreeDiagram::shownGlosses() const
{
    return glosses && finalTree && topNode ? glosses() : ClauseGlosses();
}

int TreeDiagram::treeWidth(const DiagramStyle& s) const
{
    const NodeSpans spans = glossedSpans(topNode.get(), shownGlosses(), s, spacerOf(s));
    return glossedWidth(topNode.get(), spans);
}

DiagramGeometry TreeDiagram::layOut(const DiagramStyle& s, int width,
    const std::function<void(const QString&, const QString&)>& messages) const
{
    const ClauseGlosses clauseGlosses = shownGlosses();
    const NodeSpans spans = glossedSpans(topNode.get(), clauseGlosses, s, spacerOf(s));
    DiagramGeometry g = layOutDiagram(
        topNode.get(), width, fontNumbers(s), s.rtl, messages, spans.empty() ? nullptr : &spans);
    if (marks && finalTree && topNode)
        markDiagram(g, placeMarks(topNode.get(), marks()), s, fontNumbers(s));
    glossDiagram(g, topNode.get(), clauseGlosses, s, fontNumbers(s));
    return g;
}

const NODE* TreeDiagram::nodeAt(const QPoint& pos) const
{
    const QPointF at = QPointF(pos) / zoomFactor;
    for (const DiagramItem& item : shown.items) {
        if (item.kind != DiagramItem::Label || !item.node)
            continue;
        const QFontMetrics m(labelFont(item, shownStyle));
        const QRect box(item.at.x(), item.at.y() - m.ascent(), std::max(item.width, 4),
            m.ascent() + m.descent());
        if (box.adjusted(-2, -2, 2, 2).contains(at.toPoint()))
            return item.node;
    }
    return nullptr;
}

std::optional<QPoint> TreeDiagram::whereIs(const NODE* node) const
{
    for (const DiagramItem& item : shown.items) {
        if (item.kind != DiagramItem::Label || item.node != node || item.subscript)
            continue;
        const QFontMetrics m(labelFont(item, shownStyle));
        const QPointF middle(item.at.x() + item.width / 2.0, item.at.y() - m.ascent() / 2.0);
        return (middle * zoomFactor).toPoint();
    }
    return std::nullopt;
}

void TreeDiagram::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() == QContextMenuEvent::Keyboard) {
        keyboard->openMenu();
        return;
    }
    Q_EMIT menuRequested(event->pos());
}

void TreeDiagram::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT clicked(event->pos());
    QWidget::mousePressEvent(event);
}
