/*
 * Counts the trees a grammar allows for a clause and finds the parser's own tree among them.
 * tallyTrees works from a grammar and a parse it is given, while clauseForest runs the parser
 * first and takes both from it. Both get their leaves from leavesOfClause and their root category
 * from the parser's tree where there is one. summary() puts the outcome into a sentence.
 */
#include "forest/ClauseForest.h"

#include "grammar/ClauseNotation.h"
#include "grammar/ParseResult.h"
#include "grammar/Parser.h"
#include "grammar/Trace.h"

std::optional<TreeNode> parseTreeOf(const QString& text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    TreeTextOptions options;
    options.notation = TreeNotation::Parse;
    ClauseTreeRead read = readClauseTree(text, options);
    // A parse in several pieces has no single root to compare, so it counts as no tree, just like
    // one that cannot be read.
    if (read.error.isError() || read.tree.pieces.size() != 1)
        return std::nullopt;
    return std::move(read.tree.pieces.front());
}

std::vector<LicensedTrees::Leaf> leavesOfClause(const QString& bracketedClause, bool rtl)
{
    std::vector<LicensedTrees::Leaf> leaves;
    // Goes through the same pane text that clauseForest hands to the parser, so leaves and parse
    // start from the same words.
    const QString clause = fromTabbedText(clausePaneTextFor(bracketedClause, rtl));
    if (!clause.isEmpty()) {
        for (const ClauseItem& item : readClauseItems(clause))
            leaves.push_back({ item.category, item.word });
    }
    return leaves;
}

TreeTally tallyTrees(const std::shared_ptr<const LicensingGrammar>& grammar,
    const QString& bracketedClause, bool rtl, const QString& parse, int mostWords)
{
    TreeTally tally;
    const std::vector<LicensedTrees::Leaf> leaves = leavesOfClause(bracketedClause, rtl);
    // A clause of exactly mostWords is still counted. A longer one returns before the trees are
    // built, with counted not set.
    if (int(leaves.size()) > mostWords)
        return tally;
    const std::optional<TreeNode> own = parseTreeOf(parse);
    // The root must match the parse's own, or that parse could not be among the trees; S stands in
    // when there is no parse.
    const LicensedTrees trees(
        grammar, leaves, own ? LicensingGrammar::categoryOf(own->label) : QStringLiteral("S"));
    tally.counted = true;
    tally.count = trees.count();
    if (own) {
        tally.ownAmong = trees.licenses(*own);
        tally.ownIndex = trees.indexOf(*own);
    }
    return tally;
}

ClauseForest clauseForest(Parser& parser, const QStringList& ruleLines, bool rtl,
    const QString& bracketedClause, const QString& expectedParse)
{
    ClauseForest forest;
    const QString pane = clausePaneTextFor(bracketedClause, rtl);
    // Lives until the function returns, so it spans the counting as well as the parse.
    trace::Silence silence;
    // Has to come before fromParser below: this call gives the parser the rule lines the grammar
    // is then taken from.
    const ParseResult result = parser.parse(ruleLines, pane, rtl);

    const std::vector<LicensedTrees::Leaf> leaves = leavesOfClause(bracketedClause, rtl);
    // A parse in pieces, or one that ran into a limit, is not taken as the rules' own tree;
    // ownComplete then stays false.
    if (result.pieces == 1 && result.limit == Parser::Limit::None)
        forest.own = parseTreeOf(result.bracketedParse);
    forest.ownComplete = bool(forest.own);
    // The root comes from the parser's own tree, else from the expected parse, else it is S. The
    // expected parse lends only its category and is never compared with the trees.
    if (forest.own)
        forest.root = LicensingGrammar::categoryOf(forest.own->label);
    else if (const std::optional<TreeNode> expected = parseTreeOf(expectedParse))
        forest.root = LicensingGrammar::categoryOf(expected->label);
    else
        forest.root = QStringLiteral("S");

    forest.trees = std::make_unique<LicensedTrees>(
        LicensingGrammar::fromParser(parser), leaves, forest.root);
    if (forest.own) {
        forest.ownAmong = forest.trees->licenses(*forest.own);
        forest.ownIndex = forest.trees->indexOf(*forest.own);
    }
    return forest;
}

QString ClauseForest::summary() const
{
    // Needs trees to be set, as clauseForest leaves it.
    const TreeCount& count = trees->count();
    QString text;
    if (count.isZero())
        text = QStringLiteral("no tree the rules allow under %1").arg(root);
    else if (count == TreeCount(1))
        text = QStringLiteral("1 tree the rules allow");
    else if (count.isInfinite())
        text = QStringLiteral("infinitely many trees the rules allow (%1 loops)")
                   .arg(trees->cycle());
    else
        text = count.toString() + QStringLiteral(" trees the rules allow");
    // The tests run from the weakest result to the strongest, and each relies on those before it:
    // a tree that is not whole cannot be among the others, and one that is not among them has no
    // number.
    if (!ownComplete)
        return text + QStringLiteral("; the rules' parse is not one tree");
    if (!ownAmong)
        return text + QStringLiteral("; the rules' parse is not among them");
    if (ownIndex && count == TreeCount(1))
        return text + QStringLiteral("; it is the rules' parse");
    // The index counts from 0 and the text from 1, so index 4 reads as tree 5. Without an index
    // the last line says only that the parse is among them.
    if (ownIndex)
        return text + QStringLiteral("; the rules' parse is tree ")
            + QString::number(*ownIndex + 1);
    return text + QStringLiteral("; the rules' parse is among them");
}
