#pragma once

#include "cli/CommandLine.h"

#include <QString>

// Runs an export against the working directory's files (or p.dir), writing
// only the outputs. Returns the exit status; each problem is one line
// appended to `errors`.
int runExport(const ExportParameters& p, QStringList& errors);

// The whole command line: sets up a display-less application, parses,
// runs, prints. For main() before any window or log exists.
int runCommandLine(int argc, char* argv[]);
