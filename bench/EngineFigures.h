#pragma once

#include <QString>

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
