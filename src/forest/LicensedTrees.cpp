/*
 * Counts the trees a grammar licenses over a clause's words, and numbers them so that a tree can
 * be built from its number or its number found from the tree. The constructor fills a chart of all
 * stretches of words, shortest first; fill joins shorter stretches through the rules' automaton,
 * and closeUnary adds mothers over single daughters. Two figures run side by side: count, which
 * may be infinite, and listed, a 64-bit figure that leaves out trees going round a loop. The
 * queries only read the finished chart. unrank and rankOf must go through choices in the same
 * order, so a change to one needs the same change in the other.
 */
#include "forest/LicensedTrees.h"

#include <algorithm>

namespace {

// Stops at UINT64_MAX instead of wrapping, so a huge listing still compares as larger than a small
// index: UINT64_MAX - 1 plus 5 gives UINT64_MAX, not 3.
std::uint64_t addCapped(std::uint64_t a, std::uint64_t b)
{
    std::uint64_t sum;
    return __builtin_add_overflow(a, b, &sum) ? UINT64_MAX : sum;
}

std::uint64_t mulCapped(std::uint64_t a, std::uint64_t b)
{
    std::uint64_t product;
    return __builtin_mul_overflow(a, b, &product) ? UINT64_MAX : product;
}

} // namespace

// A listing's index: the steps to it add up exactly, or it is beyond reach.
struct LicensedTrees::Index {
    std::uint64_t value = 0;
    bool reachable = true;
    void add(std::uint64_t n)
    {
        // The builtin stores the wrapped sum even when it reports an overflow, so value means
        // nothing once reachable is false.
        if (__builtin_add_overflow(value, n, &value))
            reachable = false;
    }
    void times(std::uint64_t n)
    {
        if (__builtin_mul_overflow(value, n, &value))
            reachable = false;
    }
};

LicensedTrees::LicensedTrees(
    LicensingGrammar grammar, const std::vector<Leaf>& leaves, const QString& root)
    : LicensedTrees(std::make_shared<const LicensingGrammar>(std::move(grammar)), leaves, root)
{
}

LicensedTrees::LicensedTrees(std::shared_ptr<const LicensingGrammar> grammar,
    const std::vector<Leaf>& leaves, const QString& rootCategory)
    : rules(std::move(grammar))
{
    for (const Leaf& leaf : leaves) {
        // Must come before anything sized by labelCount(), since a category that no rule names
        // gets its new label here.
        leafLabels.push_back(addLabel(LicensingGrammar::categoryOf(leaf.category)));
        words.push_back(leaf.word);
    }
    words_ = int(leaves.size());
    // Looked up, not added: a root known to neither the rules nor the clause becomes -1, and no
    // tree is counted under it.
    root = labelOf(LicensingGrammar::categoryOf(rootCategory));
    unaryDaughters.assign(size_t(labelCount()), {});
    // Turns unaryMothers around. As labels are visited in rising order, each mother's daughters
    // are listed in rising order too, and unrank and rankOf both number trees by that order.
    for (int label = 0; label < labelCount(); ++label) {
        for (int mother : rules->unaryMothers(label))
            unaryDaughters[size_t(mother)].push_back(label);
    }
    if (words_ == 0)
        return;
    spans.resize(size_t((words_ + 1) * (words_ + 1)));
    scratch.assign(size_t(rules->stateCount()), Ways {});
    // By length, because fill(from, to) reads the stretches from..k and k..to, which are both
    // shorter and must be finished.
    for (int length = 1; length <= words_; ++length) {
        for (int from = 0; from + length <= words_; ++from)
            fill(from, from + length);
    }
    if (root >= 0) {
        if (const Entry* whole = entryAt(0, words_, root))
            total = whole->count;
    }
    // A loop met on some stretch matters only if it makes the number of whole trees infinite;
    // otherwise its name is dropped.
    if (!total.isInfinite())
        loop.clear();
}

int LicensedTrees::labelCount() const
{
    return rules->labelCount() + int(ownNames.size());
}

const QString& LicensedTrees::labelName(int label) const
{
    // The clause's own categories are numbered after the grammar's: with 10 grammar labels, the
    // first own name is label 10.
    return label < rules->labelCount() ? rules->labelName(label)
                                       : ownNames[size_t(label - rules->labelCount())];
}

