#pragma once

#include "forest/LicensingGrammar.h"
#include "forest/TreeCount.h"
#include "grammar/TreeText.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// Every tree the rules license over a clause's words, rooted in one label,
// as a packed forest: for each stretch of words and each category, how many
// distinct trees of that category cover exactly those words. The trees are
// counted exactly, or found to be infinitely many when single-daughter rules
// loop (A <- B, B <- A), and listed one at a time in a fixed order.
class LicensedTrees {
public:
    struct Leaf {
        QString category; // as the clause has it; features are not told apart
        QString word;
    };

    LicensedTrees(LicensingGrammar grammar, const std::vector<Leaf>& leaves, const QString& root);
    // The same grammar for many clauses is read once.
    LicensedTrees(std::shared_ptr<const LicensingGrammar> grammar, const std::vector<Leaf>& leaves,
        const QString& root);

    const TreeCount& count() const { return total; }
    // When the count is infinite: the loop of single-daughter rules that
    // makes it so, "A <- B <- A".
    const QString& cycle() const { return loop; }
    // How many trees tree() can give: the count, or when it is infinite the
    // trees in which no single-daughter rule repeats a category over the
    // same words; at most UINT64_MAX - 1.
    std::uint64_t listable() const;
    // The tree numbered `index` (from 0, below listable()): categories over
    // their words, each category written as in the rules.
    TreeNode tree(std::uint64_t index) const;

    // Whether `tree` is one of them: rooted in the root, over the clause's
    // words and categories in order, each mother's daughters allowed by one
    // of its rules. Labels are compared without their features.
    bool licenses(const TreeNode& tree) const;
    // Its number in the listing; none when it is not licensed, or its number
    // is beyond what a listing can reach.
    std::optional<std::uint64_t> indexOf(const TreeNode& tree) const;

    const LicensingGrammar& grammar() const { return *rules; }
    int rootLabel() const { return root; }

private:
    // Ways to read daughters from the start of a stretch into a state:
    // exactly one daughter, or two and more.
    struct Ways {
        int state = -1;
        TreeCount one, more;
        std::uint64_t oneListed = 0, moreListed = 0;
    };
    // The trees of one category over one stretch.
    struct Entry {
        int label = -1;
        TreeCount count;
        std::uint64_t listed = 0; // how many the listing reaches, capped
        // When its single-daughter rules were followed over the stretch: a
        // listing takes a single daughter only from a category settled
        // before its mother, which cuts the loops.
        int settled = 0;
    };
    struct Span {
        std::vector<Entry> entries; // by label, only those with trees
        std::vector<Ways> ways; // by state
    };
    struct Index;

    // The grammar's categories, then the clause's own.
    int labelCount() const;
    const QString& labelName(int label) const;
    int labelOf(const QString& category) const;
    int addLabel(const QString& category);
    int spanIndex(int from, int to) const;
    const Span& span(int from, int to) const { return spans[size_t(spanIndex(from, to))]; }
    const Entry* entryAt(int from, int to, int label) const;
    const Ways* waysAt(int from, int to, int state) const;
    void fill(int from, int to);
    void closeUnary(Span& here, std::vector<Entry>& base);
    QString nameLoop(
        int start, const std::vector<int>& at, const std::vector<char>& positive) const;
    const std::vector<int>& motherStartsOf(int label) const;

    TreeNode unrank(int label, int from, int to, std::uint64_t index) const;
    void unrankMore(
        int state, int from, int to, std::uint64_t index, std::vector<TreeNode>& daughters) const;
    void unrankPrefix(
        int state, int from, int to, std::uint64_t index, std::vector<TreeNode>& daughters) const;
    bool rankOf(const TreeNode& node, int from, int to, bool atRoot, Index& index) const;
    int leavesUnder(const TreeNode& node) const;

    std::shared_ptr<const LicensingGrammar> rules;
    std::vector<QString> ownNames; // the clause's categories no rule names
    std::vector<int> leafLabels;
    std::vector<QString> words;
    int words_ = 0;
    int root = -1;
    std::vector<std::vector<int>> unaryDaughters; // per mother, by label
    mutable std::vector<std::vector<int>> firstDaughters; // per label: mothers
    std::vector<Ways> scratch; // per state, while a stretch is filled
    std::vector<Span> spans;
    TreeCount total;
    QString loop;
};
