#include "app/MyTextEdit.h"

#include "app/ClauseColumns.h"
#include "grammar/ClauseNotation.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextDocumentFragment>

#include <algorithm>

namespace {

bool holdsBracket(const QString& text)
{
    return text.contains(QLatin1Char('(')) || text.contains(QLatin1Char(')'));
}

// Brackets are refused in the words and categories only: a gloss or a
// translation may hold them.
bool reachesClauseLines(const QTextCursor& cursor)
{
    return cursor.document()->findBlock(cursor.selectionStart()).blockNumber()
        < bracketedClauseLines;
}

bool isLineBreakKey(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace

MyTextEdit::MyTextEdit(QWidget* parent)
    : QTextEdit(parent)
{
    connect(document(), &QTextDocument::contentsChanged, this, &MyTextEdit::alignColumns);
    connect(document(), &QTextDocument::contentsChange, this, [this](int position, int, int) {
        const QTextBlock below = document()->findBlockByNumber(bracketedClauseLines);
        changeBelowClauseLines = below.isValid() && position >= below.position();
    });
}

QString MyTextEdit::notationHint()
{
    return tr("Words on the first line, their categories on the second, a Tab between "
              "each: the⇥dog over Det⇥N.");
}

bool MyTextEdit::holdsNoClause() const
{
    const QString text = toPlainText();
    for (QChar c : text) {
        if (c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QChar(0x200F))
            return false;
    }
    return true;
}

// The editor lays a line out by the tab stops of its block format alone, so
// that is where the columns go. Changing it is an edit of the document: it
// joins the edit that caused it, for undo, and is kept from the handlers of
// the clause, since no text changed.
void MyTextEdit::alignColumns()
{
    if (aligning)
        return;
    QTextDocument* doc = document();
    if (doc->availableUndoSteps() == 0)
        undoBaseline = 0;
    const QList<QList<QTextOption::Tab>> tabs = clauseColumnTabs(doc, QFontMetricsF(font()));
    auto tabsOf
        = [&](const QTextBlock& block) { return tabs.value(std::min(block.blockNumber(), 1)); };
    bool aligned = true;
    for (QTextBlock block = doc->begin(); block.isValid() && aligned; block = block.next())
        aligned = block.blockFormat().tabPositions() == tabsOf(block);
    if (aligned)
        return;

    aligning = true;
    const bool fresh = doc->availableUndoSteps() == 0;
    {
        const QSignalBlocker quiet(doc);
        QTextCursor cursor(doc);
        cursor.joinPreviousEditBlock();
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
            QTextBlockFormat format = block.blockFormat();
            format.setTabPositions(tabsOf(block));
            cursor.setPosition(block.position());
            cursor.setBlockFormat(format);
        }
        cursor.endEditBlock();
    }
    // A freshly filled pane's first undo step is this one, not the user's.
    if (fresh)
        undoBaseline = doc->availableUndoSteps();
    aligning = false;
}

bool MyTextEdit::holdsNothingTyped() const
{
    const QString text = toPlainText();
    for (QChar c : text) {
        if (c != QLatin1Char('\n') && c != QChar(0x200F))
            return false;
    }
    return true;
}

int MyTextEdit::linesWith(const QString& text, const QTextCursor& at) const
{
    const int replaced = at.selection().toPlainText().count(QLatin1Char('\n'));
    return toPlainText().count(QLatin1Char('\n')) - replaced + text.count(QLatin1Char('\n')) + 1;
}

bool MyTextEdit::hasUndoOfItsOwn() const
{
    return document()->availableUndoSteps() > undoBaseline;
}

void MyTextEdit::changeEvent(QEvent* event)
{
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        alignColumns();
}

void MyTextEdit::paintEvent(QPaintEvent* event)
{
    QTextEdit::paintEvent(event);
    // An empty pane's two lines are invisible: say what goes where, below them.
    if (!holdsNoClause())
        return;
    QPainter painter(viewport());
    QFont small = QWidget::font();
    small.setPointSizeF(std::max(8.0, QWidget::font().pointSizeF() * 0.6));
    painter.setFont(small);
    painter.setPen(palette().color(QPalette::PlaceholderText));
    const int margin = int(document()->documentMargin());
    const QRect area = viewport()->rect().adjusted(margin, margin, -margin, -margin);
    const bool rtl = document()->defaultTextOption().textDirection() == Qt::RightToLeft;
    painter.drawText(area,
        Qt::AlignBottom | (rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::TextWordWrap,
        notationHint());
}

// A click anywhere in an empty clause starts it: on its words line, after
// the direction mark, whichever of the two invisible lines was hit.
void MyTextEdit::mousePressEvent(QMouseEvent* event)
{
    QTextEdit::mousePressEvent(event);
    if (!holdsNothingTyped())
        return;
    QTextCursor cursor(document());
    while (document()->characterAt(cursor.position()) == QChar(0x200F))
        cursor.movePosition(QTextCursor::NextCharacter);
    setTextCursor(cursor);
}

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
    if (event->matches(QKeySequence::Undo) && !hasUndoOfItsOwn()) {
        event->accept();
        Q_EMIT undoBeyondHistory();
        return;
    }
    if (event->matches(QKeySequence::Redo) && !document()->isRedoAvailable()) {
        event->accept();
        Q_EMIT redoBeyondHistory();
        return;
    }
    if (!isReadOnly() && holdsBracket(event->text()) && reachesClauseLines(textCursor())) {
        event->accept();
        Q_EMIT bracketsRefused(event->text(), itemAtCursor());
        return;
    }
    if (!isReadOnly() && isLineBreakKey(event)
        && linesWith(QStringLiteral("\n"), textCursor()) > tabbedClauseLines) {
        event->accept();
        Q_EMIT linesRefused(QString());
        return;
    }
    QTextEdit::keyPressEvent(event);
}

// Pasted as plain text: the pane holds a clause, not formatted text.
void MyTextEdit::insertFromMimeData(const QMimeData* source)
{
    if (!source || !source->hasText()) {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    QString text = source->text();
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // A copied line often comes with its line end, which holds nothing.
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    QTextCursor cursor = textCursor();
    // A whole clause pasted into an empty one takes the place of its two
    // empty lines.
    if (text.contains(QLatin1Char('\n')) && holdsNothingTyped())
        cursor.select(QTextCursor::Document);
    if (holdsBracket(text) && reachesClauseLines(cursor)) {
        Q_EMIT bracketsRefused(source->text(), QString());
        return;
    }
    if (linesWith(text, cursor) > tabbedClauseLines) {
        Q_EMIT linesRefused(text);
        return;
    }
    cursor.beginEditBlock();
    cursor.insertText(text);
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
}
