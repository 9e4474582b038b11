/*
 * Turns the expected parses into proposed rule changes and measures what those changes achieve.
 * The local trees are gathered per mother and compared with the grammar of the current rules;
 * where one is not allowed, the mother's trees are merged into a single rule line. A second pass
 * settles which of these candidates may have their head, and the accepted ones are worked into a
 * copy of the rule lines. The clauses are then parsed with the old rules, with each change alone
 * and with all changes together, which gives the counts that the report prints.
 */
#include "workbench/RuleSuggestions.h"

#include "forest/ClauseForest.h"
#include "forest/LicensedTrees.h"
#include "forest/RuleMerge.h"
#include "grammar/ClauseNotation.h"
#include "grammar/PSR.h"
#include "grammar/ParseResult.h"
#include "grammar/Parser.h"
#include "grammar/Trace.h"
#include "workbench/ClauseCheck.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <map>
#include <optional>

namespace {

// The category that marks a conjunction. Trees and rules with it are handled apart from the others
// throughout, so a mother can get one change of each kind.
const QString conjunction = QStringLiteral("C");

bool isCategoryOverWord(const TreeNode& node)
{
    return node.children.size() == 1 && node.children.front().isWord();
}

// The local trees of one mother, each with the clauses it stands in.
struct Productions {
    QString mother;
    // Runs parallel to clauses: entry p of both belongs to the same local tree, and a Candidate
    // refers to trees by this p.
    std::vector<QStringList> daughters;
    std::vector<QVector<int>> clauses;

    // Relies on clauses being fed in ascending order, so comparing with the last number is enough
    // to keep each clause once: a tree that occurs twice in clause 3 is still listed as {3}.
    void add(const QStringList& these, int clause)
    {
        auto at = std::find(daughters.begin(), daughters.end(), these);
        if (at == daughters.end()) {
            daughters.push_back(these);
            clauses.push_back({ clause });
        } else if (clauses[size_t(at - daughters.begin())].back() != clause) {
            clauses[size_t(at - daughters.begin())].push_back(clause);
        }
    }
};

// Walks the tree from the top and records each phrase's daughters by category. A word, or a
// category over its word, has no local tree to record and ends the descent.
void collect(const TreeNode& node, int clause, std::vector<Productions>& all)
{
    if (node.isWord() || isCategoryOverWord(node))
        return;
    QStringList daughters;
    for (const TreeNode& child : node.children) {
        if (child.isWord())
            return; // a word beside phrases: not a local tree of categories
        daughters << LicensingGrammar::categoryOf(child.label);
    }
    const QString mother = LicensingGrammar::categoryOf(node.label);
    auto at = std::find_if(
        all.begin(), all.end(), [&](const Productions& p) { return p.mother == mother; });
    if (at == all.end()) {
        all.push_back({ mother, {}, {} });
        // push_back may have moved the vector's storage, so the iterator is taken anew.
        at = all.end() - 1;
    }
    // Has to come before the recursion, which can grow the vector and leave this iterator
    // dangling.
    at->add(daughters, clause);
    for (const TreeNode& child : node.children)
        collect(child, clause, all);
}

struct CurrentRule {
    QString mother;
    QString head;
    int line = -1;
    bool conjunction() const { return head == ::conjunction; }
};

// Copies what is needed out of the parser's rules, those found by head as well as the conjunction
// rules. The order by line matters to suggestRules, which replaces the first rule it meets for a
// mother and removes the later ones.
std::vector<CurrentRule> currentRules(const Parser& parser)
{
    std::vector<CurrentRule> rules;
    const auto add = [&](const PSR& rule) {
        rules.push_back(
            { LicensingGrammar::categoryOf(rule.PSRType), rule.headText(), parser.lineOf(&rule) });
    };
    for (const auto& entry : parser.PSRWithHead)
        add(*entry.second);
    for (const auto& rule : parser.conjPSRs)
        add(*rule);
    std::sort(rules.begin(), rules.end(),
        [](const CurrentRule& a, const CurrentRule& b) { return a.line < b.line; });
    return rules;
}

// A change before its head is known to be free.
struct Candidate {
    // Its line numbers refer to the rule lines as passed in, before any change is applied.
    RuleChange change;
    QString head;
    std::vector<size_t> productions; // of the mother's group
};

QStringList applied(const QStringList& ruleLines, const QVector<RuleChange>& changes)
{
    QStringList lines = ruleLines;
    QSet<int> removed;
    QStringList added;
    for (const RuleChange& change : changes) {
        if (change.line >= 0)
            lines[change.line] = change.after;
        else
            added << change.after;
        for (int line : change.removedLines)
            removed.insert(line);
    }
    QStringList result;
    for (int i = 0; i < lines.size(); ++i) {
        if (!removed.contains(i))
            result << lines.at(i);
    }
    // New rules before any blank lines the text ends with.
    int end = result.size();
    while (end > 0 && result.at(end - 1).trimmed().isEmpty())
        --end;
    for (int i = 0; i < added.size(); ++i)
        result.insert(end + i, added.at(i));
    return result;
}

QString clauseList(const QVector<int>& clauses)
{
    QStringList numbers;
    // At most eight numbers are written, counted from 1: clauses 0 to 9 become "1, 2, 3, 4, 5, 6,
    // 7, 8 and 2 more".
    for (int i = 0; i < clauses.size() && i < 8; ++i)
        numbers << QString::number(clauses.at(i) + 1);
    QString text = numbers.join(QStringLiteral(", "));
    if (clauses.size() > 8)
        text += QStringLiteral(" and %1 more").arg(clauses.size() - 8);
    return text;
}

} // namespace

