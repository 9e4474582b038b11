/*
 * Waits for an arrow's head after its tail was chosen, with the optional tail address as the whole
 * state: set while picking, empty otherwise. begin() fills it and has the keyboard helper hold the
 * tail; a click or a key then leads to finish(), which clears the state and hands both ends to the
 * draw callback. cancel() is the one place that clears it, also for finish(). Changes of the tree
 * and loss of focus end the picking as well.
 */
#include "app/ArrowHeadPicking.h"

#include "app/TreeDiagram.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>

ArrowHeadPicking::ArrowHeadPicking(TreeDiagram& diagram,
    std::function<void(const NodeAddress&, const NODE*)> draw,
    std::function<void(const QString&)> say, std::function<QString()> shownClause)
    : QObject(&diagram)
    , diagram(diagram)
    , draw(std::move(draw))
    , say(std::move(say))
    , shownClause(std::move(shownClause))
{
    // Installed after the keyboard's own filter, so it sees the keys first
    // and leaves it the arrow keys.
    diagram.installEventFilter(this);
    connect(&diagram, &TreeDiagram::treeChanged, this, &ArrowHeadPicking::treeChanged);
}

void ArrowHeadPicking::begin(const NODE* from)
{
    // The tail is kept as an address, not as a node pointer, so it does not rest on one particular
    // node object. A node without an address starts nothing.
    tail = TreeAddresses(diagram.topNode.get()).addressOf(from);
    if (!tail)
        return;
    tailClause = shownClause();
    diagram.keyboard->setHeld(from);
    diagram.keyboard->setCurrent(from);
    diagram.setFocus(Qt::OtherFocusReason);
    say(tr("Click the node or word the arrow points to, or move to it with the arrow keys and "
           "press Return. Esc cancels."));
}

// Does nothing when no picking is on, so callers need not ask first. The tail is reset before the
// held node is let go, so picking() is already false by then.
void ArrowHeadPicking::cancel(const QString& why)
{
    if (!tail)
        return;
    tail.reset();
    diagram.keyboard->setHeld(nullptr);
    if (!why.isEmpty())
        say(why);
}

void ArrowHeadPicking::clicked(const QPoint& pos)
{
    if (!tail)
        return;
    if (const NODE* head = diagram.nodeAt(pos))
        finish(head);
    else
        cancel(tr("No arrow was drawn: that is not a node or a word."));
}

// The address is copied first because cancel() empties the optional. Picking ends before the
// drawing, so a tree change caused by the new arrow is not taken for an interruption.
void ArrowHeadPicking::finish(const NODE* head)
{
    const NodeAddress from = *tail;
    cancel();
    draw(from, head);
}

// A rebuild of the same clause keeps the tail where it can still be found.
void ArrowHeadPicking::treeChanged()
{
    if (!tail)
        return;
    if (shownClause() != tailClause || !diagram.showsFinalTree())
        cancel(tr("No arrow was drawn: another clause is shown."));
    else if (!diagram.keyboard->held())
        cancel(tr("No arrow was drawn: its tail is no longer in the tree."));
}

// Returning true keeps a key from the pane and the other filters; keys not used here pass on, so
// the arrow keys still move the current node.
bool ArrowHeadPicking::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &diagram || !tail)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::FocusOut) {
        // A menu opening over the pane, or another window brought forward,
        // does not leave the pane.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            cancel(tr("No arrow was drawn: the tree pane was left."));
    } else if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Enter on the number pad carries the keypad modifier and must still count. Ctrl+Return
        // keeps its modifier and passes on.
        const Qt::KeyboardModifiers modifiers
            = key->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
        if (modifiers != Qt::NoModifier)
            return QObject::eventFilter(watched, event);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (const NODE* head = diagram.keyboard->current())
                finish(head);
            // The key is taken even with no current node; the picking then simply goes on.
            return true;
        case Qt::Key_Escape:
            cancel(tr("No arrow was drawn."));
            return true;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
