#pragma once

#include "grammar/Parser.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// One rebuild without a window: what the window would have been told,
// returned as values. Background checks and the command line use it; it
// touches no widget, no file and no log.
struct ParseRun {
    QStringList statusMessages; // in order; the last is what the status bar would show
    QList<QPair<QString, QString>> boxes; // title and text of every message box
    QStringList ruleErrors; // the raw rule lines in error
    int rulesStoppedAt = -1; // as Parser::rulesStoppedAt
    QString bracketedParse; // the output pane's text
    Parser::Limit limit = Parser::Limit::None;
    int steps = 0;
    int pieces = 0; // top-level constituents left after the passes
};

// Runs DoParse on `parser` with the rules pane's lines and the clause pane's
// text, the trace of the calling thread silenced. The parser keeps the
// constituent list of the run.
ParseRun runParse(Parser& parser, const QStringList& ruleLines, bool rtl,
    const QString& clausePaneText, int spacer = 0);

// The clause pane's text for a stored (bracketed) clause, as paging to it
// would show it, without message boxes.
QString clausePaneTextFor(const QString& bracketedClause, bool rtl);
