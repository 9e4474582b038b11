// One rebuild's engine work (rule reading, clause reading, combining passes,
// bracketed parse). The trace goes to a sink that discards it; the program
// writes it to its log file, which costs more than is measured here.

#include "EngineInputs.h"

#include "grammar/ParseResult.h"
#include "grammar/Parser.h"
#include "grammar/Trace.h"

#include <QStringList>

#include <benchmark/benchmark.h>

namespace {

using engineinputs::englishClauses;
using engineinputs::englishRules;
using engineinputs::grammarOfRules;

QString clauseOfWords(int words)
{
    static const QStringList cycle { "Det", "Adj", "N", "V", "Det", "N", "P", "Det", "N", "C" };
    QStringList cats;
    QStringList ws;
    for (int i = 0; i < words; ++i) {
        cats << cycle[i % cycle.size()];
        ws << QStringLiteral("w%1").arg(i);
    }
    return ws.join(QLatin1Char('\t')) + QLatin1Char('\n') + cats.join(QLatin1Char('\t'));
}

struct QuietTrace {
    QuietTrace()
    {
        previous = trace::setSink([](const QString&) {});
    }
    ~QuietTrace() { trace::setSink(previous); }
    trace::Sink previous;
};

void rebuildLoop(benchmark::State& state, const QStringList& rules, const QString& clause)
{
    QuietTrace quiet;
    Parser parser;
    for (auto _ : state) {
        const ParseResult result = parser.parse(rules, clause, false, 10);
        benchmark::DoNotOptimize(result.bracketedParse.data());
    }
    state.counters["steps"] = parser.nbrIterationsOverLoop;
}

void BM_EnglishClause(benchmark::State& state)
{
    rebuildLoop(state, englishRules(), englishClauses().at(int(state.range(0))));
}

void BM_EnglishAllClauses(benchmark::State& state)
{
    QuietTrace quiet;
    Parser parser;
    for (auto _ : state) {
        for (const QString& clause : englishClauses()) {
            const ParseResult result = parser.parse(englishRules(), clause, false, 10);
            benchmark::DoNotOptimize(result.bracketedParse.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * englishClauses().size());
}

void BM_ClauseWords(benchmark::State& state)
{
    rebuildLoop(state, englishRules(), clauseOfWords(int(state.range(0))));
}

// The clause of the engine figures: "the big dog saw a cat in the park with a hat ...".
void BM_ParkClause(benchmark::State& state)
{
    rebuildLoop(state, englishRules(), engineinputs::parkClause(int(state.range(0))));
}

void BM_GrammarRules(benchmark::State& state)
{
    rebuildLoop(state, grammarOfRules(int(state.range(0))), clauseOfWords(20));
}

// Rule reading alone, with an empty clause.
void BM_RuleReading(benchmark::State& state)
{
    rebuildLoop(state, grammarOfRules(int(state.range(0))), QString());
}

void englishClauseArgs(benchmark::internal::Benchmark* b)
{
    for (int i = 0; i < englishClauses().size(); ++i)
        b->Arg(i);
}

} // namespace

BENCHMARK(BM_EnglishClause)->Apply(englishClauseArgs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnglishAllClauses)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClauseWords)->Arg(5)->Arg(20)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParkClause)->Arg(6)->Arg(12)->Arg(24)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GrammarRules)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RuleReading)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
