#pragma once

#include "cli/CommandReport.h"

#include <QString>
#include <QStringList>

// What `quorvane import ...` asks for.
struct ImportParameters {
    QString language;
    QStringList trees; // the files of trees, read in this order
    QString dir; // the working directory to write to; empty: the current one
    bool keepLabels = false;
    bool keepEmpty = false;
    bool skipBad = false;
};

struct ImportArguments {
    enum Action { Import, Help, Usage } action = Usage;
    ImportParameters parameters;
    QString error; // for Usage
};

// `arguments` are the whole command line: the program, "import", options.
ImportArguments parseImportArguments(const QStringList& arguments);
QString importHelp();

// Appends the files' trees to the language as clauses with their expected
// parses. Exit status 0 done, 1 the folder or its files cannot
// be used, 2 a file of trees that cannot be read (nothing is written then).
// Every malformed tree is an error line; with skipBad the others are
// imported all the same. The report's output is the line that says what
// was done.
CommandReport runImport(const ImportParameters& p);
