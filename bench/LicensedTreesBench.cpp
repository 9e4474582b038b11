// How long counting every tree the rules allow takes, where ambiguity grows
// fastest: a chain of PPs that may attach to every NP and VP before them.

#include "forest/LicensedTrees.h"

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

} // namespace

BENCHMARK(parse_count_40_words_pp_chain)->Unit(benchmark::kMicrosecond);
BENCHMARK(parse_count_pp_chain)->DenseRange(8, 20, 4)->Unit(benchmark::kMicrosecond);
