#pragma once

#include "grammar/LackingDaughters.h"

#include <QList>
#include <QString>
#include <QStringList>

class Parser;

// What one stored clause gives under a set of rules, for the overview and
// for `quorvane check`. Worked out as paging to the clause would, with no
// widget, file or trace.
enum class ClauseStatus {
    Complete, // one constituent covers every word
    Pieces, // the parse ends in two or more top-level constituents
    StepLimit, // the parse stopped at the step limit
    LevelLimit, // the parse stopped at the level limit
    RulesInError, // reading the rules reported at least one line in error
    NoWords, // the clause is empty
};

struct ClauseCheck {
    ClauseStatus status = ClauseStatus::NoWords;
    int pieces = 0; // top-level constituents left after the passes
    QString words; // the clause's words as the parse reads them, one blank apart
    QString parse; // the bracketed parse, exactly as the output pane is given it
    // For a complete parse: its phrases that lack a required daughter.
    QList<LackingDaughter> lacking;
};

// `parser` is only worked with; pass a parser of the calling thread's own.
ClauseCheck checkClause(
    Parser& parser, const QStringList& ruleLines, bool rtl, const QString& bracketedClause);

// The words of a stored clause as the parse reads them, in clause order.
QStringList clauseWords(const QString& bracketedClause, bool rtl);

// "complete", "in 3 pieces", "step limit reached", ...; for a complete
// parse with a phrase that lacks a required daughter, "complete, but PP
// over "into" lacks the NP its rule, line 7, requires".
QString statusText(const ClauseCheck& check);
// One word per status, for machine-readable output: complete, pieces,
// step-limit, level-limit, rules-in-error, no-words.
QString statusKey(ClauseStatus status);

// A clause whose expected parse is set is good when it gives exactly that
// parse; one without, when it is complete.
bool isGood(const ClauseCheck& check, const QString& expected);

struct StatusCounts {
    int complete = 0;
    int pieces = 0;
    int stepLimit = 0;
    int levelLimit = 0;
    int rulesInError = 0;
    int noWords = 0;
    int matching = 0; // gives its expected parse
    int differing = 0; // has an expected parse and gives another
    int pending = 0; // not checked yet under the current rules and clause

    void add(const ClauseCheck& check, const QString& expected);
};

// "38 complete, 2 in pieces": complete always, the other statuses when any
// clause has them.
QString statusCountsText(const StatusCounts& counts);
// "expected parses: 30 match, 2 differ"; empty when no clause has one.
QString expectationCountsText(const StatusCounts& counts);
