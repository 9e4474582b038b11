#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The engine's own figures, timed outside Google Benchmark so that they can
// be printed as "<figure> <value> <unit>" lines with the whole program's.
struct EngineFigure {
    QString name;
    double value;
    const char* unit;
    QString row; // what was measured, for the table
};

// `repeats` rebuilds per figure; medians.
std::vector<EngineFigure> measureEngineFigures(int repeats);

// Median microseconds of the engine's rebuild of `clausePaneText` under
// `rules`, the trace held in a batch and thrown away, as the window holds it.
double engineRebuildMicros(const QStringList& rules, const QString& clausePaneText, int repeats);

// The engine's traced rebuild timed as bench/nltk_compare.py times the other
// parser: `batches` batches of `perBatch` rebuilds, each rebuild timed on its
// own and each batch as a whole. Microseconds: the median of every rebuild,
// and the least mean of a batch (the one a busy machine disturbed least).
struct RebuildSpread {
    double median = 0;
    double bestBatchMean = 0;
};
RebuildSpread engineRebuildSpread(
    const QStringList& rules, const QString& clausePaneText, int batches, int perBatch);
