#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// Inputs far past what anyone types: one rule line of megabytes, a rule file
// of tens of thousands of lines, a settings file of thousands of languages.
// Each is measured in a process of its own, so that its peak memory is its
// own and not that of the benchmarks before it.
namespace huge {

struct Run {
    double ms = -1; // the work itself (the check, or the window's start)
    double peakMiB = -1; // the most the whole process held
};

// `quorvane check` over the English examples with one more rule line of
// about `bytes` bytes.
Run checkOneRuleLine(int bytes);
// The window started on a language of `lines` rule lines.
Run startWithRuleLines(int lines);
// The window started on a settings file of `languages` languages.
Run startWithLanguages(int languages);

// Runs `arguments` (the program first) as a process of its own, its standard
// output thrown away and its standard error into `errors`: the wall time and
// the process's peak memory. False when it did not exit with 0 or 1.
bool runChild(std::vector<QByteArray> arguments, double& ms, double& peakMiB, QByteArray* errors);

// The child's side of the two starts: starts the window in `folder` as the
// program does, and prints the time to its first rebuild on standard error.
int startWindowIn(const QString& folder);

} // namespace huge
