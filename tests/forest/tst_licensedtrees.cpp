/*
 * Checks LicensedTrees, which counts, numbers and lists the trees that phrase structure rules
 * allow over a clause, and explainExpected, which tells how an expected tree stands to those
 * rules. Clauses are short "category:word" strings, turned by helpers into leaves for
 * LicensedTrees or into the bracketed notation given to Parser. The tests compare counts with
 * known numbers, go from index to tree and back, look for the parser's own tree among the licensed
 * ones, and apply suggested rule changes to see that the expected tree is then allowed.
 */
#include "forest/ExpectedExplanation.h"
#include "forest/LicensedTrees.h"
#include "grammar/ParseResult.h"
#include "grammar/Parser.h"
#include "grammar/Trace.h"

#include <QSet>
#include <QtTest>

namespace {

// "Det:the N:dog" as the clause's categories over its words.
std::vector<LicensedTrees::Leaf> leavesOf(const QString& clause)
{
    std::vector<LicensedTrees::Leaf> leaves;
    for (const QString& item : clause.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The first colon splits the item, so "N[pl]:buses" gives "N[pl]" and "buses". Without a
        // colon the index is -1, and left(-1) and mid(0) both return the whole item.
        const int colon = item.indexOf(QLatin1Char(':'));
        leaves.push_back({ item.left(colon), item.mid(colon + 1) });
    }
    return leaves;
}

// Writes a word bare and wraps other nodes in brackets, as in "(NP (Det the) (N dog))". Labels and
// nesting both show, which the check for distinct trees in counts() relies on.
QString bracketed(const TreeNode& node)
{
    if (node.isWord())
        return node.label;
    QString text = QLatin1Char('(') + node.label;
    for (const TreeNode& child : node.children)
        text += QLatin1Char(' ') + bracketed(child);
    return text + QLatin1Char(')');
}

// The clause in the program's own notation, "(Det(the))(N(dog))".
QString storedClause(const QString& clause)
{
    QString text;
    for (const auto& leaf : leavesOf(clause))
        text += QStringLiteral("(%1(%2))").arg(leaf.category, leaf.word);
    return text;
}

// The tree the program's passes build over the clause, when they end in one.
std::optional<TreeNode> programTree(const QStringList& rules, const QString& clause)
{
    Parser parser;
    trace::Silence silence;
    const ParseResult result
        = parser.parse(rules, clausePaneTextFor(storedClause(clause), false), false);
    if (result.pieces != 1)
        return std::nullopt;
    TreeTextOptions options;
    options.notation = TreeNotation::Parse;
    ClauseTreeRead read = readClauseTree(result.bracketedParse, options);
    if (read.error.isError() || read.tree.pieces.size() != 1)
        return std::nullopt;
    return read.tree.pieces.front();
}

// (PP)* stands under both NP and VP, so a PP after the object can hang from either, which makes
// the ambiguity counted below. Det is optional, so "N:we" is an NP by itself.
const QStringList attachment {
    QStringLiteral("S <- NP VP"),
    QStringLiteral("NP <- (Det) N (PP)*"),
    QStringLiteral("VP <- V NP (PP)*"),
    QStringLiteral("PP <- P NP"),
};

} // namespace

class TestLicensedTrees : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void counts_data();
    void counts();
    void programsTreeAmongThem_data();
    void programsTreeAmongThem();
    void bigCountsAreExact();
    void explainsTheExpectedTree_data();
    void explainsTheExpectedTree();
};