RuleSuggestions suggestRules(
    const QStringList& ruleLines, bool rtl, const QStringList& clauses, const QStringList& expected)
{
    RuleSuggestions result;
    std::vector<Productions> all;
    std::vector<std::optional<TreeNode>> trees(size_t(clauses.size()));
    for (int i = 0; i < clauses.size(); ++i) {
        // value() gives an empty text when the expected list is shorter than the clauses. An entry
        // left without a tree is skipped in all the counts below.
        trees[size_t(i)] = parseTreeOf(expected.value(i));
        if (!trees[size_t(i)])
            continue;
        ++result.expectedTrees;
        collect(*trees[size_t(i)], i, all);
    }

    Parser parser;
    {
        trace::Silence silence;
        // An empty clause will do, because only the rules are wanted from this parse.
        parser.parse(ruleLines, QString(), rtl);
    }
    // The grammar and the rule list are taken now, since matching() below uses the same parser
    // with other rule lines.
    const LicensingGrammar now = LicensingGrammar::fromParser(parser);
    const std::vector<CurrentRule> rules = currentRules(parser);

    std::vector<Candidate> candidates;
    for (const Productions& mother : all) {
        for (const bool conj : { false, true }) {
            std::vector<size_t> group;
            bool needed = false;
            for (size_t p = 0; p < mother.daughters.size(); ++p) {
                if (mother.daughters[p].contains(conjunction) != conj)
                    continue;
                group.push_back(p);
                // One tree that is not allowed is enough, but the whole group is merged, including
                // trees the rules allow already. The new line replaces the old one and is built
                // from these trees alone, so leaving the allowed ones out would lose them.
                needed = needed || !now.allows(mother.mother, mother.daughters[p]);
            }
            if (!needed)
                continue;
            // Merged, or without the trees where the mother is its own
            // daughter when only they keep a head from being found.
            std::vector<size_t> kept = group;
            QStringList patterns;
            QString head;
            for (int attempt = 0; attempt < 2 && head.isEmpty(); ++attempt) {
                if (attempt == 1) {
                    kept.erase(
                        std::remove_if(kept.begin(), kept.end(),
                            [&](size_t p) { return mother.daughters[p].contains(mother.mother); }),
                        kept.end());
                    // With nothing left there is no rule to build, and with nothing taken out the
                    // second merge would equal the first.
                    if (kept.empty() || kept.size() == group.size())
                        break;
                }
                std::vector<RuleSlot> slots;
                for (size_t p : kept) {
                    // The first tree lays out the slots and the later ones are fitted into them,
                    // so D N followed by D Adj N ends with Adj as an optional slot.
                    if (slots.empty())
                        slots = slotsOf(mother.daughters[p], true);
                    else
                        mergeInto(slots, mother.daughters[p], true);
                }
                patterns = patternsOf(slots);
                head = headOf(mother.mother, patterns);
            }
            // No head on either attempt: emptying the list makes the loop below report every tree
            // of the group.
            if (head.isEmpty())
                kept.clear();
            for (size_t p : group) {
                if (std::find(kept.begin(), kept.end(), p) != kept.end())
                    continue;
                const bool ownDaughter = mother.daughters[p].contains(mother.mother);
                // The reason depends on how the tree fell out. If other trees were kept, this one
                // was dropped for having its mother as a daughter: with VP over V NP and VP over
                // VP PP, the second is reported when only the first yields a head. Otherwise the
                // merged rule that was tried last is quoted.
                result.unwritable.push_back({ mother.mother, mother.daughters[p], mother.clauses[p],
                    ownDaughter && !kept.empty()
                        ? QStringLiteral("with %1 among its own daughters the rule has no head "
                                         "the rule reading can use")
                              .arg(mother.mother)
                        : QStringLiteral("the rule reading finds no head in %1")
                              .arg(ruleLine(mother.mother, patterns, rtl)) });
            }
            // Once the trees with their own mother are out, the rest may already be allowed, and
            // then the current rules stay as they are.
            const bool keptAllowed = std::all_of(kept.begin(), kept.end(),
                [&](size_t p) { return now.allows(mother.mother, mother.daughters[p]); });
            if (kept.empty() || keptAllowed)
                continue;
            Candidate candidate;
            candidate.change.mother = mother.mother;
            candidate.change.after = ruleLine(mother.mother, patterns, rtl);
            candidate.head = head;
            candidate.productions = kept;
            for (const CurrentRule& rule : rules) {
                if (rule.mother != mother.mother || rule.conjunction() != conj)
                    continue;
                if (candidate.change.line < 0) {
                    candidate.change.line = rule.line;
                    candidate.change.before = ruleLines.value(rule.line);
                } else {
                    candidate.change.removedLines << rule.line;
                }
            }
            candidates.push_back(std::move(candidate));
        }
    }

    // One rule per head: the rules left as they are keep theirs.
    QHash<QString, QString> heads; // head -> the mother of its rule
    // Gathered from all candidates before any head is reserved, so that a candidate may reuse the
    // head of the very rule it replaces.
    QSet<int> changedLines;
    for (const Candidate& c : candidates) {
        if (c.change.line >= 0)
            changedLines.insert(c.change.line);
        for (int line : c.change.removedLines)
            changedLines.insert(line);
    }
    for (const CurrentRule& rule : rules) {
        // Conjunction rules reserve nothing, since they all have the same head and may stand under
        // several mothers.
        if (!changedLines.contains(rule.line) && !rule.conjunction())
            heads.insert(rule.head, rule.mother);
    }
    // First come, first served, in the order the mothers were met in the expected parses. A later
    // candidate with the same head is turned into unwritable entries, one for each of its trees.
    for (Candidate& c : candidates) {
        if (c.head != conjunction && heads.contains(c.head)) {
            // Always found, because each candidate was made from an entry of this list.
            const Productions& mother = *std::find_if(all.begin(), all.end(),
                [&](const Productions& p) { return p.mother == c.change.mother; });
            for (size_t p : c.productions)
                result.unwritable.push_back({ mother.mother, mother.daughters[p], mother.clauses[p],
                    QStringLiteral("its head %1 already heads the rule of %2; the rules keep one "
                                   "rule per head")
                        .arg(c.head, heads.value(c.head)) });
            continue;
        }
        heads.insert(c.head, c.change.mother);
        result.changes << c.change;
    }
    result.ruleLines = applied(ruleLines, result.changes);

    // What each change does alone, and all of them together.
    const auto matching = [&](const QStringList& lines, int clause) {
        // Parses the clause afresh with the given lines, so each call costs a full check. It is
        // called only for clauses that have an expected tree.
        return isGood(checkClause(parser, lines, rtl, clauses.at(clause)), expected.at(clause));
    };
    std::vector<bool> before(size_t(clauses.size()), false);
    for (int i = 0; i < clauses.size(); ++i) {
        if (!trees[size_t(i)])
            continue;
        before[size_t(i)] = matching(ruleLines, i);
        result.reproducedBefore += before[size_t(i)];
    }
    // Each change is tried on the original rules without the others. A clause that needs two
    // changes together is therefore listed under neither, though it can still count as reproduced
    // at the end. Clauses that matched before are not credited to a change.
    for (RuleChange& change : result.changes) {
        const QStringList alone = applied(ruleLines, { change });
        for (int i = 0; i < clauses.size(); ++i) {
            if (trees[size_t(i)] && !before[size_t(i)] && matching(alone, i))
                change.clausesMatching << i;
        }
    }
    Parser suggested;
    {
        trace::Silence silence;
        suggested.parse(result.ruleLines, QString(), rtl);
    }
    const LicensingGrammar grammar = LicensingGrammar::fromParser(suggested);
    for (int i = 0; i < clauses.size(); ++i) {
        if (!trees[size_t(i)])
            continue;
        // Two separate measures: reproduced asks whether the parser's own result matches the
        // expected parse, licensed whether the grammar allows the expected tree at all, whichever
        // parse the parser gives.
        result.reproduced += matching(result.ruleLines, i);
        const TreeNode& tree = *trees[size_t(i)];
        result.licensed += LicensedTrees(grammar, leavesOfClause(clauses.at(i), rtl), tree.label)
                               .licenses(tree);
    }
    return result;
}

