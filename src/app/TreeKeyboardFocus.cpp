/*
 * Keeps two nodes of the diagram's tree, the current one and a held one, and names, rings and
 * scrolls to them. Input arrives through an event filter on the diagram: arrow keys, clicks and
 * focus lead to setCurrent(), which updates the spoken description, brings the node into view and
 * asks for a repaint. Both pointers are borrowed from the diagram's tree, so treeReplaced() has to
 * run before the old tree is destroyed. Places come from whereIs() and nodeAt(), which know only
 * what the last paint drew.
 */
#include "app/TreeKeyboardFocus.h"

#include "app/TreeDiagram.h"
#include "marks/MarkPlacement.h"
#include "tree/DiagramMarks.h"
#include "tree/NodeSteps.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QStringList>

#include <optional>

namespace {

// Depth first in child order, so the words come out in the order of the tree's leaves; null
// children are skipped.
void collectWords(const NODE* node, QStringList& words)
{
    if (node->child.empty()) {
        words << node->str;
        return;
    }
    for (const auto& child : node->child) {
        if (child)
            collectWords(child.get(), words);
    }
}

} // namespace

TreeKeyboardFocus::TreeKeyboardFocus(TreeDiagram& diagram)
    : QObject(&diagram)
    , diagram(diagram)
{
    // This runs from a member initialiser of TreeDiagram, before the members declared after it,
    // such as shown and zoomFactor, are constructed. Calling whereIs() or nodeAt() here would be
    // too early.
    diagram.installEventFilter(this);
}

void TreeKeyboardFocus::setCurrent(const NODE* current)
{
    if (current == node)
        return;
    node = current;
    describe();
    bringIntoView();
    diagram.update();
}

void TreeKeyboardFocus::setHeld(const NODE* held)
{
    if (held == heldNode)
        return;
    heldNode = held;
    diagram.update();
}

void TreeKeyboardFocus::treeReplaced(const NODE* oldTop, const NODE* newTop)
{
    // The address is worked out in the old tree, so both trees must be alive here. A null node, a
    // missing tree or no match gives null.
    auto carried = [oldTop, newTop](const NODE* old) -> const NODE* {
        std::optional<NodeAddress> address;
        if (old && oldTop)
            address = TreeAddresses(oldTop).addressOf(old);
        return address && newTop ? TreeAddresses(newTop).find(*address) : nullptr;
    };
    node = carried(node);
    heldNode = carried(heldNode);
    describe();
}

QString TreeKeyboardFocus::spokenName(const NODE* node)
{
    if (!node)
        return QString();
    if (node->child.empty())
        return node->str;
    QStringList words;
    collectWords(node, words);
    // The two-argument arg() fills both places in one pass, so a label that itself contains %2 is
    // left alone.
    return tr("%1 over %2").arg(node->str, words.join(QLatin1Char(' ')));
}

void TreeKeyboardFocus::describe()
{
    // The pane's own text is saved before a node's name first replaces it, and is put back once
    // node is null.
    if (plainDescription.isNull())
        plainDescription = diagram.accessibleDescription();
    const QString description = node ? spokenName(node) : plainDescription;
    if (diagram.accessibleDescription() != description)
        diagram.setAccessibleDescription(description);
}

void TreeKeyboardFocus::bringIntoView()
{
    const auto at = node ? diagram.whereIs(node) : std::nullopt;
    if (!at)
        return;
    for (QWidget* up = diagram.parentWidget(); up; up = up->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(up)) {
            // ensureVisible() wants coordinates in the scrolled widget, which whereIs() gives as
            // long as the diagram is that widget.
            area->ensureVisible(at->x(), at->y(), 80, 50);
            return;
        }
    }
}

void TreeKeyboardFocus::openMenu()
{
    if (!node)
        setCurrent(firstShownNode(diagram.topNode.get()));
    if (!node)
        return;
    auto at = diagram.whereIs(node);
    if (!at) {
        // Not painted yet since the tree came: the places are the last paint's.
        diagram.repaint();
        at = diagram.whereIs(node);
    }
    if (!at)
        return;
    // Opened under the label rather than over it, so the ring stays in
    // sight: the lowest point that is still on the node.
    QPoint below = *at;
    // Goes down from the label's middle a pixel at a time, 400 at most. With ascent 20, descent 5,
    // baseline 100 and zoom 1, the middle is y 90 and nodeAt()'s box, grown by 2, ends at 106, so
    // the menu opens at 106.
    for (int step = 0; step < 400 && diagram.nodeAt(below + QPoint(0, 1)) == node; ++step)
        below.ry() += 1;
    Q_EMIT diagram.menuRequested(below);
}

