#pragma once

#include "cli/CommandReport.h"

#include <QString>
#include <QStringList>

// What `quorvane parses ...` asks for.
struct ParsesParameters {
    QString language; // empty: the settings' current language
    int clause = 0; // counted from 1; 0: the language's current clause
    int limit = 20; // trees listed at most
    bool square = false; // [S [NP ...]] rather than (S (NP ...))
    QString dir; // the working directory to read; empty: the current one
};

struct ParsesArguments {
    enum Action { List, Help, Usage } action = Usage;
    ParsesParameters parameters;
    QString error; // for Usage
};

// `arguments` are the whole command line: the program, "parses", options.
ParsesArguments parseParsesArguments(const QStringList& arguments);
QString parsesHelp();

// Lists the trees the rules allow over one clause's words: a first line
// that counts them and says which is the rules' own parse, then one tree a
// line. Exit status 0 listed (none is a list too), 1 the folder, the
// language or the clause cannot be read or is not there.
CommandReport runParses(const ParsesParameters& p);
