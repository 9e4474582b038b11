/*
 * Measures labels in the two node fonts and remembers the widths in one table per font, since a
 * label can occur both as a word and as a category.
 */
#include "tree/LabelMetrics.h"

FontLabelMetrics::FontLabelMetrics(const QFont& terminalNodeFont, const QFont& otherNodeFont)
    : terminalNodeFontMetrics(terminalNodeFont)
    , otherNodeFontMetrics(otherNodeFont)
{
}

namespace {

// Enough for the labels of any clause; a text of ever new labels starts over.
const int keptWidths = 4096;

} // namespace

int FontLabelMetrics::width(const QString& label, bool terminal) const
{
    QHash<QString, int>& kept = terminal ? terminalWidths : otherWidths;
    const auto found = kept.constFind(label);
    if (found != kept.constEnd())
        return found.value();
    const int w = terminal ? terminalNodeFontMetrics.horizontalAdvance(label)
                           : otherNodeFontMetrics.horizontalAdvance(label);
    // Checked before the insert, so a table never holds more than 4096 labels; at the limit all of
    // them go at once.
    if (kept.size() >= keptWidths)
        kept.clear();
    kept.insert(label, w);
    return w;
}

int FontLabelMetrics::spacer() const
{
    return otherNodeFontMetrics.averageCharWidth() * 2;
}
