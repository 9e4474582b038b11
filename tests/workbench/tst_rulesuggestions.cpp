/*
 * Checks the rule changes suggested from a set of expected parses, with one table row for each
 * case. The clauses are not written out but drawn from the parses by clauseOf, and suggestRules
 * gets both lists, which belong together by position. Its changes are turned into readable lines
 * and compared with the row, as are the trees it can write no rule for and the number of trees
 * allowed. The suggested rules then go through a real Parser, which must read them without an
 * error.
 */
#include "workbench/RuleSuggestions.h"

#include "grammar/ParseResult.h"
#include "grammar/Parser.h"
#include "grammar/Trace.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

// The clause an expected parse stands over: each word under its category.
QString clauseOf(const QString& parse)
{
    QString clause;
    // Neither capture may contain a bracket, so only a category directly over a word matches. From
    // "(S(NP(N(dogs)))(VP(V(bark))))" come "(N(dogs))" and "(V(bark))". Being static, the pattern
    // is compiled once.
    static const QRegularExpression leaf(QStringLiteral("\\(([^()]+)\\(([^()]+)\\)\\)"));
    auto it = leaf.globalMatch(parse);
    while (it.hasNext()) {
        const auto m = it.next();
        // Both texts go into one arg call, so a percent sign followed by a digit in a label is not
        // taken for a place to fill.
        clause += QStringLiteral("(%1(%2))").arg(m.captured(1), m.captured(2));
    }
    return clause;
}

QStringList changeLines(const RuleSuggestions& s)
{
    QStringList lines;
    // A line of 0 or more is the index of a changed rule, shown counted from 1. A negative one
    // stands for a new rule, which has no text before.
    for (const RuleChange& change : s.changes)
        lines << (change.line >= 0 ? QStringLiteral("line %1: %2 => %3")
                                         .arg(change.line + 1)
                                         .arg(change.before, change.after)
                                   : QStringLiteral("new: ") + change.after);
    return lines;
}

} // namespace

class TestRuleSuggestions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void suggests_data();
    void suggests();
};

