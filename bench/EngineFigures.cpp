#include "EngineFigures.h"

#include "EngineInputs.h"

#include "grammar/Parser.h"
#include "grammar/Trace.h"

#include <algorithm>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

double median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    const size_t n = samples.size();
    return n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
}

// Median microseconds of one rebuild, the trace held in a batch as the
// window's rebuild holds it and then thrown away; with `silenced`, the
// trace of this thread is off.
double rebuildMicros(const QStringList& rules, const QString& clause, int repeats, bool silenced)
{
    const trace::Sink previous = trace::setSink([](const QString&) {});
    Parser parser;
    engineinputs::QuietHost host;
    host.clause = clause;
    std::vector<double> samples;
    samples.reserve(size_t(repeats));
    for (int i = 0; i < repeats + repeats / 10; ++i) {
        const auto start = Clock::now();
        if (silenced) {
            trace::Silence silence;
            parser.DoParse(rules, false, host);
        } else {
            trace::Batch batch;
            parser.DoParse(rules, false, host);
        }
        const double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        // The first tenth warms the caches and is not counted.
        if (i >= repeats / 10)
            samples.push_back(us);
    }
    trace::setSink(previous);
    return median(samples);
}

} // namespace

std::vector<EngineFigure> measureEngineFigures(int repeats)
{
    std::vector<EngineFigure> figures;
    const QStringList& english = engineinputs::englishRules();
    for (int words : { 6, 12, 24 }) {
        const QString clause = engineinputs::parkClause(words);
        const double traced = rebuildMicros(english, clause, repeats, false);
        figures.push_back({ QStringLiteral("engine_parse_%1_words_median").arg(words), traced, "us",
            QStringLiteral("engine: rebuild, English rules, %1-word park clause").arg(words) });
        if (words == 24) {
            const double silent = rebuildMicros(english, clause, repeats, true);
            figures.push_back({ QStringLiteral("engine_parse_24_words_trace_share"),
                100.0 * (traced - silent) / traced, "%",
                QStringLiteral("engine: the same, trace silenced (%1 us)")
                    .arg(silent, 0, 'f', 1) });
        }
    }
    // The rule half alone: an empty clause leaves nothing to parse.
    const double rules1000
        = rebuildMicros(engineinputs::grammarOfRules(1000), QString(), repeats / 10 + 1, false);
    figures.push_back({ QStringLiteral("rebuild_1000_rules_overhead"), rules1000 / 1000.0, "ms",
        QStringLiteral("engine: rebuild of 1000 unchanged rules, empty clause") });
    return figures;
}