int LicensedTrees::labelOf(const QString& category) const
{
    const int label = rules->labelOf(category);
    if (label >= 0)
        return label;
    const auto own = std::find(ownNames.begin(), ownNames.end(), category);
    return own == ownNames.end() ? -1 : rules->labelCount() + int(own - ownNames.begin());
}

// A category of the clause that no rule names stands as a leaf only.
int LicensedTrees::addLabel(const QString& category)
{
    const int label = labelOf(category);
    if (label >= 0)
        return label;
    ownNames.push_back(category);
    return labelCount() - 1;
}

int LicensedTrees::spanIndex(int from, int to) const
{
    // Positions lie between words, so a side has words_ + 1 of them. With 3 words, the stretch
    // from 1 to 3 is at 1 * 4 + 3 = 7.
    return from * (words_ + 1) + to;
}

const LicensedTrees::Entry* LicensedTrees::entryAt(int from, int to, int label) const
{
    const auto& entries = span(from, to).entries;
    // The binary search relies on closeUnary leaving the entries sorted by label. Null means that
    // no tree of this category covers the stretch.
    auto at = std::lower_bound(
        entries.begin(), entries.end(), label, [](const Entry& e, int l) { return e.label < l; });
    return at != entries.end() && at->label == label ? &*at : nullptr;
}

const LicensedTrees::Ways* LicensedTrees::waysAt(int from, int to, int state) const
{
    const auto& ways = span(from, to).ways;
    auto at = std::lower_bound(
        ways.begin(), ways.end(), state, [](const Ways& w, int s) { return w.state < s; });
    return at != ways.end() && at->state == state ? &*at : nullptr;
}

// Works in three steps that depend on each other: combine shorter stretches into states, turn
// accepting states into categories and close them under single daughters, then record the states
// that longer stretches can continue from.
void LicensedTrees::fill(int from, int to)
{
    Span& here = spans[size_t(spanIndex(from, to))];
    std::vector<int> touched;
    const auto touch = [&](int state) -> Ways& {
        Ways& ways = scratch[size_t(state)];
        // A negative state marks a slot of the shared scratch not yet used for this stretch.
        // Noting it in touched lets the end of fill visit and reset just those slots.
        if (ways.state < 0) {
            ways.state = state;
            touched.push_back(state);
        }
        return ways;
    };

    // Two daughters and more: daughters read up to `k`, then one over the rest.
    for (int k = from + 1; k < to; ++k) {
        for (const Ways& before : span(from, k).ways) {
            const TreeCount prefix = [&] {
                TreeCount sum = before.one;
                sum += before.more;
                return sum;
            }();
            const std::uint64_t prefixListed = addCapped(before.oneListed, before.moreListed);
            for (const auto& [label, next] : rules->transitions(before.state)) {
                const Entry* last = entryAt(k, to, label);
                if (!last)
                    continue;
                Ways& ways = touch(next);
                // Each way of the prefix goes with each tree of the last daughter: 2 prefixes and
                // 3 trees add 6. Different splits and prefix states add up.
                ways.more += prefix * last->count;
                ways.moreListed = addCapped(ways.moreListed, mulCapped(prefixListed, last->listed));
            }
        }
    }

    std::vector<Entry> base;
    const auto baseOf = [&](int label) -> Entry& {
        for (Entry& e : base) {
            if (e.label == label)
                return e;
        }
        base.push_back(Entry { label, TreeCount(), 0, 0 });
        return base.back();
    };
    if (to == from + 1) {
        Entry& leaf = baseOf(leafLabels[size_t(from)]);
        leaf.count += TreeCount(1);
        leaf.listed = 1;
    }
    std::sort(touched.begin(), touched.end());
    for (int state : touched) {
        const Ways& ways = scratch[size_t(state)];
        // Only ways of two or more daughters make a category here. Single daughters are left to
        // closeUnary, which would otherwise count them a second time.
        if (rules->accepting(state) && !ways.more.isZero()) {
            Entry& e = baseOf(rules->motherOf(state));
            e.count += ways.more;
            e.listed = addCapped(e.listed, ways.moreListed);
        }
    }
    closeUnary(here, base);

    // What this stretch gives longer ones: one daughter over it, or the
    // daughters read so far.
    for (const Entry& e : here.entries) {
        for (int mother : motherStartsOf(e.label)) {
            const int next = rules->step(rules->startOf(mother), e.label);
            Ways& ways = touch(next);
            // Kept apart from more, so that a longer stretch can build on a single daughter while
            // this stretch does not take it for a finished mother.
            ways.one += e.count;
            ways.oneListed = addCapped(ways.oneListed, e.listed);
        }
    }
    // Sorted again because the loop above may have touched new states. waysAt searches here.ways
    // by state, and the numbering of trees follows this order.
    std::sort(touched.begin(), touched.end());
    for (int state : touched) {
        Ways& ways = scratch[size_t(state)];
        if (!ways.one.isZero() || !ways.more.isZero())
            here.ways.push_back(ways);
        // Resets the slot after its copy is stored; without this, the next stretch would add to
        // these figures.
        ways = Ways {};
    }
}

