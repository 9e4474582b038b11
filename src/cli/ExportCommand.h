#pragma once

#include "cli/CommandLine.h"
#include "cli/CommandReport.h"

class Workspace;

// Runs an export against the working directory's files (or p.dir), writing
// only the outputs. Each problem is one line of the report's errors.
CommandReport runExport(const ExportParameters& p);

// The expected parses of the language `name`, one line per clause (fewer
// when the last clauses have none, none without the file). False, with a
// line naming the file in `error`, when the file is there but cannot be read
// in full: a tree of the wrong text would be written for some clause.
bool readExpectedParses(Workspace& folder, const QString& name, QStringList& lines, QString& error);
