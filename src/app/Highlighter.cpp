#include "app/Highlighter.h"

#include "grammar/Parser.h"

QTextCharFormat Highlighter::lineCorrectFormat;
QTextCharFormat Highlighter::lineIncorrectFormat;

Highlighter::Highlighter(QTextDocument* document, const Parser& parser)
    : QSyntaxHighlighter(document)
    , parser(parser)
{
}

void Highlighter::highlightBlock(const QString& text)
{
    lineCorrectFormat.setForeground(QBrush(Qt::darkGreen, Qt::SolidPattern));
    lineIncorrectFormat.setForeground(QBrush(Qt::red, Qt::SolidPattern));
    if (text.isEmpty())
        return;
    setFormat(0, text.length(),
              parser.PSRErrors.contains(text) ? lineIncorrectFormat : lineCorrectFormat);
}