const std::vector<int>& LicensedTrees::motherStartsOf(int label) const
{
    // Every mother whose start reads `label`: the grammar's transitions out
    // of the start states, turned around once.
    if (firstDaughters.empty()) {
        // Built on first use, which is during the constructor's filling, when all labels are known
        // and the size no longer changes.
        firstDaughters.assign(size_t(labelCount()), {});
        for (int mother = 0; mother < labelCount(); ++mother) {
            const int start = rules->startOf(mother);
            if (start < 0)
                continue;
            for (const auto& [daughter, next] : rules->transitions(start))
                firstDaughters[size_t(daughter)].push_back(mother);
        }
    }
    return firstDaughters[size_t(label)];
}

// A mother over the same words as its single daughter: the daughters are
// settled before their mothers. Categories that build each other in a loop
// have infinitely many trees; for the listing the loop is cut where it is
// entered, so each category there is listed with the trees that do not go
// round it.
void LicensedTrees::closeUnary(Span& here, std::vector<Entry>& base)
{
    const int labels = labelCount();
    // Marks the categories that have a tree here: those in base and whatever can be reached from
    // them by going up through single-daughter rules.
    std::vector<char> positive(size_t(labels), 0);
    std::vector<int> todo;
    for (const Entry& e : base) {
        positive[size_t(e.label)] = 1;
        todo.push_back(e.label);
    }
    while (!todo.empty()) {
        const int label = todo.back();
        todo.pop_back();
        for (int mother : rules->unaryMothers(label)) {
            if (!positive[size_t(mother)]) {
                positive[size_t(mother)] = 1;
                todo.push_back(mother);
            }
        }
    }

    std::vector<Entry> result;
    std::vector<int> at(size_t(labels), -1); // index into result, once settled
    std::vector<int> waiting(size_t(labels), 0); // daughters not yet settled
    std::vector<int> queue;
    for (int label = 0; label < labels; ++label) {
        if (!positive[size_t(label)])
            continue;
        // Daughters without a tree on this stretch are not waited for, since they will never be
        // settled.
        for (int daughter : unaryDaughters[size_t(label)])
            waiting[size_t(label)] += positive[size_t(daughter)];
        if (waiting[size_t(label)] == 0)
            queue.push_back(label);
    }
    const auto baseEntry = [&](int label) {
        for (const Entry& e : base) {
            if (e.label == label)
                return e;
        }
        return Entry { label, TreeCount(), 0, 0 };
    };
    int order = 0;
    // Fixes a category's figures from its base entry and its daughters settled so far, then
    // releases the mothers for which this was the last daughter awaited.
    const auto settle = [&](int label, bool endless) {
        Entry e = baseEntry(label);
        for (int daughter : unaryDaughters[size_t(label)]) {
            const int i = at[size_t(daughter)];
            // When a loop is cut, a daughter may still be unsettled. Leaving it out keeps listed
            // finite.
            if (i < 0)
                continue;
            e.count += result[size_t(i)].count;
            e.listed = addCapped(e.listed, result[size_t(i)].listed);
        }
        if (endless)
            e.count = TreeCount::infinite();
        // This number records which daughters went into listed: just those with a smaller one.
        // unrank and rankOf compare it to take in the same daughters.
        e.settled = order++;
        at[size_t(label)] = int(result.size());
        result.push_back(e);
        for (int mother : rules->unaryMothers(label)) {
            if (positive[size_t(mother)] && at[size_t(mother)] < 0
                && --waiting[size_t(mother)] == 0)
                queue.push_back(mother);
        }
    };
    bool loops = false;
    for (;;) {
        while (!queue.empty()) {
            // Sorted downwards so that back() is the smallest label, which makes the settling
            // order, and with it the numbering, repeatable.
            std::sort(queue.begin(), queue.end(), std::greater<int>());
            const int label = queue.back();
            queue.pop_back();
            if (at[size_t(label)] < 0)
                settle(label, false);
        }
        // What is left goes round a loop, or follows one.
        int pick = -1;
        // Takes the smallest unsettled label with a base entry or a settled daughter, so it has at
        // least one tree to list. Some label qualifies as long as any is left, because all of them
        // were reached from base.
        for (int label = 0; label < labels && pick < 0; ++label) {
            if (!positive[size_t(label)] || at[size_t(label)] >= 0)
                continue;
            bool fed = false;
            for (const Entry& e : base)
                fed = fed || e.label == label;
            for (int daughter : unaryDaughters[size_t(label)])
                fed = fed || at[size_t(daughter)] >= 0;
            if (fed)
                pick = label;
        }
        if (pick < 0)
            break;
        if (!loops) {
            loops = true;
            if (loop.isEmpty())
                loop = nameLoop(pick, at, positive);
        }
        // With A over B, B over A and a base entry for A alone, A is settled first with 1 listed
        // tree. That releases B, which lists the 1 tree through A.
        settle(pick, true);
    }
    std::sort(result.begin(), result.end(),
        [](const Entry& a, const Entry& b) { return a.label < b.label; });
    here.entries = std::move(result);
}

