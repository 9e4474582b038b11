#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <QTextLayout>
#include <QVector>

class LanguageDocument;
class QTextBlock;

// Colours each rule line dark green, or red when the last rebuild found that
// very line in error, or grey when the reading stopped before it.
class Highlighter : public QSyntaxHighlighter {
    Q_OBJECT

public:
    // The colours follow the last reading of `language`'s rules.
    Highlighter(QTextDocument* document, const LanguageDocument& language);

    static QTextCharFormat lineCorrectFormat;
    static QTextCharFormat lineIncorrectFormat;
    static QTextCharFormat lineUnreadFormat;

    // What rehighlight() does for every rebuild, without its cost: lines
    // whose colour is already right are not coloured again, and the lines
    // that are are laid out again in one pass, not one pass each. The
    // document still reports one change at the end, as rehighlight() does.
    void rehighlightLines();

protected:
    void highlightBlock(const QString& text) override;

private:
    // The format a line gets; null for an empty line, which gets none.
    const QTextCharFormat* formatFor(const QString& text, int blockNumber) const;
    // The colours a line gets, as highlightBlock gives them.
    QVector<QTextLayout::FormatRange> formatsFor(const QTextBlock& block) const;
    bool hasItsColour(const QTextBlock& block) const;
    // The first line the last reading did not reach, as a block number.
    void findFirstUnreadBlock();

    const LanguageDocument& language;
    int firstUnreadBlock = -1; // -1: every line was read
};
