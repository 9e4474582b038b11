/*
 * Paints a bracketed text from a second document, in which labels with right-to-left letters are
 * wrapped in isolate marks, while the editor's own document keeps the plain text. A change of the
 * contents just sets a flag; the next paint rebuilds the copy and the map of positions, so several
 * changes between two paints cost one rebuild. When no label needs marks, the ordinary painting is
 * used.
 */
#include "app/OutputPane.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextCursor>

namespace {

const QChar firstStrongIsolate(0x2068);
const QChar popDirectionalIsolate(0x2069);

bool isBracket(QChar c)
{
    return c == QLatin1Char('(') || c == QLatin1Char(')');
}

// Looks at the half-open range from..to. One strong right-to-left letter is enough; digits and
// punctuation do not count.
bool holdsRightToLeft(const QString& text, int from, int to)
{
    for (int i = from; i < to; ++i) {
        switch (text.at(i).direction()) {
        case QChar::DirR:
        case QChar::DirAL:
            return true;
        default:
            break;
        }
    }
    return false;
}

} // namespace

OutputPane::OutputPane(QWidget* parent)
    : QTextEdit(parent)
{
    connect(document(), &QTextDocument::contentsChanged, this, [this] { stale = true; });
}

QString OutputPane::isolatedLabels(const QString& text)
{
    return isolate(text, nullptr);
}

// Brackets are copied bare, and each run between them is judged as one label. With R for a
// right-to-left letter, "(R)" grows from 3 characters to 5, and the positions become 0, 2, 4, 5.
QString OutputPane::isolate(const QString& text, QVector<int>* positions)
{
    QString out;
    out.reserve(text.size());
    // One entry more than there are characters, as a selection may end after the last one.
    if (positions)
        positions->resize(text.size() + 1);
    auto copy = [&](int from, int to) {
        for (int i = from; i < to; ++i) {
            if (positions)
                (*positions)[i] = out.size();
            out += text.at(i);
        }
    };
    int i = 0;
    while (i < text.size()) {
        if (isBracket(text.at(i))) {
            copy(i, i + 1);
            ++i;
            continue;
        }
        // The character at i is no bracket, so the run holds at least one character and the outer
        // loop moves on.
        int end = i;
        while (end < text.size() && !isBracket(text.at(end)))
            ++end;
        const bool isolated = holdsRightToLeft(text, i, end);
        if (isolated)
            out += firstStrongIsolate;
        copy(i, end);
        if (isolated)
            out += popDirectionalIsolate;
        i = end;
    }
    if (positions)
        (*positions)[text.size()] = out.size();
    return out;
}

void OutputPane::updateShown()
{
    stale = false;
    const QString text = toPlainText();
    const QString isolated = isolate(text, &shownPosition);
    // Isolating can only add characters, so equal sizes mean that nothing was wrapped.
    differs = isolated.size() != text.size();
    if (!differs)
        return;
    // Font, options and margin are taken over so that the copy is laid out like the editor's
    // document, whose scroll bars it is painted with.
    shown.setDefaultFont(document()->defaultFont());
    // The editor takes a line's direction from its first strong letter,
    // even inside an isolate; a bracketed parse reads left to right.
    QTextOption option = document()->defaultTextOption();
    option.setTextDirection(Qt::LeftToRight);
    shown.setDefaultTextOption(option);
    shown.setDocumentMargin(document()->documentMargin());
    shown.setPlainText(isolated);
}

void OutputPane::paintEvent(QPaintEvent* event)
{
    if (stale)
        updateShown();
    if (!differs) {
        QTextEdit::paintEvent(event);
        return;
    }
    // Taken anew at each paint, since a resize changes the wrapping without changing the contents.
    shown.setPageSize(document()->pageSize());
    QPainter painter(viewport());
    const QPoint offset(horizontalScrollBar()->value(), verticalScrollBar()->value());
    painter.translate(-offset);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    // The painter is shifted by the scrolling, so the clip must be in document coordinates too.
    context.clip = event->rect().translated(offset);
    painter.setClipRect(context.clip);
    const QTextCursor chosen = textCursor();
    if (chosen.hasSelection()) {
        const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
        QAbstractTextDocumentLayout::Selection selection;
        selection.cursor = QTextCursor(&shown);
        // Selecting R in "(R)" is 1 to 2 in the text and 2 to 4 in the copy.
        selection.cursor.setPosition(shownPosition.value(chosen.selectionStart()));
        selection.cursor.setPosition(
            shownPosition.value(chosen.selectionEnd()), QTextCursor::KeepAnchor);
        selection.format.setBackground(palette().brush(group, QPalette::Highlight));
        selection.format.setForeground(palette().brush(group, QPalette::HighlightedText));
        context.selections << selection;
    }
    shown.documentLayout()->draw(&painter, context);
}