// Walks from a category of the loop back through single daughters not yet
// settled until one comes again: "A <- B <- A".
QString LicensedTrees::nameLoop(
    int start, const std::vector<int>& at, const std::vector<char>& positive) const
{
    std::vector<int> path { start };
    for (;;) {
        int next = -1;
        for (int daughter : unaryDaughters[size_t(path.back())]) {
            if (positive[size_t(daughter)] && at[size_t(daughter)] < 0) {
                next = daughter;
                break;
            }
        }
        if (next < 0)
            return QString();
        auto seen = std::find(path.begin(), path.end(), next);
        if (seen != path.end()) {
            // Told from the category whose rule comes first.
            std::vector<int> round(seen, path.end());
            std::rotate(round.begin(), std::min_element(round.begin(), round.end()), round.end());
            QStringList names;
            for (int label : round)
                names << labelName(label);
            names << labelName(round.front());
            return names.join(QStringLiteral(" <- "));
        }
        path.push_back(next);
    }
}

std::uint64_t LicensedTrees::listable() const
{
    if (root < 0 || words_ == 0)
        return 0;
    const Entry* whole = entryAt(0, words_, root);
    if (!whole)
        return 0;
    // UINT64_MAX is where the sums stop, so it is not passed on as a number of trees.
    return whole->listed == UINT64_MAX ? UINT64_MAX - 1 : whole->listed;
}

// The index must be below listable(); unrank does not check this itself.
TreeNode LicensedTrees::tree(std::uint64_t index) const
{
    return unrank(root, 0, words_, index);
}

// Spends the index on the choices in a fixed order: the leaf, the single daughters, then the
// accepting states. If a daughter lists 2 trees and a state 3, index 3 passes the daughter,
// becomes 1 and picks the state's second tree.
TreeNode LicensedTrees::unrank(int label, int from, int to, std::uint64_t index) const
{
    TreeNode node;
    node.label = labelName(label);
    const Entry* here = entryAt(from, to, label);
    if (to == from + 1 && leafLabels[size_t(from)] == label) {
        if (index == 0) {
            TreeNode word;
            word.label = words[size_t(from)];
            node.children.push_back(word);
            return node;
        }
        --index;
    }
    for (int daughter : unaryDaughters[size_t(label)]) {
        const Entry* below = entryAt(from, to, daughter);
        // Daughters settled later were not counted in this entry. Skipping them also ends the
        // recursion, as settled falls with each step down.
        if (!below || below->settled >= here->settled)
            continue;
        if (index < below->listed) {
            node.children.push_back(unrank(daughter, from, to, index));
            return node;
        }
        index -= below->listed;
    }
    for (const Ways& ways : span(from, to).ways) {
        if (rules->motherOf(ways.state) != label || !rules->accepting(ways.state))
            continue;
        if (index < ways.moreListed) {
            unrankMore(ways.state, from, to, index, node.children);
            return node;
        }
        index -= ways.moreListed;
    }
    return node;
}

