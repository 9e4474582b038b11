#pragma once

#include "cli/ImportCommand.h"
#include "cli/TreeExportCommand.h"
#include "export/ExportOptions.h"
#include "workbench/CheckCommand.h"

#include <QString>
#include <QStringList>

// What `quorvane export ...` asks for.
struct ExportParameters {
    QString language; // empty: the settings' current language
    int clause = 0; // counted from 1; 0: the language's current clause
    bool all = false;
    QString output; // a file, or with `all` a folder
    bool formatGiven = false;
    bool strict = false; // a warning about the clause makes the export fail
    bool noMarks = false; // the clauses' marks are left out
    bool noGlosses = false; // the clauses' glosses and translations are left out
    ExportOptions options;
    QString dir; // the working directory to read; empty: the current one
};

struct CommandLine {
    enum Action {
        Export,
        Check,
        CheckHelp,
        Help,
        Version,
        Usage,
        Import,
        ImportHelp,
        ExportTrees
    } action
        = Usage;
    ExportParameters parameters;
    CheckParameters check; // for Check
    ImportParameters import; // for Import
    TreeExportParameters trees; // for ExportTrees
    QString error; // for Usage: one line naming the problem
};

// True when the arguments ask for the command line rather than the window:
// a subcommand, --help or --version. Qt's own window options (-style ...)
// still start the window.
bool wantsCommandLine(const QStringList& arguments);

// Why the arguments cannot start the window (an option it does not know, an
// argument it takes none of); empty when they can. Qt's own window options
// and their values are let through.
QString windowArgumentsProblem(const QStringList& arguments);
// The ways to start the program, for a mistake in the arguments.
QString shortUsage();

// Reads the arguments (the program name first) into parameters, checking
// everything that can be checked without reading a file.
CommandLine parseCommandLine(const QStringList& arguments);

QString commandLineHelp();
QString versionText();
