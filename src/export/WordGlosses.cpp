/*
 * Pairs glosses with drawn words and works out the sizes and boxes for drawing them. The
 * constructor fills a map from word to gloss, which of() and under() then read. The free functions
 * hold the pixel geometry: drawnSize feeds drawnLines, whose heights serve as the line heights of
 * the boxes.
 */
#include "export/WordGlosses.h"

#include "export/NodeMarks.h"
#include "grammar/NODE.h"

#include <QFont>
#include <QFontMetrics>
#include <QStringList>

#include <algorithm>
#include <cmath>

WordGlosses::WordGlosses(const NODE* topNode, const ClauseGlosses& glosses)
    : freeTranslation(glosses.translation)
{
    // i counts words without a gloss too, so a gap does not shift the glosses after it.
    const QVector<const NODE*> words = wordsUnder(topNode);
    for (int i = 0; i < words.size(); ++i) {
        const QString gloss = glosses.glossOf(i);
        if (!gloss.isEmpty())
            byWord.insert(words.at(i), gloss);
    }
}

QString WordGlosses::under(const NODE* node) const
{
    QStringList parts;
    for (const NODE* word : wordsUnder(node)) {
        // Skipping empty glosses keeps doubled blanks out of the joined text.
        const QString gloss = of(word);
        if (!gloss.isEmpty())
            parts << gloss;
    }
    return parts.join(QLatin1Char(' '));
}

int glossPixelWidth(const QString& gloss, const QFont& font)
{
    QFont smallCaps(font);
    smallCaps.setCapitalization(QFont::SmallCaps);
    const QFontMetrics plain(font);
    const QFontMetrics small(smallCaps);
    int width = 0;
    for (const GlossRun& run : glossRuns(gloss))
        width += run.smallCaps ? small.horizontalAdvance(run.text.toLower())
                               : plain.horizontalAdvance(run.text);
    return width;
}

int drawnSize(int measuredPixels)
{
    // Rounded up so that text is not given too little room: 100 measured pixels become 113.
    return int(std::ceil(measuredPixels * 9.0 / 8.0));
}

DrawnLines drawnLines(
    int terminalPointSize, int otherPointSize, int labelHeight, int wordFontHeight)
{
    // 11.5 twips a half-point, three half-points a point, 20 twips a pixel.
    const auto line = [labelHeight](int pointSize) {
        // 12 points give 20.7, so 21 pixels; a label height of 24 would win over that.
        return std::max(labelHeight, int(std::ceil(pointSize * 3 * 11.5 / 20)));
    };
    // A script whose font stands taller than its size (Arabic's) would
    // reach into the gloss below it.
    return DrawnLines { std::max(line(terminalPointSize), drawnSize(wordFontHeight)),
        std::max(line(otherPointSize), drawnSize(labelHeight)) };
}

QRect glossBox(int centre, int wordTop, int width, int treeWidth, int wordLine, int glossLine)
{
    // Centre 95 and width 30 in a tree 100 wide would start at 80 and is moved to 70. The limit at
    // 0 is applied last, so a gloss wider than the tree overhangs on the right.
    const int left = std::max(0, std::min(centre - width / 2, treeWidth - width));
    return QRect(left, wordTop + wordLine, width, glossLine);
}

QRect translationBox(int treeWidth, int bottom, int width, int labelHeight, int line)
{
    // Leaves half a label height free above: bottom 200 with labels 16 high puts the top at 208.
    return QRect(std::max(0, (treeWidth - width) / 2), bottom + labelHeight / 2, width, line);
}