QString RuleSuggestions::report() const
{
    QString text;
    if (changes.isEmpty())
        text += QStringLiteral("The rules already allow every local tree of the expected parses "
                               "that the notation can write.\n");
    for (const RuleChange& change : changes) {
        // Both rule texts go into one arg() call, so a percent sign with a digit in the first is
        // not taken as the place for the second.
        if (change.line >= 0)
            text += QStringLiteral("line %1: %2\n   now: %3\n")
                        .arg(change.line + 1)
                        .arg(change.before.trimmed(), change.after);
        else
            text += QStringLiteral("new: %1\n").arg(change.after);
        for (int line : change.removedLines)
            text += QStringLiteral("   merged into it, line %1 goes\n").arg(line + 1);
        text += change.clausesMatching.isEmpty()
            ? QStringLiteral("   makes no clause match on its own\n")
            : QStringLiteral("   makes clause%1 %2 match\n")
                  .arg(change.clausesMatching.size() == 1 ? QString() : QStringLiteral("s"),
                      clauseList(change.clausesMatching));
    }
    if (!unwritable.isEmpty())
        text += QStringLiteral("Trees no rule is suggested for:\n");
    for (const UnwritableTrees& trees : unwritable) {
        QStringList daughters = trees.daughters;
        text += QStringLiteral("   %1 over %2 (clause%3 %4): %5\n")
                    .arg(trees.mother, daughters.join(QLatin1Char(' ')),
                        trees.clauses.size() == 1 ? QString() : QStringLiteral("s"),
                        clauseList(trees.clauses), trees.reason);
    }
    text += QStringLiteral("With the suggested rules %1 of %2 expected trees are allowed, and the "
                           "program's parser gives %3 of them (now %4).\n")
                .arg(licensed)
                .arg(expectedTrees)
                .arg(reproduced)
                .arg(reproducedBefore);
    return text;
}
