#pragma once

#include "tree/LabelMetrics.h"

#include <QHash>
#include <QStringList>

// Widths from two tables. A label missing from its table measures 0 and is
// remembered, so a test can see that a leaf was measured in the wrong font.
class FakeLabelMetrics : public LabelMetrics {
public:
    QHash<QString, int> terminal;
    QHash<QString, int> other;
    mutable QStringList unknown;

    int width(const QString& label, bool isTerminal) const override
    {
        const QHash<QString, int>& table = isTerminal ? terminal : other;
        const auto it = table.constFind(label);
        if (it != table.constEnd())
            return *it;
        if (!label.isEmpty())
            unknown << (isTerminal ? QStringLiteral("terminal:") : QStringLiteral("other:"))
                    + label;
        return 0;
    }

    // "name=width" pairs; a leading '*' marks a word (terminal font).
    static FakeLabelMetrics fromList(const QString& widths)
    {
        FakeLabelMetrics m;
        for (const QString& pair : widths.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const int eq = pair.lastIndexOf(QLatin1Char('='));
            QString name = pair.left(eq).trimmed();
            const int w = pair.mid(eq + 1).toInt();
            if (name.startsWith(QLatin1Char('*')))
                m.terminal.insert(name.mid(1), w);
            else
                m.other.insert(name, w);
        }
        return m;
    }
};
