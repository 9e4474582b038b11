/*
 * Parses the clauses of a recheck on a background thread and hands the results over in batches.
 * The owner's calls leave at most one job in a slot guarded by the mutex, and the loop in run
 * takes it out and parses with the lock released. The atomic wanted generation is what stops a
 * running job: it is compared before each clause and again before each delivery.
 */
#include "workbench/RecheckWorker.h"

#include "grammar/Parser.h"

#include <chrono>

namespace {

// Rows come back in batches so a long recheck shows progress, without one
// queued event per clause.
const auto batchInterval = std::chrono::milliseconds(40);

} // namespace

RecheckWorker::RecheckWorker(Deliver deliver)
    : deliver(std::move(deliver))
{
    // Started in the body, once every member that run() reads is initialised.
    thread = std::thread([this] { run(); });
}

RecheckWorker::~RecheckWorker()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
        waiting.reset();
        // Makes a running job stop at its next check; join() still waits for the clause being
        // parsed, so what deliver uses must live until then.
        wanted = 0;
    }
    wake.notify_all();
    thread.join();
}

void RecheckWorker::start(RecheckJob job)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        wanted = job.generation;
        waiting = std::move(job);
    }
    wake.notify_all();
}

void RecheckWorker::cancel()
{
    std::lock_guard<std::mutex> lock(mutex);
    wanted = 0;
    waiting.reset();
}

void RecheckWorker::run()
{
    for (;;) {
        RecheckJob job;
        {
            std::unique_lock<std::mutex> lock(mutex);
            wake.wait(lock, [this] { return stopping || waiting.has_value(); });
            if (stopping)
                return;
            job = std::move(*waiting);
            waiting.reset();
        }
        Parser parser;
        std::shared_ptr<const LicensingGrammar> grammar;
        QVector<RecheckResult> batch;
        auto lastSent = std::chrono::steady_clock::now();
        bool cancelled = false;
        for (int k = 0; k < job.rows.size(); ++k) {
            // Read without the lock; start() and cancel() change it while this loop runs.
            if (wanted != job.generation) {
                cancelled = true;
                break;
            }
            RecheckResult result { job.rows[k],
                checkClause(parser, job.ruleLines, job.rtl, job.clauses[k]), {} };
            // The rules read as a grammar once per job, from the first parse.
            if (!grammar)
                grammar = std::make_shared<const LicensingGrammar>(
                    LicensingGrammar::fromParser(parser));
            result.trees = tallyTrees(grammar, job.clauses[k], job.rtl, result.check.parse);
            batch.append(result);
            const bool last = k + 1 == job.rows.size();
            const auto now = std::chrono::steady_clock::now();
            if (last || now - lastSent >= batchInterval) {
                // The clause just parsed may have taken long, so a job cancelled meanwhile drops
                // its unsent rows here.
                if (wanted != job.generation) {
                    cancelled = true;
                    break;
                }
                if (beforeDelivery)
                    beforeDelivery(job.generation);
                deliver(job.generation, batch, last);
                batch.clear();
                lastSent = now;
            }
        }
        // A job without rows still sends one empty last batch, so the receiver learns that it is
        // finished.
        if (!cancelled && job.rows.isEmpty() && wanted == job.generation) {
            if (beforeDelivery)
                beforeDelivery(job.generation);
            deliver(job.generation, batch, true);
        }
    }
}
