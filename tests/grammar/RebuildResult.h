#pragma once

#include "grammar/ParseResult.h"
#include "grammar/Parser.h"
#include "grammar/Trace.h"

#include <QString>
#include <QStringList>

// A two-line tabbed clause from categories written with blanks ("Det N V");
// the words default to the categories in lower case.
inline QString tabbedClause(const QString& categories, const QString& words = QString())
{
    const QStringList cats = categories.split(' ', Qt::SkipEmptyParts);
    const QStringList ws = words.isEmpty() ? categories.toLower().split(' ', Qt::SkipEmptyParts)
                                           : words.split(' ', Qt::SkipEmptyParts);
    return ws.join('\t') + "\n" + cats.join('\t');
}

// One whole rebuild of the clause pane's text, its trace written to the log
// as the window writes it.
inline ParseResult rebuildPane(
    Parser& parser, const QStringList& rules, const QString& pane, bool rtl = false)
{
    ParseResult result = parser.parse(rules, pane, rtl, 10);
    trace::write(result.ruleTrace);
    trace::write(result.clauseTrace);
    return result;
}

// The same, for a clause of categories as tabbedClause takes them.
inline ParseResult rebuild(Parser& parser, const QStringList& rules, const QString& categories,
    const QString& words = QString(), bool rtl = false)
{
    return rebuildPane(parser, rules, tabbedClause(categories, words), rtl);
}

// The last status bar message, as the bar would show it.
inline QString lastStatus(const ParseResult& result)
{
    const QStringList messages = result.statusMessages();
    return messages.isEmpty() ? QString() : messages.last();
}

// The boxes asked for, as "title|text".
inline QStringList boxTexts(const ParseResult& result)
{
    QStringList texts;
    for (const auto& box : result.boxes)
        texts << box.first + "|" + box.second;
    return texts;
}
