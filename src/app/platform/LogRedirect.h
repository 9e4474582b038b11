#pragma once

#include <QString>

// Sends standard output and standard error to the two log files in the
// working directory, truncating them. Text mode, so each platform gets its
// own line ends; the program writes UTF-8 into them.
bool redirectStandardStreams(const QString& stdoutPath, const QString& stderrPath);