// Finds the last daughter and where it starts, then splits the index between it and the prefix.
// With 3 prefixes and 4 trees of the last daughter, index 6 is prefix 6 / 4 = 1 and tree 6 % 4 =
// 2.
void LicensedTrees::unrankMore(
    int state, int from, int to, std::uint64_t index, std::vector<TreeNode>& daughters) const
{
    for (int k = from + 1; k < to; ++k) {
        for (const auto& [before, label] : rules->arrivals(state)) {
            const Ways* prefix = waysAt(from, k, before);
            const Entry* last = entryAt(k, to, label);
            if (!prefix || !last || last->listed == 0)
                continue;
            const std::uint64_t ways
                = mulCapped(addCapped(prefix->oneListed, prefix->moreListed), last->listed);
            if (index < ways) {
                unrankPrefix(before, from, k, index / last->listed, daughters);
                daughters.push_back(unrank(label, k, to, index % last->listed));
                return;
            }
            index -= ways;
        }
    }
}

// Numbers the prefixes of one daughter before the longer ones, and passes the rest to unrankMore
// with those taken off.
void LicensedTrees::unrankPrefix(
    int state, int from, int to, std::uint64_t index, std::vector<TreeNode>& daughters) const
{
    const Ways* prefix = waysAt(from, to, state);
    if (index < prefix->oneListed) {
        const int start = rules->startOf(rules->motherOf(state));
        for (const auto& [before, label] : rules->arrivals(state)) {
            // Only a step out of the mother's start state reads a first daughter; other arrivals
            // belong to longer prefixes.
            if (before != start)
                continue;
            const Entry* only = entryAt(from, to, label);
            if (!only)
                continue;
            if (index < only->listed) {
                daughters.push_back(unrank(label, from, to, index));
                return;
            }
            index -= only->listed;
        }
        return;
    }
    unrankMore(state, from, to, index - prefix->oneListed, daughters);
}

int LicensedTrees::leavesUnder(const TreeNode& node) const
{
    if (node.isWord())
        return 1;
    int n = 0;
    for (const TreeNode& child : node.children)
        n += leavesUnder(child);
    return n;
}

bool LicensedTrees::licenses(const TreeNode& tree) const
{
    Index index;
    // The number is ignored, so a tree that goes round a loop is still licensed although indexOf
    // gives none for it.
    return rankOf(tree, 0, words_, true, index);
}

std::optional<std::uint64_t> LicensedTrees::indexOf(const TreeNode& tree) const
{
    Index index;
    if (!rankOf(tree, 0, words_, true, index) || !index.reachable)
        return std::nullopt;
    return index.value;
}

