#pragma once

#include "forest/ClauseForest.h"
#include "workbench/ClauseCheck.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// One recheck: a snapshot of the rules and of the clauses to parse, stamped
// with the generation of the edit it answers.
struct RecheckJob {
    quint64 generation = 0;
    QStringList ruleLines;
    bool rtl = false;
    QVector<int> rows;
    QStringList clauses; // the bracketed clause of each row, in the same order
};

struct RecheckResult {
    int row = 0;
    ClauseCheck check;
    TreeTally trees; // the trees the rules allow over its words
};

// A thread of its own that parses jobs with a parser of its own. A new job
// cancels the running one (it stops between two clauses) and replaces any
// that waits. Results go out in batches through `deliver`, called on the
// worker thread; a cancelled job delivers nothing more, but a batch already
// on its way may still arrive, so the receiver checks the generation.
class RecheckWorker {
public:
    using Deliver
        = std::function<void(quint64 generation, const QVector<RecheckResult>& batch, bool last)>;

    explicit RecheckWorker(Deliver deliver);
    ~RecheckWorker();
    RecheckWorker(const RecheckWorker&) = delete;
    RecheckWorker& operator=(const RecheckWorker&) = delete;

    void start(RecheckJob job);
    // Stops the running job and drops the waiting one.
    void cancel();

    // For tests: called on the worker thread with the batch's generation
    // just before it is delivered, after the last check for cancellation.
    std::function<void(quint64 generation)> beforeDelivery;

private:
    void run();

    Deliver deliver;
    std::mutex mutex;
    std::condition_variable wake;
    std::optional<RecheckJob> waiting;
    bool stopping = false;
    // The generation the receiver wants; a job of another one stops.
    std::atomic<quint64> wanted { 0 };
    std::thread thread;
};
