#pragma once

// Importing a treebank: `trees` Penn trees of ten words each, as
// `quorvane import` takes them. Median wall times in ms over `repeats`
// imports, each into a fresh temporary folder.
struct TreeImportTimes {
    double inProcess = 0; // read, checked, the folder locked and opened, the files written
    double commandLine = 0; // the program run as the user runs it, start-up included
};

TreeImportTimes measureTreeImport(int trees, int repeats);
