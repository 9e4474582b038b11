// quorvane_bench: the engine's micro-benchmarks (Google Benchmark), then the
// whole program's keystroke, painting, growth and memory figures as a table.
//
// Own options (the rest go to Google Benchmark):
//   --keystrokes N          keystrokes per headline figure (default 1000)
//   --memory-keystrokes N   length of the English clause pane run (default 10000)
//   --series-keystrokes N   keystrokes per growth row (default 200)
//   --only NAME             one app figure: engine, clause, rules, stress, steplimit, long, paint,
//                           export, series, workbench, scale, import, exporttrees, huge
//   --no-engine             skip the Google Benchmark part
//   --no-app                only the Google Benchmark part (for profiling one of them)
//   --write-stress DIR      write the stress language files into DIR and stop
//   --start-window-in DIR   start the window in DIR, print the time it took, stop
//                           (the huge-input figures run it as a process of its own)
//   --peak-of PROGRAM ARGS  run the program, print its wall time and peak memory, stop
//                           (the command line figures of imported trees)
//   --write-treebank N FILE the import figures' N Penn trees into FILE, then stop
//                           (bench/nltk_treebank.py)
//   --rebuilds-of RULES CLAUSES N
//                           the window's rebuild of each clause, N times, median
//                           printed per clause, then stop (bench/nltk_compare.py)
//   --engine-batches B N    with --rebuilds-of: the engine's rebuild alone in B
//                           batches of N (default 7 of 1000)

#include "AppBench.h"
#include "HugeInputs.h"
#include "StressLanguage.h"
#include "TreeExportBench.h"
#include "TreeImportBench.h"

#include <QApplication>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <vector>

int main(int argc, char* argv[])
{
    // Before anything else, so that this process stays small.
    if (argc > 1 && !std::strcmp(argv[1], "--peak-of"))
        return runForPeak(argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    AppBenchSettings settings;
    bool engine = true;
    bool wholeProgram = true;
    QString startIn;
    QStringList rebuildsOf; // rule file, clause file, repeats
    int engineBatches = 7;
    int engineBatch = 1000;
    std::vector<char*> rest { argv[0] };
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (!std::strcmp(argv[i], "--keystrokes") && hasValue) {
            settings.keystrokes = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--memory-keystrokes") && hasValue) {
            settings.memoryKeystrokes = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--series-keystrokes") && hasValue) {
            settings.seriesKeystrokes = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--only") && hasValue) {
            settings.only = QString::fromLocal8Bit(argv[++i]);
            engine = false;
        } else if (!std::strcmp(argv[i], "--no-engine")) {
            engine = false;
        } else if (!std::strcmp(argv[i], "--no-app")) {
            wholeProgram = false;
        } else if (!std::strcmp(argv[i], "--start-window-in") && hasValue) {
            startIn = QString::fromLocal8Bit(argv[++i]);
        } else if (!std::strcmp(argv[i], "--rebuilds-of") && i + 3 < argc) {
            for (int k = 0; k < 3; ++k)
                rebuildsOf << QString::fromLocal8Bit(argv[++i]);
        } else if (!std::strcmp(argv[i], "--write-treebank") && i + 2 < argc) {
            const int trees = std::atoi(argv[i + 1]);
            return writeTreebank(trees, QString::fromLocal8Bit(argv[i + 2])) ? 0 : 1;
        } else if (!std::strcmp(argv[i], "--engine-batches") && i + 2 < argc) {
            engineBatches = std::max(1, std::atoi(argv[++i]));
            engineBatch = std::max(1, std::atoi(argv[++i]));
        } else if (!std::strcmp(argv[i], "--write-stress") && hasValue) {
            return stress::writeFiles(QString::fromLocal8Bit(argv[++i])) ? 0 : 1;
        } else {
            rest.push_back(argv[i]);
        }
    }
    int restCount = int(rest.size());
    rest.push_back(nullptr);

    QApplication app(restCount, rest.data());
    if (!startIn.isEmpty())
        return huge::startWindowIn(startIn);

    // Standard output becomes each session's log file, as in the program;
    // the report goes to where standard output pointed at start.
    std::fflush(stdout);
    std::FILE* report = fdopen(dup(fileno(stdout)), "w");
    if (!report)
        return 1;
    if (!rebuildsOf.isEmpty()) {
        const int result = timeRebuildsOf(rebuildsOf[0], rebuildsOf[1], rebuildsOf[2].toInt(),
            engineBatches, engineBatch, report);
        std::fclose(report);
        return result;
    }

    if (engine) {
        benchmark::Initialize(&restCount, rest.data());
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    if (!wholeProgram) {
        std::fclose(report);
        return 0;
    }

    std::fprintf(
        report, "\nWhole program, headless, %d keystrokes per figure:\n", settings.keystrokes);
    const int result = runAppBenchmarks(report, settings);
    std::fclose(report);
    return result;
}
