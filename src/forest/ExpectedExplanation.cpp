/*
 * Explains how a clause's expected parse stands to the trees the rules allow, and for a parse they
 * refuse works out which rule line to change. explainExpected first has the parser read the rule
 * lines, because both the grammar given to LicensedTrees and the rules that rulesOf collects come
 * out of that parser. A licensed parse needs only its count and number. Otherwise localTrees
 * breaks the parse into mothers over their daughters, and fixFor proposes an edit for each piece
 * the grammar does not allow. lines() then turns the stored result into sentences without
 * consulting the parser again.
 */
#include "forest/ExpectedExplanation.h"

#include "forest/ClauseForest.h"
#include "forest/LicensedTrees.h"
#include "forest/RuleMerge.h"
#include "grammar/ClauseNotation.h"
#include "grammar/ParseResult.h"
#include "grammar/Parser.h"
#include "grammar/Trace.h"

#include <QCoreApplication>

namespace {

// A rule line as the sentences quote it.
QString quoted(const QString& line)
{
    return QStringLiteral("\u201c") + line + QStringLiteral("\u201d");
}

// Walks the tree from the top and collects each mother with its daughters' categories. S over NP
// and VP, with VP over V and NP, gives "S: NP VP" and then "VP: V NP". A category over a single
// word is left out, since it comes from the clause's leaves and not from a rule.
void localTrees(const TreeNode& node, std::vector<std::pair<QString, QStringList>>& into)
{
    if (node.isWord() || (node.children.size() == 1 && node.children.front().isWord()))
        return;
    QStringList daughters;
    for (const TreeNode& child : node.children)
        daughters << LicensingGrammar::categoryOf(child.label);
    std::pair<QString, QStringList> local { LicensingGrammar::categoryOf(node.label), daughters };
    // A piece that occurs twice is kept once, so the user gets one sentence for it; the search
    // keeps the order of first meeting.
    if (std::find(into.begin(), into.end(), local) == into.end())
        into.push_back(local);
    for (const TreeNode& child : node.children)
        localTrees(child, into);
}

// The rules of `mother` the parser read, with their lines.
std::vector<std::pair<int, const PSR*>> rulesOf(const Parser& parser, const QString& mother)
{
    std::vector<std::pair<int, const PSR*>> rules;
    const auto add = [&](const PSR& rule) {
        if (LicensingGrammar::categoryOf(rule.PSRType) == mother)
            rules.emplace_back(parser.lineOf(&rule), &rule);
    };
    for (const auto& entry : parser.PSRWithHead)
        add(*entry.second);
    for (const auto& rule : parser.conjPSRs)
        add(*rule);
    // Sorted by line, whichever of the two containers a rule came from, because fixFor keeps the
    // first of equally cheap rules.
    std::sort(rules.begin(), rules.end());
    return rules;
}

LocalTreeFix fixFor(const Parser& parser, const QStringList& ruleLines, bool rtl,
    const QString& mother, const QStringList& daughters)
{
    LocalTreeFix fix;
    fix.mother = mother;
    fix.daughters = daughters;
    int fewest = -1;
    for (const auto& [line, rule] : rulesOf(parser, mother)) {
        std::vector<RuleSlot> slots = slotsOf(*rule);
        const int edits = mergeInto(slots, daughters, false);
        const QStringList patterns = patternsOf(slots);
        if (headOf(mother, patterns).isEmpty() || (fewest >= 0 && edits >= fewest))
            continue;
        fewest = edits;
        fix.line = line;
        // QStringList::value gives an empty string for a line outside the list, where an index
        // operator would not be allowed.
        fix.before = ruleLines.value(line).trimmed();
        fix.after = ruleLine(mother, patterns, rtl);
    }
    if (fewest >= 0)
        return fix;
    // A new rule is offered only for a mother that has none. fix.line then stays -1, which lines()
    // reads as "add" instead of "change".
    const QStringList patterns = patternsOf(slotsOf(daughters, false));
    if (rulesOf(parser, mother).empty() && !headOf(mother, patterns).isEmpty()) {
        fix.after = ruleLine(mother, patterns, rtl);
        return fix;
    }
    fix.problem = rulesOf(parser, mother).empty()
        ? QCoreApplication::translate(
            "ExpectedExplanation", "a rule of these daughters has no head the rule reading can use")
        : QCoreApplication::translate(
            "ExpectedExplanation", "no change of its rule keeps a head the rule reading can use");
    return fix;
}

} // namespace

