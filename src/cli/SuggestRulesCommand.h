#pragma once

#include "cli/CommandReport.h"

#include <QString>
#include <QStringList>

// What `quorvane suggest-rules ...` asks for.
struct SuggestRulesParameters {
    QString language; // empty: the settings' current language
    bool printRules = false; // the whole rule file with the changes, after the report
    QString dir; // the working directory to read; empty: the current one
};

struct SuggestRulesArguments {
    enum Action { Suggest, Help, Usage } action = Usage;
    SuggestRulesParameters parameters;
    QString error; // for Usage
};

SuggestRulesArguments parseSuggestRulesArguments(const QStringList& arguments);
QString suggestRulesHelp();

// Tells, against the language's rules, the rules its expected parses call
// for; writes nothing. Exit status 0 told, 1 the folder or the language
// cannot be read.
CommandReport runSuggestRules(const SuggestRulesParameters& p);
