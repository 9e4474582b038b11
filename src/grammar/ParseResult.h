#pragma once

#include "grammar/NODE.h"
#include "grammar/Parser.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <vector>

// What one rebuild gives, as values: the window applies it pane by pane,
// background checks and the command line read it. Making it touches no
// widget, no file and no log. Kept in two halves, in the order a rebuild
// shows them: the rules' half before the rules pane is re-coloured, the
// clause's half after.
struct ParseResult {
    // What was parsed: a second showing of the same panes can tell it is.
    QStringList ruleLines;
    QString clausePaneText;
    bool rtl = false;
    int spacer = 0;
    // False when the trace was silenced: neither trace text was made.
    bool traced = false;

    // The rules' half.
    QString ruleTrace; // the rebuild's header and what reading the rules traced
    QStringList ruleMessages; // status bar messages of the reading, in order
    QStringList ruleErrors; // the raw rule lines in error
    std::vector<RuleLineError> ruleLineErrors; // the same, as the reading found them
    int rulesStoppedAt = -1; // as Parser::rulesStoppedAt

    // The clause's half.
    QString clauseTrace; // the passes' trace and the bracketed line
    QStringList clauseMessages; // status bar messages of the passes, in order
    QList<QPair<QString, QString>> boxes; // title and text of every box asked for
    QString bracketedParse; // the output pane's text
    Parser::Limit limit = Parser::Limit::None;
    int limitValue = 0; // the limit in force, when one stopped the parse
    int steps = 0;
    int pieces = 0; // top-level constituents left after the passes
    // The parser's constituents after the passes; they stay the parser's
    // and last until it parses again.
    const NodeList* constituents = nullptr;

    // Every status bar message, in order; the last is what the bar shows.
    QStringList statusMessages() const { return ruleMessages + clauseMessages; }
    // The whole trace of the rebuild, as the log gets it.
    QString trace() const { return ruleTrace + clauseTrace; }
    // Whether it is the result of parsing these panes.
    bool parsed(const QStringList& lines, const QString& pane, bool rightToLeft, int gap) const
    {
        return rtl == rightToLeft && spacer == gap && clausePaneText == pane && ruleLines == lines;
    }
};

// The clause pane's text for a stored (bracketed) clause, as paging to it
// would show it, without message boxes.
QString clausePaneTextFor(const QString& bracketedClause, bool rtl);
