#include "app/ClauseColumns.h"

#include <QFontMetricsF>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

QList<qreal> clauseTabStops(
    const QList<qreal>& wordWidths, const QList<qreal>& categoryWidths, qreal gap)
{
    QList<qreal> stops;
    const int columns = std::max(wordWidths.size(), categoryWidths.size());
    qreal at = 0;
    // The last column needs no tab after it.
    for (int i = 0; i + 1 < columns; ++i) {
        at += std::max(wordWidths.value(i), categoryWidths.value(i)) + gap;
        stops << at;
    }
    return stops;
}

namespace {

// Every keystroke aligns the columns again, and measuring shapes the text:
// a long clause is measured once, then only the word typed in.
QList<qreal> itemWidths(
    const QTextBlock& block, const QFontMetricsF& metrics, QHash<QString, qreal>* measured)
{
    QList<qreal> widths;
    if (!block.isValid())
        return widths;
    const QString line = block.text().remove(QChar(0x200F));
    // Enough for any clause; the words of many clauses start it over.
    const int keptWidths = 4096;
    for (const QString& item : line.split(QLatin1Char('\t'))) {
        if (!measured) {
            widths << metrics.horizontalAdvance(item);
            continue;
        }
        const auto found = measured->constFind(item);
        if (found != measured->constEnd()) {
            widths << found.value();
            continue;
        }
        const qreal w = metrics.horizontalAdvance(item);
        if (measured->size() >= keptWidths)
            measured->clear();
        measured->insert(item, w);
        widths << w;
    }
    return widths;
}

// Each column as wide as the wider of two lines' items in it.
QList<qreal> widest(const QList<qreal>& a, const QList<qreal>& b)
{
    QList<qreal> widths;
    for (int i = 0; i < std::max(a.size(), b.size()); ++i)
        widths << std::max(a.value(i), b.value(i));
    return widths;
}

} // namespace

QList<QList<QTextOption::Tab>> clauseColumnTabs(
    const QTextDocument* document, const QFontMetricsF& metrics, QHash<QString, qreal>* measured)
{
    const QTextBlock wordsLine = document->begin();
    const QList<qreal> words = itemWidths(wordsLine, metrics, measured);
    const QList<qreal> categories = itemWidths(wordsLine.next(), metrics, measured);
    // The glosses stand under the words as the categories do.
    const QList<qreal> glosses = wordsLine.next().isValid()
        ? itemWidths(wordsLine.next().next(), metrics, measured)
        : QList<qreal>();
    const QList<qreal> starts
        = clauseTabStops(words, widest(categories, glosses), 2 * metrics.averageCharWidth());
    // A delimiter tab whose delimiter no line holds begins the text after it
    // at the stop, as a left tab does, in either direction. A left tab would
    // measure the whole rest of the line at every tab, each time the editor
    // lays the line out or places the cursor: on a clause of hundreds of
    // words that was most of a keystroke. A block's text never holds the
    // paragraph separator.
    QList<QTextOption::Tab> tabs;
    for (qreal start : starts)
        tabs << QTextOption::Tab(start, QTextOption::DelimiterTab, QChar::ParagraphSeparator);
    return { tabs, tabs };
}
