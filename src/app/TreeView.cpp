/*
 * Scrolls and zooms a TreeDiagram, keeping the widget's size in step with the pane, the tree and
 * the zoom. The shortcuts, Ctrl with the wheel and fitOrFullSize() all go through setZoom(), which
 * limits the value, hands it to the diagram and then calls fitDiagram(). A new tree or a resized
 * pane calls fitDiagram() directly and leaves the zoom as it is.
 */
#include "app/TreeView.h"

#include "app/TreeDiagram.h"

#include <QAction>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

const double zoomStep = 1.25;

} // namespace

TreeView::TreeView(TreeDiagram* diagram, QWidget* parent)
    : QScrollArea(parent)
    , diagram(diagram)
{
    setObjectName("treeView");
    // No frame: a tree that fits has exactly the room the pane gives it.
    setFrameShape(QFrame::NoFrame);
    // fitDiagram() sets the size; a resizable widget would be resized by the scroll area too.
    setWidgetResizable(false);
    setWidget(diagram);
    connect(diagram, &TreeDiagram::treeChanged, this, &TreeView::fitDiagram);

    auto addZoomAction = [this](const QString& text, const QString& name,
                             const QList<QKeySequence>& keys, void (TreeView::*slot)()) {
        auto* action = new QAction(text, this);
        action->setObjectName(name);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
    };
    addZoomAction(tr("Zoom In"), "actionZoomIn",
        { QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus) },
        &TreeView::zoomIn);
    addZoomAction(tr("Zoom Out"), "actionZoomOut", { QKeySequence(Qt::CTRL | Qt::Key_Minus) },
        &TreeView::zoomOut);
    addZoomAction(tr("Fit the Pane / Full Size"), "actionZoomFit",
        { QKeySequence(Qt::CTRL | Qt::Key_0) }, &TreeView::fitOrFullSize);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

double TreeView::zoom() const
{
    return diagram->zoom();
}

void TreeView::setZoom(double zoom)
{
    zoom = std::clamp(zoom, minimumZoom, maximumZoom);
    if (zoom == diagram->zoom())
        return;
    // The diagram has to have the new zoom first, since fitDiagram() reads it back from there. At
    // the maximum of 8, zooming in asks for 10, is limited to 8 and stops above without a signal.
    diagram->setZoom(zoom);
    fitDiagram();
    Q_EMIT zoomChanged(zoom);
}

void TreeView::zoomIn()
{
    setZoom(zoom() * zoomStep);
}

void TreeView::zoomOut()
{
    setZoom(zoom() / zoomStep);
}

double TreeView::fittingZoom() const
{
    const QSize natural = diagram->naturalSize();
    if (natural.isEmpty())
        return 1.0;
    // The viewport as it is without scroll bars, so the result does not depend on whether they
    // show now. A room of 800 by 600 and a tree of 1000 by 1200 give 0.8 and 0.5, hence 0.5.
    const QSize room = maximumViewportSize();
    return std::min(
        double(room.width()) / natural.width(), double(room.height()) / natural.height());
}

void TreeView::fitOrFullSize()
{
    // Limited before the comparison: a fit of 0.05 is shown as 0.1, and only 0.1 can be recognised
    // as already fitted.
    const double fit = std::clamp(fittingZoom(), minimumZoom, maximumZoom);
    setZoom(std::abs(zoom() - fit) < 1e-9 ? 1.0 : fit);
}

void TreeView::fitDiagram()
{
    const QSize room = maximumViewportSize();
    const QSize natural = diagram->naturalSize() * zoom();
    // At zoom 1, a room of 800 by 600 and a tree of 1000 by 400 give 1000 by 600. With a scroll
    // bar 15 high the height drops to 585, so no needless vertical bar appears. Without a tree the
    // size is the room.
    QSize size = room.expandedTo(natural);
    // A scroll bar takes room from the other direction.
    if (size.width() > room.width())
        size.setHeight(
            std::max(natural.height(), room.height() - horizontalScrollBar()->sizeHint().height()));
    if (size.height() > room.height())
        size.setWidth(
            std::max(natural.width(), room.width() - verticalScrollBar()->sizeHint().width()));
    if (diagram->size() != size)
        diagram->resize(size);
}

void TreeView::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    fitDiagram();
}

void TreeView::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QScrollArea::wheelEvent(event);
        return;
    }
    // One notch of a common wheel is 120. A delta of 240 is two steps, a factor of 1.5625; less
    // than 120 gives no step, yet the event is still accepted and does not scroll.
    const int steps = event->angleDelta().y() / 120;
    if (steps != 0)
        setZoom(zoom() * std::pow(zoomStep, steps));
    event->accept();
}
