#pragma once

#include <QByteArray>

// Giving imported trees back: `trees` Penn trees of ten words, imported into
// a language without rules, then `quorvane export --format penn --tree
// expected --all` run as the user runs it, each in a process of its own so
// that its peak memory is its own.
struct TreeExportRun {
    double ms = -1; // wall time, start-up included
    double peakMiB = -1; // the most the process held
    bool sameTrees = false; // every tree written back as its cleaned-up self
};

TreeExportRun measureExpectedTreeExport(int trees);

// The treebank both measure, tree `i` with words of its own;
// bench/nltk_trees.py writes the same text.
QByteArray benchTreebank(int trees);

// The child's side of a measured run: `quorvane_bench --peak-of PROGRAM
// ARGS...` runs the program in a grandchild, its standard output thrown
// away, and prints "ms <wall> peak_kib <most held> status <exit>". A process
// started straight from the bench would be charged the bench's own peak by
// the kernel (its account survives exec); a grandchild forked from this
// small process is charged only its own.
int runForPeak(int argc, char* argv[]);
