#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class Parser;

// Colours each rule line dark green, or red when the last rebuild found that
// very line in error.
class Highlighter : public QSyntaxHighlighter {
    Q_OBJECT

public:
    Highlighter(QTextDocument* document, const Parser& parser);

    static QTextCharFormat lineCorrectFormat;
    static QTextCharFormat lineIncorrectFormat;

protected:
    void highlightBlock(const QString& text) override;

private:
    const Parser& parser;
};
