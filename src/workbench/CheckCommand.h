#pragma once

#include "storage/FileStore.h"

#include <QString>
#include <QStringList>

// `quorvane check`: every clause of a language parsed with its rules and
// compared with its expected parse, for grammar regression tests.
struct CheckParameters {
    QString language; // empty: the settings' current language
    bool tsv = false; // machine-readable rows instead of lines for people
    QString dir; // the working directory to read; empty: the current one
    // Under each clause in pieces or differing from its expected parse, why
    // the rules left did not combine, as the Steps dock says it; under a
    // complete one that differs, which steps built where the two part.
    bool why = false;
    // With each clause, how many trees the rules allow over its words and
    // whether the rules' parse is one of them.
    bool parses = false;
};

struct CheckReport {
    enum Status {
        AllMatch = 0, // every clause with an expected parse gives it
        Differs = 1, // at least one gives another parse
        RulesInError = 1, // a rule line is in error, whatever the clauses give
        Trouble = 2, // bad arguments, or files that cannot be read
    };
    int exitStatus = AllMatch;
    QString output; // for standard output
    QStringList errors; // one line each, for standard error: problems, rule lines in error
};

// Reads the settings, rule, clause and expected files of the working
// directory (or p.dir) through `store` and writes nothing: no file is
// created or rewritten, and no trace is written.
CheckReport runCheck(const CheckParameters& p, FileStore& store = FileStore::disk());