void TestRuleSuggestions::suggests_data()
{
    QTest::addColumn<QStringList>("rules");
    QTest::addColumn<QStringList>("parses");
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QStringList>("unwritable"); // "mother over daughters: reason" starts
    QTest::addColumn<int>("licensed");

    const QStringList base { "S <- NP VP", "NP <- N", "VP <- V" };
    // The only VP has an NP after its verb, so NP is added as a required daughter.
    QTest::newRow("a daughter the rule lacks")
        << base << QStringList { "(S(NP(N(dogs)))(VP(V(chase))(NP(N(cats)))))" }
        << QStringList { "line 3: VP <- V => VP <- V NP" } << QStringList() << 1;
    // N is in all four trees and stays required. Det is missing from one, which makes it optional,
    // and Adj occurs zero, one and two times, which gives (Adj)*.
    QTest::newRow("optional and repeated daughters from several trees")
        << base
        << QStringList { "(S(NP(Det(the))(N(dogs)))(VP(V(bark))))", "(S(NP(N(dogs)))(VP(V(bark))))",
               "(S(NP(Det(the))(Adj(big))(N(dogs)))(VP(V(bark))))",
               "(S(NP(Det(the))(Adj(big))(Adj(old))(N(dogs)))(VP(V(bark))))" }
        << QStringList { "line 2: NP <- N => NP <- (Det) (Adj)* N" } << QStringList() << 4;
    // NP and PP each follow the verb in one tree and never occur together, so they share a
    // required place. PP had no rule and gets one.
    QTest::newRow("two daughters in one place become alternatives")
        << base
        << QStringList { "(S(NP(N(dogs)))(VP(V(see))(NP(N(cats)))))",
               "(S(NP(N(dogs)))(VP(V(go))(PP(P(home)))))" }
        << QStringList { "line 3: VP <- V => VP <- V NP|PP", "new: PP <- P" } << QStringList() << 2;
    // Both adverb phrases stand in the only VP seen: the first becomes required and the repetition
    // is written as (AdvP)* after it.
    QTest::newRow("a required daughter that repeats")
        << QStringList { "S <- NP VP", "NP <- N", "VP <- V" }
        << QStringList { "(S(NP(N(dogs)))(VP(V(ran))(AdvP(Adv(fast)))(AdvP(Adv(far)))))" }
        << QStringList { "line 3: VP <- V => VP <- V AdvP (AdvP)*", "new: AdvP <- Adv" }
        << QStringList() << 1;
    // NP stands over "NP PP" once and over N elsewhere. One rule covers both: an optional NP, then
    // PP or N in the last place.
    QTest::newRow("a mother its own daughter")
        << base << QStringList { "(S(NP(NP(N(dogs)))(PP(P(in))(NP(N(parks)))))(VP(V(bark))))" }
        << QStringList { "line 2: NP <- N => NP <- (NP) PP|N", "new: PP <- P NP" } << QStringList()
        << 1;
    // The shape of a treebank's noun phrases: one required daughter whose
    // category varies, so that the rule reading still finds its head.
    QTest::newRow("categories in one place, from the right")
        << QStringList { "S <- NP VP", "VP <- V" }
        << QStringList { "(S(NP(DT(the))(NN(dog)))(VP(V(barks))))",
               "(S(NP(NNP(Rex)))(VP(V(barks))))", "(S(NP(PRP(he)))(VP(V(barks))))" }
        << QStringList { "new: NP <- (DT) NN|NNP|PRP" } << QStringList() << 3;
    // S is still changed to take NOM, but NOM itself gets no rule because N already heads NP.
    // Without that rule the tree is not allowed, hence 0.
    QTest::newRow("a head another rule has")
        << base << QStringList { "(S(NOM(N(dogs)))(VP(V(bark))))" }
        << QStringList { "line 1: S <- NP VP => S <- NOM VP" }
        << QStringList { "NOM over N: its head N already heads the rule of NP" } << 0;
    // The tree counts as allowed even though no rule had to change.
    QTest::newRow("nothing to change") << base << QStringList { "(S(NP(N(dogs)))(VP(V(bark))))" }
                                       << QStringList() << QStringList() << 1;
}

// Each row: the changes, the trees no rule can be written for, and how
// many expected trees the suggested rules allow; the suggested rules read
// without an error, and every change the parser is then run with.
void TestRuleSuggestions::suggests()
{
    QFETCH(QStringList, rules);
    QFETCH(QStringList, parses);
    QFETCH(QStringList, changes);
    QFETCH(QStringList, unwritable);
    QFETCH(int, licensed);

    QStringList clauses;
    // The order of the parses is kept, so that clause and parse at the same index belong together.
    for (const QString& parse : parses)
        clauses << clauseOf(parse);
    const RuleSuggestions s = suggestRules(rules, false, clauses, parses);
    QCOMPARE(changeLines(s), changes);
    // The sizes have to agree before the loop uses the same index in both lists.
    QCOMPARE(s.unwritable.size(), unwritable.size());
    for (int i = 0; i < unwritable.size(); ++i) {
        const UnwritableTrees& u = s.unwritable.at(i);
        const QString told = u.mother + QStringLiteral(" over ") + u.daughters.join(' ')
            + QStringLiteral(": ") + u.reason;
        // Only the start is compared, so a reason may say more than the table holds. The full text
        // is printed when it does not fit.
        QVERIFY2(told.startsWith(unwritable.at(i)), qPrintable(told));
    }
    // Trees that no rule can be written for count among the expected ones too; only licensed
    // leaves them out.
    QCOMPARE(s.expectedTrees, parses.size());
    QCOMPARE(s.licensed, licensed);

    Parser parser;
    trace::Silence silence;
    // The clause is empty because only the reading of the rules matters here.
    const ParseResult read = parser.parse(s.ruleLines, QString(), false);
    QCOMPARE(read.ruleErrors, QStringList());
    QVERIFY(s.report().contains(QStringLiteral("expected trees are allowed")));
}

// Nothing here needs a font or a window, so a plain core application is enough.
QTEST_GUILESS_MAIN(TestRuleSuggestions)
#include "tst_rulesuggestions.moc"
