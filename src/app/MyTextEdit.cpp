#include "app/MyTextEdit.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>

namespace {

bool holdsBracket(const QString& text)
{
    return text.contains(QLatin1Char('(')) || text.contains(QLatin1Char(')'));
}

} // namespace

QString MyTextEdit::itemAtCursor() const
{
    const QTextCursor cursor = textCursor();
    const QString line = cursor.block().text();
    const int at = cursor.positionInBlock();
    const int start = line.lastIndexOf(QLatin1Char('\t'), at - 1) + 1;
    int end = line.indexOf(QLatin1Char('\t'), at);
    if (end < 0)
        end = line.size();
    return line.mid(start, end - start).remove(QChar(0x200F));
}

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

void MyTextEdit::keyPressEvent(QKeyEvent* event)
{
    if (!isReadOnly() && holdsBracket(event->text())) {
        event->accept();
        Q_EMIT bracketsRefused(event->text(), itemAtCursor());
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void MyTextEdit::insertFromMimeData(const QMimeData* source)
{
    if (source && holdsBracket(source->text())) {
        Q_EMIT bracketsRefused(source->text(), QString());
        return;
    }
    QTextEdit::insertFromMimeData(source);
}
