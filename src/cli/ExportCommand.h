#pragma once

#include "cli/CommandLine.h"
#include "cli/CommandReport.h"

// Runs an export against the working directory's files (or p.dir), writing
// only the outputs. Each problem is one line of the report's errors.
CommandReport runExport(const ExportParameters& p);