// The inverse of unrank: the same order, counted up to the tree's own
// choices. False as soon as a choice is not the rules'.
bool LicensedTrees::rankOf(const TreeNode& node, int from, int to, bool atRoot, Index& index) const
{
    // An empty stretch is refused before the chart is read; for a clause without words the chart
    // has no spans at all.
    if (node.isWord() || to <= from)
        return false;
    const int label = labelOf(LicensingGrammar::categoryOf(node.label));
    if (label < 0 || (atRoot && label != root))
        return false;
    const Entry* here = entryAt(from, to, label);
    if (!here)
        return false;
    const bool leafHere = to == from + 1 && leafLabels[size_t(from)] == label;
    if (node.children.size() == 1 && node.children.front().isWord()) {
        return leafHere && node.children.front().label == words[size_t(from)];
    }
    // The bare leaf holds number 0 here, so trees through a single daughter start at 1.
    if (leafHere)
        index.add(1);

    if (node.children.size() == 1) {
        const TreeNode& child = node.children.front();
        const int childLabel = labelOf(LicensingGrammar::categoryOf(child.label));
        bool found = false;
        for (int daughter : unaryDaughters[size_t(label)]) {
            const Entry* below = entryAt(from, to, daughter);
            if (!below)
                continue;
            if (daughter == childLabel) {
                found = true;
                // The rules allow this step, but the listing cut the loop here, so the tree gets
                // no number.
                if (below->settled >= here->settled)
                    index.reachable = false;
                break;
            }
            if (below->settled < here->settled)
                index.add(below->listed);
        }
        return found && rankOf(child, from, to, false, index);
    }

    // Two daughters and more: the path through the mother's automaton.
    std::vector<int> ends { from }, path { rules->startOf(label) }, labels;
    for (const TreeNode& child : node.children) {
        // The number of words under each child fixes where the next one starts; the whole is
        // checked against to below.
        ends.push_back(ends.back() + leavesUnder(child));
        const int childLabel = labelOf(LicensingGrammar::categoryOf(child.label));
        labels.push_back(childLabel);
        const int next
            = path.back() < 0 || childLabel < 0 ? -1 : rules->step(path.back(), childLabel);
        if (next < 0)
            return false;
        path.push_back(next);
    }
    if (ends.back() != to || !rules->accepting(path.back()))
        return false;
    for (int daughter : unaryDaughters[size_t(label)]) {
        const Entry* below = entryAt(from, to, daughter);
        if (below && below->settled < here->settled)
            index.add(below->listed);
    }
    // Passes the accepting states of this mother that come before the tree's own, as unrank does
    // when it takes off moreListed.
    for (const Ways& ways : span(from, to).ways) {
        if (ways.state == path.back())
            break;
        if (rules->motherOf(ways.state) == label && rules->accepting(ways.state))
            index.add(ways.moreListed);
    }
    // Daughters 1..r end in state path[r] at ends[r]; from the last back.
    // Each step back gives: the ways before this split and last daughter,
    // then the prefix's number times the last daughter's count.
    Index inner;
    const size_t m = node.children.size();
    // Builds the index as value = (((rank1 ...) * c2 + rank2) ...), so walk
    // forwards, accumulating as unrank decodes backwards.
    for (size_t r = 1; r <= m; ++r) {
        Index sub;
        if (!rankOf(node.children[r - 1], ends[r - 1], ends[r], false, sub))
            return false;
        if (r == 1) {
            // A single daughter read into path[1].
            const int start = path[0];
            // Counts the other first daughters that unrankPrefix would try before this one on the
            // same words.
            for (const auto& [before, daughter] : rules->arrivals(path[1])) {
                if (before != start)
                    continue;
                if (daughter == labels[0])
                    break;
                if (const Entry* only = entryAt(from, ends[1], daughter))
                    inner.add(only->listed);
            }
            inner.add(sub.value);
            inner.reachable = inner.reachable && sub.reachable;
            continue;
        }
        // From a prefix of r - 1 daughters to r daughters.
        if (r - 1 >= 2) {
            // The prefix was "two and more": after its ways of one daughter.
            Index shifted;
            // Longer prefixes are numbered after those of one daughter, so their count goes in
            // front. The state has ways on this stretch because the daughters up to here have
            // passed rankOf.
            shifted.value = waysAt(from, ends[r - 1], path[r - 1])->oneListed;
            shifted.add(inner.value);
            shifted.reachable = inner.reachable;
            inner = shifted;
        }
        Index step;
        // Adds up the earlier splits, and the earlier arrivals at the same split, in the order
        // unrankMore tries them.
        for (int k = from + 1; k < to && k <= ends[r - 1]; ++k) {
            for (const auto& [before, daughter] : rules->arrivals(path[r])) {
                if (k == ends[r - 1] && before == path[r - 1] && daughter == labels[r - 1])
                    goto found;
                const Ways* prefix = waysAt(from, k, before);
                const Entry* last = entryAt(k, ends[r], daughter);
                if (prefix && last)
                    step.add(
                        mulCapped(addCapped(prefix->oneListed, prefix->moreListed), last->listed));
            }
        }
    found:
        const Entry* last = entryAt(ends[r - 1], ends[r], labels[r - 1]);
        if (!last)
            return false;
        // Reverses the division in unrankMore: prefix number 1, 4 trees of the last daughter and
        // tree 2 of those give 1 * 4 + 2 = 6, plus the ways passed in step.
        inner.times(last->listed);
        inner.add(sub.value);
        inner.add(step.value);
        inner.reachable = inner.reachable && sub.reachable && step.reachable;
    }
    index.add(inner.value);
    index.reachable = index.reachable && inner.reachable;
    return true;
}
