#pragma once

// Importing a treebank: `trees` Penn trees of ten words each, as
// `quorvane import` takes them. Median wall times in ms over `repeats`
// imports, each into a fresh temporary folder.
struct TreeImportTimes {
    double inProcess = 0; // read, checked, the folder locked and opened, the files written
    double commandLine = 0; // the program run as the user runs it, start-up included
};

TreeImportTimes measureTreeImport(int trees, int repeats);

#include <QString>

// The Penn trees the import figures read, `trees` of them; for
// bench/nltk_treebank.py to time the same text.
bool writeTreebank(int trees, const QString& path);

// `quorvane import`, then `check`, then `export --tree expected --format penn
// --all` of the trees imported, each a process of its own over `trees`
// trees: its wall time in ms and its peak memory. A step the build does not
// have is left at -1.
struct TreeScaleStep {
    double ms = -1;
    double peakMiB = -1;
};
struct TreeScale {
    TreeScaleStep import;
    TreeScaleStep check;
    TreeScaleStep exportExpected;
};
TreeScale measureTreeScale(int trees);
