#pragma once

#include "grammar/Parser.h"

#include <QList>
#include <QString>
#include <QStringList>

class StepRecorder;

// One reason a rule did not combine where the clause ended.
struct WhyNot {
    int ruleLine = -1; // in the rules pane
    int position = -1; // the final constituent it is about, from 0
    QString sentence;
};

// For a clause that ended in more than one constituent: for every rule
// whose head category is the category of a final constituent, one sentence
// on why it did not combine there, taken from the decisions `record` kept
// of the parse's last repetition (the one that changed nothing), followed
// by the neighbours that phrases with open daughters refused in it. `parser` is the one that
// parsed, with its rules and final list. Empty for a clause that came to one
// constituent.
QList<WhyNot> whyNot(const StepRecorder& record, const Parser& parser, bool rtl);

// What the Steps dock says under "why not": the reasons' sentences, or,
// for a clause left in pieces by the rules alone with no reason found, that
// no rule has its head among the final constituents.
QStringList whyNotSentences(const QList<WhyNot>& reasons, int constituents, Parser::Limit limit);

// A rule as its line reads in the given direction, without comment.
QString ruleText(const PSR& rule, bool rtl);
