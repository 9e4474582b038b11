#include "tree/LabelMetrics.h"

FontLabelMetrics::FontLabelMetrics(const QFont& terminalNodeFont, const QFont& otherNodeFont)
    : terminalNodeFontMetrics(terminalNodeFont)
    , otherNodeFontMetrics(otherNodeFont)
{
}

int FontLabelMetrics::width(const QString& label, bool terminal) const
{
    return terminal ? terminalNodeFontMetrics.horizontalAdvance(label)
                    : otherNodeFontMetrics.horizontalAdvance(label);
}

int FontLabelMetrics::spacer() const
{
    return otherNodeFontMetrics.averageCharWidth() * 2;
}
