// How long counting every tree the rules allow takes, where ambiguity grows
// fastest: a chain of PPs that may attach to every NP and VP before them.

#include "forest/ClauseForest.h"
#include "forest/LicensedTrees.h"
#include "grammar/Parser.h"
#include "workbench/ClauseCheck.h"

#include <QFile>

#include <sys/resource.h>

#include <benchmark/benchmark.h>

namespace {

const QStringList attachment {
    QStringLiteral("S <- NP VP"),
    QStringLiteral("NP <- (Det) N (PP)*"),
    QStringLiteral("VP <- V NP (PP)*"),
    QStringLiteral("PP <- P NP"),
};

// "we saw the man" and PPs up to `words`.
std::vector<LicensedTrees::Leaf> ppChain(int words)
{
    std::vector<LicensedTrees::Leaf> leaves { { "N", "we" }, { "V", "saw" }, { "Det", "the" },
        { "N", "man" } };
    for (int i = 0; leaves.size() + 2 <= size_t(words); ++i) {
        leaves.push_back({ "P", "in" });
        leaves.push_back({ "N", QStringLiteral("n%1").arg(i) });
    }
    return leaves;
}

void parse_count_40_words_pp_chain(benchmark::State& state)
{
    const auto grammar = std::make_shared<const LicensingGrammar>(
        LicensingGrammar::fromRuleLines(attachment, false));
    const auto leaves = ppChain(40);
    for (auto _ : state) {
        LicensedTrees trees(grammar, leaves, QStringLiteral("S"));
        benchmark::DoNotOptimize(trees.count());
    }
    LicensedTrees trees(grammar, leaves, QStringLiteral("S"));
    state.SetLabel(("trees: " + trees.count().toString()).toStdString());
}

// The same at other lengths, for bench/nltk_count.py to set beside a chart
// parser's listing of every tree.
void parse_count_pp_chain(benchmark::State& state)
{
    const auto grammar = std::make_shared<const LicensingGrammar>(
        LicensingGrammar::fromRuleLines(attachment, false));
    const auto leaves = ppChain(int(state.range(0)));
    for (auto _ : state) {
        LicensedTrees trees(grammar, leaves, QStringLiteral("S"));
        benchmark::DoNotOptimize(trees.count());
    }
    LicensedTrees trees(grammar, leaves, QStringLiteral("S"));
    state.SetLabel(("trees: " + trees.count().toString()).toStdString());
}

// What the clauses overview's worker does for each row, over 10,000 clauses
// (the English examples again and again): the parse, then the count of the
// trees the rules allow, the rules read as a grammar once.
void overview_counts_10000_clauses(benchmark::State& state)
{
    QFile rulesFile(QStringLiteral(QUORVANE_SOURCE_DIR "/examples/EnglishPSRs.txt"));
    QFile clausesFile(QStringLiteral(QUORVANE_SOURCE_DIR "/examples/EnglishClauses.txt"));
    if (!rulesFile.open(QIODevice::ReadOnly) || !clausesFile.open(QIODevice::ReadOnly))
        qFatal("the English examples are missing");
    const QStringList rules = QString::fromUtf8(rulesFile.readAll()).split(QLatin1Char('\n'));
    QStringList examples = QString::fromUtf8(clausesFile.readAll()).split(QLatin1Char('\n'));
    examples.removeAll(QString());
    QStringList clauses;
    for (int i = 0; i < 10000; ++i)
        clauses << examples.at(i % examples.size());
    std::int64_t ambiguous = 0;
    for (auto _ : state) {
        Parser parser;
        std::shared_ptr<const LicensingGrammar> grammar;
        ambiguous = 0;
        for (const QString& clause : clauses) {
            const ClauseCheck check = checkClause(parser, rules, false, clause);
            if (!grammar)
                grammar = std::make_shared<const LicensingGrammar>(
                    LicensingGrammar::fromParser(parser));
            ambiguous += tallyTrees(grammar, clause, false, check.parse).count.capped() > 1;
        }
    }
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["ambiguous"] = double(ambiguous);
    state.counters["peak_rss_mb"] = double(usage.ru_maxrss) / 1024;
}

} // namespace

BENCHMARK(overview_counts_10000_clauses)->Unit(benchmark::kMillisecond);
BENCHMARK(parse_count_40_words_pp_chain)->Unit(benchmark::kMicrosecond);
BENCHMARK(parse_count_pp_chain)->DenseRange(8, 20, 4)->Unit(benchmark::kMicrosecond);
