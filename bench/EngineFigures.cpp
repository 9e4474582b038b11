#include "EngineFigures.h"

#include "EngineInputs.h"
#include "LongClause.h"

#include "grammar/ParseResult.h"
#include "grammar/Parser.h"
#include "grammar/Trace.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace {

using Clock = std::chrono::steady_clock;

double median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    const size_t n = samples.size();
    return n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
}

struct Micros {
    double traced = 0;
    double silenced = 0;
};

// Median microseconds of one rebuild, the trace held in a batch as the
// window's rebuild holds it and then thrown away, and of the same rebuild
// with the trace of this thread off. The two alternate, so that a busy
// moment on the machine falls on both alike.
Micros rebuildMicros(const QStringList& rules, const QString& clause, int repeats)
{
    const trace::Sink previous = trace::setSink([](const QString&) {});
    Parser parser;
    std::vector<double> traced;
    std::vector<double> silenced;
    traced.reserve(size_t(repeats));
    silenced.reserve(size_t(repeats));
    const auto time = [&](bool silent) {
        const auto start = Clock::now();
        if (silent) {
            trace::Silence silence;
            parser.parse(rules, clause, false, 10);
        } else {
            // Its trace written as the window writes it.
            trace::Batch batch;
            const ParseResult result = parser.parse(rules, clause, false, 10);
            trace::write(result.ruleTrace);
            trace::write(result.clauseTrace);
        }
        return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    };
    // The first tenth warms the caches and is not counted.
    for (int i = 0; i < repeats + repeats / 10; ++i) {
        const double t = time(false);
        const double s = time(true);
        if (i >= repeats / 10) {
            traced.push_back(t);
            silenced.push_back(s);
        }
    }
    trace::setSink(previous);
    return { median(traced), median(silenced) };
}

} // namespace

double engineRebuildMicros(const QStringList& rules, const QString& clausePaneText, int repeats)
{
    return rebuildMicros(rules, clausePaneText, repeats).traced;
}

RebuildSpread engineRebuildSpread(
    const QStringList& rules, const QString& clausePaneText, int batches, int perBatch)
{
    const trace::Sink previous = trace::setSink([](const QString&) {});
    Parser parser;
    const auto rebuild = [&] {
        trace::Batch batch;
        const ParseResult result = parser.parse(rules, clausePaneText, false, 10);
        trace::write(result.ruleTrace);
        trace::write(result.clauseTrace);
    };
    // Warms the caches and the parser's kept room, as a window that has
    // rebuilt before has them.
    for (int i = 0; i < perBatch / 10 + 1; ++i)
        rebuild();
    std::vector<double> each;
    each.reserve(size_t(batches) * size_t(perBatch));
    RebuildSpread spread;
    spread.bestBatchMean = std::numeric_limits<double>::infinity();
    for (int b = 0; b < batches; ++b) {
        const auto batchStart = Clock::now();
        for (int i = 0; i < perBatch; ++i) {
            const auto start = Clock::now();
            rebuild();
            each.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        }
        const double mean
            = std::chrono::duration<double, std::micro>(Clock::now() - batchStart).count()
            / perBatch;
        spread.bestBatchMean = std::min(spread.bestBatchMean, mean);
    }
    trace::setSink(previous);
    spread.median = median(std::move(each));
    return spread;
}

std::vector<EngineFigure> measureEngineFigures(int repeats)
{
    std::vector<EngineFigure> figures;
    const QStringList& english = engineinputs::englishRules();
    for (int words : { 6, 12, 24 }) {
        const Micros us = rebuildMicros(english, engineinputs::parkClause(words), repeats);
        figures.push_back(
            { QStringLiteral("engine_parse_%1_words_median").arg(words), us.traced, "us",
                QStringLiteral("engine: rebuild, English rules, %1-word park clause").arg(words) });
        if (words == 24)
            figures.push_back({ QStringLiteral("engine_parse_24_words_trace_share"),
                100.0 * (us.traced - us.silenced) / us.traced, "%",
                QStringLiteral("engine: the same, trace silenced (%1 us)")
                    .arg(us.silenced, 0, 'f', 1) });
    }
    const Micros long300
        = rebuildMicros(longclause::rules(), longclause::paneText(300), repeats / 10 + 1);
    figures.push_back({ QStringLiteral("engine_parse_300_words_median"), long300.traced / 1000.0,
        "ms",
        QStringLiteral("engine: rebuild of the 300-word clause the man in the house ... sleeps") });
    // The rule half alone: an empty clause leaves nothing to parse.
    const Micros rules1000
        = rebuildMicros(engineinputs::grammarOfRules(1000), QString(), repeats / 10 + 1);
    figures.push_back({ QStringLiteral("rebuild_1000_rules_overhead"), rules1000.traced / 1000.0,
        "ms", QStringLiteral("engine: rebuild of 1000 unchanged rules, empty clause") });
    return figures;
}