void TestLicensedTrees::counts_data()
{
    QTest::addColumn<QStringList>("rules");
    QTest::addColumn<QString>("clause");
    QTest::addColumn<QString>("root");
    // Text, because the count may be "infinitely many" or too large for 64 bits. The cycle column
    // is empty unless the count is infinite.
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("cycle");

    QTest::newRow("unambiguous") << attachment << "N:we V:saw Det:the N:dog"
                                 << "S"
                                 << "1" << QString();
    QTest::newRow("one PP: on the verb or the noun")
        << attachment << "N:we V:saw Det:the N:man P:with N:glasses"
        << "S"
        << "2" << QString();
    // With "in parks" on the verb, "with dogs" can go on the verb or on "parks", but not on "man",
    // as branches may not cross: 2 trees. With "in parks" on "man", it can go on the verb, "man"
    // or "parks": 3 more, 5 in all.
    QTest::newRow("two PPs: five ways")
        << attachment << "N:we V:saw Det:the N:man P:in N:parks P:with N:dogs"
        << "S"
        << "5" << QString();
    QTest::newRow("no tree over all the words") << attachment << "N:we V:saw P:with"
                                                << "S"
                                                << "0" << QString();
    QTest::newRow("root no rule builds") << attachment << "N:we V:saw N:it"
                                         << "CP"
                                         << "0" << QString();
    QTest::newRow("coordination, two bracketings")
        << QStringList { "NP <- NP C NP", "NP <- (Det) N" } << "N:cats C:and N:dogs C:or N:mice"
        << "NP"
        << "2" << QString();
    // Both adjectives can fill (Adj)*, or the first can fill it and the second (Adj). The
    // daughters are Adj Adj N either way, so the two matches must count as one tree.
    QTest::newRow("optional then repeated of one category: one tree")
        << QStringList { "NP <- (Adj)* (Adj) N" } << "Adj:big Adj:red N:bus"
        << "NP"
        << "1" << QString();
    QTest::newRow("alternatives") << QStringList { "NP <- (Det|Poss) N" } << "Poss:my N:bus"
                                  << "NP"
                                  << "1" << QString();
    QTest::newRow("features not told apart")
        << QStringList { "NP <- (Det[+def]) N[@pl]" } << "Det:the N[pl]:buses"
        << "NP"
        << "1" << QString();
    // A over B can go under another B and A without adding a word, so the trees over "x" have no
    // end. The cycle is written starting and ending at the same category.
    QTest::newRow("single-daughter rules in a loop") << QStringList { "A <- B", "B <- A" } << "B:x"
                                                     << "A"
                                                     << "infinitely many"
                                                     << "A <- B <- A";
    QTest::newRow("a loop below the root")
        << QStringList { "S <- Z A", "A <- B", "B <- A" } << "Z:z B:x"
        << "S"
        << "infinitely many"
        << "A <- B <- A";
    // A and B loop above NP, but a tree rooted in NP only goes down to N. The loop must neither
    // make the count infinite nor be reported.
    QTest::newRow("a loop the root's trees never reach")
        << QStringList { "NP <- N", "A <- NP", "B <- A", "A <- B" } << "N:x"
        << "NP"
        << "1" << QString();
}

// Every row: the exact count, and a listing that gives that many distinct
// trees, each licensed and found again at its own number.
void TestLicensedTrees::counts()
{
    QFETCH(QStringList, rules);
    QFETCH(QString, clause);
    QFETCH(QString, root);
    QFETCH(QString, count);
    QFETCH(QString, cycle);

    const LicensedTrees trees(
        LicensingGrammar::fromRuleLines(rules, false), leavesOf(clause), root);
    QCOMPARE(trees.count().toString(), count);
    QCOMPARE(trees.cycle(), cycle);

    // A finite count must be listable in full, which suits the small counts in these rows. For an
    // infinite one the test asks only that some trees can be listed.
    const std::uint64_t listable = trees.listable();
    if (!trees.count().isInfinite())
        QCOMPARE(listable, trees.count().capped());
    else
        QVERIFY(listable > 0);
    QSet<QString> seen;
    for (std::uint64_t i = 0; i < listable; ++i) {
        const TreeNode tree = trees.tree(i);
        const QString text = bracketed(tree);
        QVERIFY2(!seen.contains(text), qPrintable(text));
        seen.insert(text);
        QVERIFY2(trees.licenses(tree), qPrintable(text));
        QCOMPARE(trees.indexOf(tree), std::optional<std::uint64_t>(i));
    }
}

void TestLicensedTrees::programsTreeAmongThem_data()
{
    QTest::addColumn<QStringList>("rules");
    QTest::addColumn<QString>("clause");
    QTest::addColumn<bool>("among");

    QTest::newRow("attachment ambiguity")
        << attachment << "N:we V:saw Det:the N:man P:with N:glasses" << true;
    // The head projects its phrase without the NP its rule requires.
    QTest::newRow("a required daughter missing")
        << QStringList { "S <- NP VP", "VP <- V (PP)", "PP <- P NP", "NP <- N" }
        << "N:she V:went P:into" << false;
}

void TestLicensedTrees::programsTreeAmongThem()
{
    QFETCH(QStringList, rules);
    QFETCH(QString, clause);
    QFETCH(bool, among);

    const std::optional<TreeNode> own = programTree(rules, clause);
    QVERIFY(own);
    // The root is the label of the parser's own tree, so a refusal comes from the structure below
    // it and not from a different root.
    const LicensedTrees trees(
        LicensingGrammar::fromRuleLines(rules, false), leavesOf(clause), own->label);
    QCOMPARE(trees.licenses(*own), among);
    const std::optional<std::uint64_t> at = trees.indexOf(*own);
    QCOMPARE(bool(at), among);
    if (at)
        QCOMPARE(bracketed(trees.tree(*at)), bracketed(*own));
}

