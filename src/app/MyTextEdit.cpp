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
#include <utility>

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

// What a key types in place of the selection, if it types at all.
QString typedBy(const QKeyEvent* event)
{
    const QString text = event->text();
    // Control and a letter is a command, unless Alt makes it AltGr.
    const Qt::KeyboardModifiers commands = Qt::ControlModifier | Qt::AltModifier;
    if (text.isEmpty() || (event->modifiers() & commands) == Qt::ControlModifier)
        return QString();
    const QChar first = text.at(0);
    if (first == QLatin1Char('\r'))
        return QStringLiteral("\n");
    return first.isPrint() || first.isSurrogate() || first == QLatin1Char('\t') ? text : QString();
}

// The span of the pane a key takes out, as far as it can end a line: the
// selection, for a key that deletes or types over it; else the line end
// before the cursor for Backspace at a line's start, or after it for Delete
// at a line's end. Empty when the key leaves every line end in place.
std::pair<int, int> lineEndsTakenBy(const QKeyEvent* event, const QTextCursor& cursor)
{
    const bool back = event->key() == Qt::Key_Backspace;
    const bool forward = event->matches(QKeySequence::Delete)
        || event->matches(QKeySequence::DeleteEndOfWord)
        || event->matches(QKeySequence::DeleteEndOfLine);
    if (cursor.hasSelection()) {
        if (back || forward || event->matches(QKeySequence::Cut) || !typedBy(event).isNull())
            return { cursor.selectionStart(), cursor.selectionEnd() };
        return { 0, 0 };
    }
    const int at = cursor.position();
    if (back && cursor.atBlockStart() && at > 0)
        return { at - 1, at };
    if (forward && cursor.atBlockEnd() && !cursor.atEnd())
        return { at, at + 1 };
    return { 0, 0 };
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
    if (font() != measuredFont) {
        measuredWidths.clear();
        measuredFont = font();
    }
    const QList<QList<QTextOption::Tab>> tabs
        = clauseColumnTabs(doc, QFontMetricsF(font()), &measuredWidths);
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
    if (!isReadOnly()) {
        const auto [start, end] = lineEndsTakenBy(event, textCursor());
        if (start < end && pullsBracketIntoClause(start, end, typedBy(event))) {
            event->accept();
            return;
        }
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
    if (cursor.hasSelection()
        && pullsBracketIntoClause(cursor.selectionStart(), cursor.selectionEnd(), text))
        return;
    cursor.beginEditBlock();
    cursor.insertText(text);
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
}

// A gloss or a translation may hold brackets, the words and categories may
// not: taking out a line end above the glosses would pull them up into the
// clause, where they could never be saved. Refused, and said why; a pane
// whose clause holds a bracket already may still be edited out of it.
bool MyTextEdit::pullsBracketIntoClause(int start, int end, const QString& inserted)
{
    const QString before = toPlainText();
    const auto clauseLinesOf = [](const QString& text) {
        return text.section(QLatin1Char('\n'), 0, bracketedClauseLines - 1);
    };
    if (holdsBracket(clauseLinesOf(before)))
        return false;
    const QString clause = clauseLinesOf(before.left(start) + inserted + before.mid(end));
    const int from = start + int(inserted.size());
    if (from >= clause.size() || !holdsBracket(clause.mid(from)))
        return false;
    // The item of the clause the pulled-up text would have joined.
    int itemStart = from;
    while (itemStart > 0 && clause.at(itemStart - 1) != QLatin1Char('\t')
        && clause.at(itemStart - 1) != QLatin1Char('\n'))
        --itemStart;
    QString item(QLatin1String(""));
    item += clause.mid(itemStart, from - itemStart);
    QString pulled = clause.mid(from).remove(QChar(0x200F));
    while (pulled.startsWith(QLatin1Char('\n')))
        pulled.remove(0, 1);
    Q_EMIT bracketsRefused(pulled, item.remove(QChar(0x200F)));
    return true;
}
