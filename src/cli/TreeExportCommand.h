#pragma once

#include "cli/CommandReport.h"
#include "export/TreeTextExport.h"
#include "tree/ClauseTree.h"

#include <QString>
#include <QStringList>

// What `quorvane export --format penn|brackets ...` asks for.
struct TreeExportParameters {
    QString language; // empty: the settings' current language
    int clause = 0; // counted from 1; 0: the language's current clause
    bool all = false; // a line per clause, in clause order
    QString output; // a file; empty: standard output
    BracketStyle style = BracketStyle::Penn;
    TreeChoice tree = TreeChoice::Parse;
    QString dir; // the working directory to read; empty: the current one
};

struct TreeExportArguments {
    enum Action { Export, Usage } action = Usage;
    TreeExportParameters parameters;
    QString error; // for Usage
};

// Whether the export arguments ask for a bracketed tree rather than a figure.
bool asksForTreeText(const QStringList& arguments);
TreeExportArguments parseTreeExportArguments(const QStringList& arguments);
// The value of --tree, or a line naming the mistake in `error`.
std::optional<TreeChoice> treeChoiceArgument(const QString& value, QString& error);

// Writes each clause's parse, or its expected parse, as one line of
// bracketed tree, to the report's output without --output. Exit status 0
// every line written, 1 a clause or file that cannot give one (its line is
// left empty with --all), 2 an expected file that cannot be read in full.
// With --all a clause without the expected parse asked for is a warning and
// an empty line.
CommandReport runTreeExport(const TreeExportParameters& p);
