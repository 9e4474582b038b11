#include "app/Highlighter.h"

#include "document/LanguageDocument.h"
#include "grammar/Parser.h"

#include <QGuiApplication>
#include <QPalette>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

QTextCharFormat Highlighter::lineCorrectFormat;
QTextCharFormat Highlighter::lineIncorrectFormat;
QTextCharFormat Highlighter::lineUnreadFormat;

namespace {

// On a dark pane the usual green and red are too dark to read: lighter
// shades of the same colours keep what each line's colour means.
void setLineColours()
{
    const bool dark = QGuiApplication::palette().color(QPalette::Base).lightness() < 128;
    Highlighter::lineCorrectFormat.setForeground(
        QBrush(dark ? QColor(0x7c, 0xd9, 0x7c) : QColor(Qt::darkGreen), Qt::SolidPattern));
    Highlighter::lineIncorrectFormat.setForeground(
        QBrush(dark ? QColor(0xff, 0x80, 0x80) : QColor(Qt::red), Qt::SolidPattern));
    Highlighter::lineUnreadFormat.setForeground(
        QBrush(dark ? QColor(0x9e, 0x9e, 0x9e) : QColor(Qt::gray), Qt::SolidPattern));
}

} // namespace

Highlighter::Highlighter(QTextDocument* document, const LanguageDocument& language)
    : QSyntaxHighlighter(document)
    , language(language)
{
    // Attaching queued a complete re-colouring, which lays the document out
    // again once per line: done now, on a document not yet filled, it is
    // cancelled, and the lines are coloured as they come in.
    rehighlight();
}

const QTextCharFormat* Highlighter::formatFor(const QString& text, int blockNumber) const
{
    if (text.isEmpty())
        return nullptr;
    // A line equal to one in error is red wherever it stands.
    if (language.parser().PSRErrors.contains(text))
        return &lineIncorrectFormat;
    if (firstUnreadBlock >= 0 && blockNumber >= firstUnreadBlock)
        return &lineUnreadFormat;
    return &lineCorrectFormat;
}

void Highlighter::highlightBlock(const QString& text)
{
    setLineColours();
    if (const QTextCharFormat* format = formatFor(text, currentBlock().blockNumber()))
        setFormat(0, text.length(), *format);
}

void Highlighter::findFirstUnreadBlock()
{
    firstUnreadBlock = -1;
    const QTextDocument* doc = document();
    const int stoppedAt = language.parser().rulesStoppedAt;
    if (!doc || stoppedAt < 0)
        return;
    // The parser's lines are the plain text cut at line ends; a line
    // separator typed inside a block makes one block hold several.
    int line = 0;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        if (line > stoppedAt) {
            firstUnreadBlock = block.blockNumber();
            return;
        }
        line += 1 + block.text().count(QChar::LineSeparator);
    }
}

QVector<QTextLayout::FormatRange> Highlighter::formatsFor(const QTextBlock& block) const
{
    const QString text = block.text();
    const QTextCharFormat* format = formatFor(text, block.blockNumber());
    if (!format)
        return {};
    QTextLayout::FormatRange range;
    range.start = 0;
    range.length = text.length();
    range.format = *format;
    return { range };
}

bool Highlighter::hasItsColour(const QTextBlock& block) const
{
    const QTextLayout* layout = block.layout();
    if (!layout->preeditAreaText().isEmpty())
        return false;
    return layout->formats() == formatsFor(block);
}

void Highlighter::rehighlightLines()
{
    findFirstUnreadBlock();
    QTextDocument* doc = document();
    if (!doc)
        return;
    setLineColours();
    // Inside one edit block the document reports its change once, at the end.
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    // Qt's re-colouring of a line lays out the document from that line on:
    // every line given its colour here, the lines from the first to the last
    // of them are laid out once.
    int from = -1;
    int to = -1;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        if (hasItsColour(block))
            continue;
        if (!block.layout()->preeditAreaText().isEmpty()) {
            // Qt keeps what is being composed apart from the colours.
            rehighlightBlock(block);
            continue;
        }
        block.layout()->setFormats(formatsFor(block));
        if (from < 0)
            from = block.position();
        to = block.position() + block.length();
    }
    if (from >= 0)
        doc->markContentsDirty(from, to - from);
    cursor.endEditBlock();
}
