#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QTextOption>

class QTextDocument;
class QFontMetricsF;

// The clause pane as a table: each word stands over its category. A column
// is as wide as the wider of its word and its category, plus a gap; the tab
// after it stops where the next column begins.
QList<qreal> clauseTabStops(
    const QList<qreal>& wordWidths, const QList<qreal>& categoryWidths, qreal gap);

// The tab stops of a document's lines, the first three (words, categories,
// glosses) measured with the metrics: one list for the first line, one for
// the second and every line after it. Widths found in `measured` are not
// measured again, and those measured are added to it: it belongs to the
// metrics' font.
QList<QList<QTextOption::Tab>> clauseColumnTabs(const QTextDocument* document,
    const QFontMetricsF& metrics, QHash<QString, qreal>* measured = nullptr);