// Forty PPs after the object: the Catalan number, past 64 bits.
void TestLicensedTrees::bigCountsAreExact()
{
    QString clause = QStringLiteral("N:we V:saw Det:the N:man");
    // The loop adds 39 PPs. One PP gives 2 trees and two give 5, the second and third Catalan
    // numbers, so 39 give the fortieth.
    for (int i = 0; i < 39; ++i)
        clause += QStringLiteral(" P:in N:n%1").arg(i);
    const LicensedTrees trees(
        LicensingGrammar::fromRuleLines(attachment, false), leavesOf(clause), QStringLiteral("S"));
    QCOMPARE(trees.count().toString(), QStringLiteral("2622127042276492108820"));
    // The count is about 2.6 * 10^21 and the 64-bit maximum about 1.8 * 10^19, so capped() must
    // stay at the maximum.
    QCOMPARE(trees.count().capped(), UINT64_MAX);
    // The last tree a listing reaches is licensed, and numbered as listed.
    const TreeNode last = trees.tree(trees.listable() - 1);
    QVERIFY(trees.licenses(last));
    QCOMPARE(trees.indexOf(last), std::optional<std::uint64_t>(trees.listable() - 1));
}

void TestLicensedTrees::explainsTheExpectedTree_data()
{
    QTest::addColumn<QStringList>("rules");
    QTest::addColumn<QString>("expected"); // the clause is its words over their categories
    QTest::addColumn<QStringList>("lines");

    const QStringList gave { "S <- NP VP", "NP <- N", "VP <- (NP) V" };
    QTest::newRow("a daughter the rule lacks")
        << gave << "(S(NP(N(we)))(VP(NP(N(him)))(NP(N(it)))(V(gave))))"
        << QStringList { u8"No rule allows VP over NP NP V: line 3, \u201cVP <- (NP) V\u201d: make "
                         u8"it \u201cVP <- (NP) (NP) V\u201d to allow NP NP V." };
    QTest::newRow("a required daughter the tree leaves out")
        << QStringList { "S <- NP VP", "NP <- N", "VP <- V (PP)", "PP <- P NP" }
        << "(S(NP(N(she)))(VP(V(went))(PP(P(in)))))"
        << QStringList { u8"No rule allows PP over P: line 4, \u201cPP <- P NP\u201d: make it "
                         u8"\u201cPP <- P (NP)\u201d to allow P." };
    // Det becomes optional before N and is added as optional after it, so the old order and the
    // new one both fit.
    QTest::newRow("daughters in another order")
        << QStringList { "S <- NP VP", "NP <- Det N", "VP <- V" }
        << "(S(NP(N(dogs))(Det(these)))(VP(V(bark))))"
        << QStringList { u8"No rule allows NP over N Det: line 2, \u201cNP <- Det N\u201d: make "
                         u8"it \u201cNP <- (Det) N (Det)\u201d to allow N Det." };
    // Two local trees fail here, and each gets its own line. AdvP has no rule to change, so its
    // line proposes a new one and gives no line number.
    QTest::newRow("a mother no rule builds")
        << QStringList { "S <- NP VP", "NP <- N", "VP <- V" }
        << "(S(NP(N(dogs)))(VP(V(ran))(AdvP(Adv(away)))))"
        << QStringList { u8"No rule allows VP over V AdvP: line 3, \u201cVP <- V\u201d: make it "
                         u8"\u201cVP <- V (AdvP)\u201d to allow V AdvP.",
               u8"No rule builds AdvP: add \u201cAdvP <- Adv\u201d to allow AdvP over Adv." };
    QTest::newRow("one of the trees the rules allow")
        << attachment
        << "(S(NP(N(we)))(VP(V(saw))(NP(Det(the))(N(man)))(PP(P(with))(NP(N(glasses))))))"
        << QStringList { "The expected parse is tree 2 of the 2 trees the rules allow." };
}

// The smallest change each row names is checked by making it: the rules
// then allow the expected tree.
void TestLicensedTrees::explainsTheExpectedTree()
{
    QFETCH(QStringList, rules);
    QFETCH(QString, expected);
    QFETCH(QStringList, lines);

    TreeTextOptions options;
    options.notation = TreeNotation::Parse;
    const TreeNode tree = readClauseTree(expected, options).tree.pieces.front();
    QString clause;
    // Takes the clause from the expected tree itself, so their words can't differ. A node whose
    // one child is a word adds "(N(we))"; other nodes pass the search on to their children, left
    // to right.
    std::function<void(const TreeNode&)> leaves = [&](const TreeNode& node) {
        if (node.children.size() == 1 && node.children.front().isWord())
            clause += QStringLiteral("(%1(%2))").arg(node.label, node.children.front().label);
        else
            for (const TreeNode& child : node.children)
                leaves(child);
    };
    leaves(tree);

    Parser parser;
    const ExpectedExplanation explanation = explainExpected(parser, rules, false, clause, expected);
    QCOMPARE(explanation.lines(), lines);

    QStringList changed = rules;
    // A fix with a line replaces the rule at that index, counted from 0, though the messages count
    // from 1. New rules go at the end, so the indexes of the others don't shift.
    for (const LocalTreeFix& fix : explanation.fixes) {
        if (fix.line >= 0)
            changed[fix.line] = fix.after;
        else
            changed << fix.after;
    }
    QVERIFY(explainExpected(parser, changed, false, clause, expected).licensed);
}

QTEST_GUILESS_MAIN(TestLicensedTrees)
#include "tst_licensedtrees.moc"
