#pragma once

#include <QString>

#include <cstdio>

// Keystroke, painting, growth and memory figures of the whole program,
// measured on the real main window in a temporary working directory.
struct AppBenchSettings {
    int keystrokes = 1000; // per headline figure
    int memoryKeystrokes = 10000; // the English clause pane run, read for memory
    int seriesKeystrokes = 200; // per row of the growth series
    int paintRepeats = 300;
    int engineRepeats = 2000; // rebuilds per engine figure
    QString only; // one of engine, clause, rules, stress, steplimit, long, paint, export,
                  // series, workbench, scale, import; empty for all
};

// Prints the table and then one "<figure> <value> <unit>" line per figure to
// `report`. Standard output itself becomes the program's log file.
int runAppBenchmarks(std::FILE* report, const AppBenchSettings& settings);

// The window's rebuild of each clause of `clauseFile` (one bracketed clause
// a line) under the rules of `ruleFile` (one rule a line), `repeats` times
// each, and the engine's rebuild alone in `batches` batches of `perBatch`:
// prints "rebuild <words> words median <ms> ms engine median <ms> ms best
// batch <ms> ms" per clause to `report`. For comparisons with other parsers
// (bench/nltk_compare.py).
int timeRebuildsOf(const QString& ruleFile, const QString& clauseFile, int repeats, int batches,
    int perBatch, std::FILE* report);
