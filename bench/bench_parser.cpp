// One rebuild's engine work (rule reading, clause reading, combining passes,
// bracketed parse). The trace goes to a sink that discards it; the program
// writes it to its log file, which costs more than is measured here.

#include "grammar/ClauseNotation.h"
#include "grammar/Parser.h"
#include "grammar/ParserHost.h"
#include "grammar/Trace.h"

#include <QFile>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

class QuietHost : public ParserHost {
public:
    QString clause;
    QString output;
    int spacer() const override { return 10; }
    QString clausePaneText() const override { return clause; }
    void statusBarMsg(const QString&) override { }
    void msg(const QString&, const QString&) override { }
    void rehighlightRules() override { }
    void setOutputPaneText(const QString& text) override { output = text; }
    void buildTreeFromParsed() override { }
};

QString readExample(const char* name)
{
    QFile file(QStringLiteral(QUORVANE_SOURCE_DIR "/examples/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read examples/%s\n", name);
        std::exit(1);
    }
    QString text = QString::fromUtf8(file.readAll());
    text.remove(QLatin1Char('\r'));
    // Clause files begin with a mangled byte-order mark.
    const QString mangledBom = QStringLiteral("\u00EF\u00BB\u00BF");
    if (text.startsWith(mangledBom))
        text.remove(0, mangledBom.size());
    return text;
}

const QStringList& englishRules()
{
    static const QStringList rules = readExample("EnglishPSRs.txt").split(QLatin1Char('\n'));
    return rules;
}

// The clause pane holds the tabbed form; the driver converts it back.
const QStringList& englishClauses()
{
    static const QStringList clauses = [] {
        // Runs while benchmarks register, before any output is wanted.
        const trace::Sink previous = trace::setSink([](const QString&) {});
        QStringList tabbed;
        for (const QString& line : readExample("EnglishClauses.txt").split(QLatin1Char('\n'))) {
            if (!line.isEmpty())
                tabbed << toTabbedText(line, false, nullptr);
        }
        trace::setSink(previous);
        return tabbed;
    }();
    return clauses;
}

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

// The English rules followed by rules whose heads never occur in the clause.
QStringList grammarOfRules(int count)
{
    QStringList rules = englishRules();
    for (int i = 0; rules.size() < count; ++i)
        rules << QStringLiteral("F%1P <- (G%1)* F%1 (H%1|K%1)").arg(i);
    return rules;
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
    QuietHost host;
    host.clause = clause;
    for (auto _ : state) {
        parser.DoParse(rules, false, host);
        benchmark::DoNotOptimize(host.output.data());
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
    QuietHost host;
    for (auto _ : state) {
        for (const QString& clause : englishClauses()) {
            host.clause = clause;
            parser.DoParse(englishRules(), false, host);
            benchmark::DoNotOptimize(host.output.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * englishClauses().size());
}

void BM_ClauseWords(benchmark::State& state)
{
    rebuildLoop(state, englishRules(), clauseOfWords(int(state.range(0))));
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
BENCHMARK(BM_GrammarRules)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RuleReading)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