ExpectedExplanation explainExpected(Parser& parser, const QStringList& ruleLines, bool rtl,
    const QString& bracketedClause, const QString& expectedParse)
{
    ExpectedExplanation explanation;
    if (expectedParse.trimmed().isEmpty())
        return explanation;
    const std::optional<TreeNode> read = parseTreeOf(expectedParse);
    if (!read)
        return explanation;
    explanation.readable = true;
    const TreeNode& expected = *read;

    {
        // Parsing an empty text is done for the rules alone. The block ends the silence as soon as
        // they are read.
        trace::Silence silence;
        parser.parse(ruleLines, QString(), rtl);
    }
    const LicensedTrees trees(
        LicensingGrammar::fromParser(parser), leavesOfClause(bracketedClause, rtl), expected.label);
    explanation.count = trees.count();
    explanation.licensed = trees.licenses(expected);
    explanation.index = trees.indexOf(expected);
    if (explanation.licensed)
        return explanation;

    std::vector<std::pair<QString, QStringList>> locals;
    localTrees(expected, locals);
    for (const auto& [mother, daughters] : locals) {
        if (!trees.grammar().allows(mother, daughters))
            explanation.fixes.push_back(fixFor(parser, ruleLines, rtl, mother, daughters));
    }
    return explanation;
}

QStringList ExpectedExplanation::lines() const
{
    if (!readable)
        return {};
    if (licensed) {
        if (count == TreeCount(1))
            return { QCoreApplication::translate(
                "ExpectedExplanation", "The expected parse is the one tree the rules allow.") };
        // A licensed tree can lack a number, when it goes round a loop of single daughters or its
        // number outgrows 64 bits; it is then just "one" of them. Index 1 is shown as "tree 2".
        const QString number = index
            ? QCoreApplication::translate("ExpectedExplanation", "tree %1").arg(*index + 1)
            : QCoreApplication::translate("ExpectedExplanation", "one");
        return { QCoreApplication::translate(
            "ExpectedExplanation", "The expected parse is %1 of the %2 trees the rules allow.")
                     .arg(number, count.toString()) };
    }
    QStringList lines;
    for (const LocalTreeFix& fix : fixes) {
        const QString local = fix.mother
            + QCoreApplication::translate("ExpectedExplanation", " over ")
            + fix.daughters.join(QLatin1Char(' '));
        // Tested before the line number, because a fix with only a problem to report also has line
        // -1.
        if (fix.after.isEmpty())
            lines << QCoreApplication::translate("ExpectedExplanation", "No rule allows %1: %2.")
                         .arg(local, fix.problem);
        else if (fix.line < 0)
            lines << QCoreApplication::translate(
                "ExpectedExplanation", "No rule builds %1: add %2 to allow %3.")
                         .arg(fix.mother, quoted(fix.after), local);
        else
            lines << QCoreApplication::translate(
                "ExpectedExplanation", "No rule allows %1: line %2, %3: make it %4 to allow %5.")
                         .arg(local)
                         .arg(fix.line + 1)
                         .arg(quoted(fix.before), quoted(fix.after),
                             fix.daughters.join(QLatin1Char(' ')));
    }
    // Reached when each local tree passed allows() by itself, so there is no fix to show although
    // the whole is not licensed.
    if (lines.isEmpty())
        lines << QCoreApplication::translate("ExpectedExplanation",
            "The rules allow each part of the expected parse, but not over the clause's "
            "words and categories as they stand.");
    return lines;
}
