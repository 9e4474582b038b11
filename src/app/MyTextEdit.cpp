#include "app/MyTextEdit.h"

#include <QKeyEvent>

bool MyTextEdit::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_PageUp) {
            Q_EMIT pageUpPressed();
            return true;
        }
        if (key == Qt::Key_PageDown) {
            Q_EMIT pageDownPressed();
            return true;
        }
    }
    // Shortcut overrides for the paging keys must not go to a window-wide
    // shortcut either.
    if (event->type() == QEvent::ShortcutOverride) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            event->accept();
            return true;
        }
    }
    return QTextEdit::event(event);
}
