#include "app/Highlighter.h"

#include "grammar/Parser.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

QTextCharFormat Highlighter::lineCorrectFormat;
QTextCharFormat Highlighter::lineIncorrectFormat;

namespace {

void setLineColours()
{
    Highlighter::lineCorrectFormat.setForeground(QBrush(Qt::darkGreen, Qt::SolidPattern));
    Highlighter::lineIncorrectFormat.setForeground(QBrush(Qt::red, Qt::SolidPattern));
}

} // namespace

Highlighter::Highlighter(QTextDocument* document, const Parser& parser)
    : QSyntaxHighlighter(document)
    , parser(parser)
{
}

const QTextCharFormat* Highlighter::formatFor(const QString& text) const
{
    if (text.isEmpty())
        return nullptr;
    return parser.PSRErrors.contains(text) ? &lineIncorrectFormat : &lineCorrectFormat;
}

void Highlighter::highlightBlock(const QString& text)
{
    setLineColours();
    if (const QTextCharFormat* format = formatFor(text))
        setFormat(0, text.length(), *format);
}

bool Highlighter::hasItsColour(const QTextBlock& block) const
{
    const QTextLayout* layout = block.layout();
    if (!layout->preeditAreaText().isEmpty())
        return false;
    const QString text = block.text();
    const QVector<QTextLayout::FormatRange> formats = layout->formats();
    const QTextCharFormat* format = formatFor(text);
    if (!format)
        return formats.isEmpty();
    return formats.size() == 1 && formats[0].start == 0 && formats[0].length == text.length()
        && formats[0].format == *format;
}

void Highlighter::rehighlightLines()
{
    // The first one must be Qt's own: it also cancels the complete
    // re-colouring Qt queued when the highlighter was attached.
    if (!colouredOnce) {
        colouredOnce = true;
        rehighlight();
        return;
    }
    QTextDocument* doc = document();
    if (!doc)
        return;
    setLineColours();
    // Inside one edit block the document reports its change once, at the end.
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        if (!hasItsColour(block))
            rehighlightBlock(block);
    }
    cursor.endEditBlock();
}