const NODE* TreeKeyboardFocus::drawnStep(NodeStep step, bool rtl) const
{
    const NODE* top = diagram.topNode.get();
    const NODE* next = stepFrom(top, node, step, rtl);
    // The nodes under a triangle are not drawn: the keys pass them by, and
    // stay where they are when nothing drawn lies that way.
    for (const NODE* at = next; at && !diagram.whereIs(at);) {
        const NODE* further = stepFrom(top, at, step, rtl);
        // A step that gives back its own start can go no further; without this test the loop would
        // not end.
        if (further == at)
            return node ? node : next;
        at = further;
        next = at;
    }
    return next;
}

void TreeKeyboardFocus::ring(QPainter& painter, const DiagramGeometry& shown,
    const DiagramStyle& style, const NODE* ringed, qreal margin) const
{
    for (const DiagramItem& item : shown.items) {
        // Items can have no node, so a null ringed node must be ruled out or it would match them.
        // Subscripts are passed over, so the ring goes round the main label.
        if (item.kind != DiagramItem::Label || item.node != ringed || !ringed || item.subscript)
            continue;
        const QFontMetrics m(labelFont(item, style));
        const QRect box(item.at.x(), item.at.y() - m.ascent(), std::max(item.width, 4),
            m.ascent() + m.descent());
        painter.drawRoundedRect(
            QRectF(box).adjusted(-margin, -margin / 2, margin, margin / 2), 3, 3);
        return;
    }
}

void TreeKeyboardFocus::paint(
    QPainter& painter, const DiagramGeometry& shown, const DiagramStyle& style) const
{
    QPen pen(diagram.palette().color(QPalette::Highlight), 2);
    pen.setCosmetic(true); // as wide at every zoom
    painter.save();
    painter.setBrush(Qt::NoBrush);
    if (heldNode) {
        // Wider than the current node's ring, so both show when they meet.
        QPen dashed = pen;
        dashed.setStyle(Qt::DashLine);
        painter.setPen(dashed);
        ring(painter, shown, style, heldNode, 8);
    }
    // The held node's ring is already drawn: it shows without the focus, unlike the rest.
    if (!diagram.hasFocus()) {
        painter.restore();
        return;
    }
    painter.setPen(pen);
    ring(painter, shown, style, node, 4);
    // The pane's own frame, in the widget's pixels whatever the zoom.
    const QTransform scaled = painter.transform();
    // Undoes the zoom: at zoom 2, m11 is 2 and scaling by 1/2 brings one unit back to one pixel.
    painter.scale(1 / scaled.m11(), 1 / scaled.m22());
    pen.setStyle(Qt::DotLine);
    painter.setPen(pen);
    painter.drawRect(QRectF(diagram.rect()).adjusted(1, 1, -1, -1));
    painter.restore();
}

bool TreeKeyboardFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &diagram)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        if (!node)
            setCurrent(firstShownNode(diagram.topNode.get()));
        diagram.update();
        break;
    case QEvent::FocusOut:
        diagram.update();
        break;
    case QEvent::MouseButtonPress:
        // Any button moves the current node, and the event goes on to the diagram's own
        // mousePressEvent().
        if (const NODE* clicked = diagram.nodeAt(static_cast<QMouseEvent*>(event)->pos()))
            setCurrent(clicked);
        break;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool rtl = diagram.style && diagram.style().rtl;
        // Arrows on the number pad, and all arrows on macOS, carry KeypadModifier; left in, it
        // would make them look like modified keys below.
        const Qt::KeyboardModifiers modifiers
            = key->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
        if (key->key() == Qt::Key_Menu
            || (key->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier)) {
            openMenu();
            return true;
        }
        if (modifiers != Qt::NoModifier)
            break;
        std::optional<NodeStep> step;
        switch (key->key()) {
        case Qt::Key_Left:
            step = NodeStep::Left;
            break;
        case Qt::Key_Right:
            step = NodeStep::Right;
            break;
        case Qt::Key_Up:
            step = NodeStep::Up;
            break;
        case Qt::Key_Down:
            step = NodeStep::Down;
            break;
        default:
            break;
        }
        if (!step || !diagram.topNode)
            break;
        setCurrent(drawnStep(*step, rtl));
        // Taken even when the node stays the same, so the scroll area does not scroll on the arrow
        // as well.
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
