#pragma once

#include "cli/CommandReport.h"
#include "cli/ImportCommand.h"
#include "cli/ParsesCommand.h"
#include "cli/SuggestRulesCommand.h"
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
    QString output; // a file, or with `all` a folder; empty: LaTeX to standard output
    bool formatGiven = false;
    bool strict = false; // a warning about the clause makes the export fail
    bool noMarks = false; // the clauses' marks are left out
    bool noGlosses = false; // the clauses' glosses and translations are left out
    TreeChoice tree = TreeChoice::Parse; // the same for every clause
    ExportOptions options;
    QString dir; // the working directory to read; empty: the current one
};

// What the arguments ask for.
struct CommandLine {
    enum Action { Run, Help, Usage } action = Usage;
    QString command; // for Run: the subcommand's name
    QString text; // for Help: the text to show; for Usage: one line naming the problem
    bool treeText = false; // for export: bracketed trees rather than a figure
    ExportParameters parameters; // for export
    TreeExportParameters trees; // for export with treeText
    CheckParameters check; // for check
    ImportParameters import; // for import
    ParsesParameters parses; // for parses
    SuggestRulesParameters suggestRules; // for suggest-rules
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

// Runs the subcommand the line names, or tells its mistake (exit status 2).
// Prints nothing.
CommandReport runCommand(const CommandLine& line);

// The whole command line: sets up a display-less application, parses,
// runs, prints. For main() before any window or log exists.
int runCommandLine(int argc, char* argv[]);

QString commandLineHelp();
QString versionText();
