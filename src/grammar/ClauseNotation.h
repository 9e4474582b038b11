#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The lines of the clause pane: words, then categories, then the glosses
// and the free translation, which are kept beside the clause file. Text on
// a line after these has no place.
constexpr int tabbedClauseLines = 4;
// The lines of those that the bracketed clause is made of.
constexpr int bracketedClauseLines = 2;

// Tabbed clause (words line, categories line) to bracketed clause
// "(N(dog)) (V(runs))"; the lines after the first bracketedClauseLines are
// not read.
QString fromTabbedText(const QString& text);

// Whether fromTabbedText would leave out some of `text`: anything but white
// space and direction marks after its first tabbedClauseLines lines.
bool holdsTextBeyondClauseLines(const QString& text);

// Bracketed clause back to the tabbed clause. Each piece that does not give a
// category and a word is reported through msg(title, text) and left out.
QString toTabbedText(const QString& text, bool rtl,
    const std::function<void(const QString& title, const QString& text)>& msg);

// One item of a bracketed clause, "(N(dog))", read as the driver reads it.
struct ClauseItem {
    QString category;
    QString word;
};
ClauseItem readClauseItem(const QString& item);

// The items of a bracketed clause; the empty clause gives one empty item.
QStringList clauseItems(const QString& bracketedClause);
// Each of them read; valid until the next call on the same thread.
const std::vector<ClauseItem>& readClauseItems(const QString& bracketedClause);
