#pragma once

#include <QString>
#include <QStringList>

class Parser;
class StepRecorder;
struct ParseDifference;

// For a clause that came to one constituent other than its expected parse:
// which steps, and so which rule lines, built the constituent where the
// two part. For a constituent the expected parse has and the parse has not,
// the smallest constituent of the parse over its words stands in for it.
// `parse` is the parse `parser` ended with, `record` its steps, `ruleLines`
// the rules pane's lines. Empty when the two differ in their words.
QStringList differenceSteps(const ParseDifference& difference, const QString& parse,
    const StepRecorder& record, const Parser& parser, const QStringList& ruleLines);
