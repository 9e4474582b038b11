/*
 * Checks how one pattern of a rule is read, which labels it accepts and what label or features a
 * match yields, first on Pattern and PatternAlternative alone and then in whole rebuilds. A
 * Pattern takes off the optional and repeated marks and splits the rest at each bar; each
 * alternative is then compared and turned into labels by itself. The inRules rows tie these parts
 * together, since only there do features reach the mother node. When a rule about marks or
 * features changes, the direct tables and the rebuild rows have to be changed together.
 */
#include "RebuildResult.h"

#include "grammar/Pattern.h"
#include "grammar/Trace.h"

#include <QtTest>

class TestPatterns : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the tests and gives the trace a sink that drops its text.
    void initTestCase()
    {
        trace::setSink([](const QString&) {});
    }

    // The marks are read from the outside in: one closing star, then the parentheses. What is left
    // is lookingFor, and the alternatives are cut from it.
    void marks_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("optional");
        QTest::addColumn<bool>("repeated");
        QTest::addColumn<QString>("lookingFor");
        QTest::addColumn<QStringList>("alternatives");
        QTest::newRow("required") << "X" << false << false << "X" << QStringList { "X" };
        QTest::newRow("optional") << "(X)" << true << false << "X" << QStringList { "X" };
        QTest::newRow("optional repeated") << "(X)*" << true << true << "X" << QStringList { "X" };
        QTest::newRow("required repeated") << "X*" << false << true << "X" << QStringList { "X" };
        // The pattern ends in a parenthesis, so its star is not a repeat mark but stays as part of
        // the label to look for.
        QTest::newRow("star inside") << "(X*)" << true << false << "X*" << QStringList { "X*" };
        // Only one star is taken off, so the other belongs to the label.
        QTest::newRow("two stars") << "X**" << false << true << "X*" << QStringList { "X*" };
        // A closing parenthesis is removed even without an opening one, but it is the opening one
        // that makes a pattern optional; compare "opening only" and "closing only" below.
        QTest::newRow("lone closing") << "X)" << false << false << "X" << QStringList { "X" };
        QTest::newRow("alternatives")
            << "(A|B)*" << true << true << "A|B" << QStringList { "A", "B" };
        // The split does not look at brackets, which leaves the halves "N[a" and "b]".
        QTest::newRow("bar inside features")
            << "N[a|b]" << false << false << "N[a|b]" << QStringList { "N[a", "b]" };
        QTest::newRow("empty optional") << "()" << true << false << "" << QStringList { "" };
        QTest::newRow("opening only") << "(" << true << false << "" << QStringList { "" };
        QTest::newRow("closing only") << ")" << false << false << "" << QStringList { "" };
        QTest::newRow("star only") << "*" << false << true << "" << QStringList { "" };
        // A bar with nothing round it gives two empty alternatives, while an empty pattern still
        // gives one, so the list is not empty in these rows.
        QTest::newRow("bar only") << "|" << false << false << "|" << QStringList { "", "" };
        QTest::newRow("empty") << "" << false << false << "" << QStringList { "" };
    }
    void marks()
    {
        QFETCH(QString, pattern);
        QFETCH(bool, optional);
        QFETCH(bool, repeated);
        QFETCH(QString, lookingFor);
        QFETCH(QStringList, alternatives);
        const Pattern p(pattern);
        QCOMPARE(p.optional, optional);
        QCOMPARE(p.repeated, repeated);
        QCOMPARE(p.lookingFor, lookingFor);
        // Gathers the texts into one list so that a single comparison covers both their number and
        // their order.
        QStringList alts;
        for (const auto& alt : p.alternatives)
            alts << alt.text;
        QCOMPARE(alts, alternatives);
    }

    // Crosses five alternatives with three labels; the rows of the table follow alts and its
    // columns follow labels, so the three lists must be changed together.
    void comparison_data()
    {
        QTest::addColumn<QString>("alternative");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("match");
        const QStringList alts { "N", "N[pl]", "N[+pl]", "N[@pl]", "@N" };
        const QStringList labels { "N", "N[pl]", "N[sg]" };
        // N[pl] accepts a label without features or with the same ones. N[+pl] accepts only the
        // bare N, as it is to add the feature, and N[@pl] only a label that already has it. @N
        // behaves like N.
        const QList<QList<bool>> table {
            { true, false, false },
            { true, true, false },
            { true, false, false },
            { false, true, false },
            { true, false, false },
        };
        for (int a = 0; a < alts.size(); ++a) {
            for (int l = 0; l < labels.size(); ++l) {
                // The row name is built from both texts, so a failure names the pair that went
                // wrong.
                QTest::addRow("%s with %s", qPrintable(alts[a]), qPrintable(labels[l]))
                    << alts[a] << labels[l] << table[a][l];
            }
        }
        // A pattern without features does not match a label that has them.
        QTest::newRow("NP with NP[pl]") << "NP"
                                        << "NP[pl]" << false;
        // Features are compared as text, not as a set, so their order counts.
        QTest::newRow("features differ in order") << "N[a,b]"
                                                  << "N[b,a]" << false;
        QTest::newRow("empty with empty") << ""
                                          << "" << true;
    }
    void comparison()
    {
        QFETCH(QString, alternative);
        QFETCH(QString, label);
        QFETCH(bool, match);
        QCOMPARE(PatternAlternative(alternative).matches(label), match);
    }

    // The columns are the results of five methods for one alternative. headLabel and headFeatures
    // hold headReplacement() and addedFeatures(), which give the features without outer brackets;
    // appendedFeatures() gives them with brackets.
    void outcomes_data()
    {
        QTest::addColumn<QString>("alternative");
        QTest::addColumn<QString>("headLabel");
        QTest::addColumn<QString>("headFeatures");
        QTest::addColumn<QString>("forwardLabel");
        QTest::addColumn<QString>("backwardLabel");
        QTest::addColumn<QString>("appended");
        QTest::newRow("N") << "N"
                           << "N"
                           << ""
                           << "N"
                           << "N"
                           << "";
        QTest::newRow("N[pl]") << "N[pl]"
                               << "N[pl]"
                               << ""
                               << "N[pl]"
                               << "N[pl]"
                               << "";
        QTest::newRow("N[+pl]") << "N[+pl]"
                                << "N"
                                << "pl"
                                << "N[pl]"
                                << "N[pl]"
                                << "[pl]";
        // Only headReplacement() drops the @; the forward and backward labels keep it.
        QTest::newRow("N[@pl]") << "N[@pl]"
                                << "N[pl]"
                                << ""
                                << "N[@pl]"
                                << "N[@pl]"
                                << "";
        QTest::newRow("@N") << "@N"
                            << "N"
                            << ""
                            << "@N"
                            << "@N"
                            << "";
        QTest::newRow("two added") << "N[+pl,def]"
                                   << "N"
                                   << "pl,def"
                                   << "N[pl,def]"
                                   << "N[pl,def]"
                                   << "[pl,def]";
        // addedFeatures() runs from the first "[+" to the last bracket, so the inner "][+" stays
        // in it, while appendedFeatures() gives both groups with their plus signs removed.
        QTest::newRow("two groups") << "N[+a][+b]"
                                    << "N"
                                    << "a][+b"
                                    << "N[a][b]"
                                    << "N[a][b]"
                                    << "[a][b]";
        // The one row in which the forward and backward labels differ: forwards any plus is
        // removed, backwards only one that follows a bracket.
        QTest::newRow("plus without bracket") << "A+B"
                                              << "A+B"
                                              << ""
                                              << "AB"
                                              << "A+B"
                                              << "";
        // A missing closing bracket is not supplied: the labels and the appended features end as
        // the pattern does.
        QTest::newRow("unclosed") << "N[+pl"
                                  << "N"
                                  << "pl"
                                  << "N[pl"
                                  << "N[pl"
                                  << "[pl";
    }
    void outcomes()
    {
        QFETCH(QString, alternative);
        QFETCH(QString, headLabel);
        QFETCH(QString, headFeatures);
        QFETCH(QString, forwardLabel);
        QFETCH(QString, backwardLabel);
        QFETCH(QString, appended);
        const PatternAlternative alt(alternative);
        QCOMPARE(alt.headReplacement(), headLabel);
        QCOMPARE(alt.addedFeatures(), headFeatures);
        QCOMPARE(alt.forwardLabel(), forwardLabel);
        QCOMPARE(alt.backwardLabel(), backwardLabel);
        QCOMPARE(alt.appendedFeatures(), appended);
    }

    // The same patterns at work in whole rebuilds.
    void inRules_data()
    {
        QTest::addColumn<QStringList>("rules");
        QTest::addColumn<QString>("categories");
        QTest::addColumn<QString>("parsed");
        QTest::newRow("(X*) accepts X*") << QStringList { "YP <- Y (X*)" } << "Y X*"
                                         << "(YP(Y(y))(X*(x*)))";
        // Two X's are given so that reading the star as a repeat mark would show: both would then
        // be taken into the YP.
        QTest::newRow("(X*) refuses X") << QStringList { "YP <- Y (X*)" } << "Y X X"
                                        << "(YP(Y(y)))(X(x))(X(x))";
        QTest::newRow("X) is required X") << QStringList { "YP <- Y X)" } << "Y X"
                                          << "(YP(Y(y))(X(x)))";
        QTest::newRow("X) fails without X") << QStringList { "YP <- Y X)" } << "Y Z"
                                            << "(Y(y))(Z(z))";
        // The matched constituent takes the fuller label of the pattern, while its word stays n.
        QTest::newRow("N[pl] relabels N") << QStringList { "DP <- D N[pl]" } << "D N"
                                          << "(DP(D(d))(N[pl](n)))";
        QTest::newRow("N[pl] refuses N[sg]") << QStringList { "DP <- D N[pl]" } << "D N[sg]"
                                             << "(D(d))(N[sg](n[sg]))";
        // The added feature goes to the mother, giving DP[pl], and the matched N keeps its plain
        // label.
        QTest::newRow("N[+pl] adds") << QStringList { "DP <- D N[+pl]" } << "D N"
                                     << "(DP[pl](D(d))(N(n)))";
        QTest::newRow("N[+pl] refuses N[pl]") << QStringList { "DP <- D N[+pl]" } << "D N[pl]"
                                              << "(D(d))(N[pl](n[pl]))";
        QTest::newRow("N[@pl] accepts N[pl]") << QStringList { "DP <- D N[@pl]" } << "D N[pl]"
                                              << "(DP(D(d))(N[pl](n[pl])))";
        QTest::newRow("N[@pl] refuses N") << QStringList { "DP <- D N[@pl]" } << "D N"
                                          << "(D(d))(N(n))";
        QTest::newRow("second alternative in head pass") << QStringList { "XP <- X A|B" } << "X B"
                                                         << "(XP(X(x))(B(b)))";
        // The category is "b]" because that is the second half left by splitting N[a|b] at its
        // bar.
        QTest::newRow("N[a|b] splits inside brackets") << QStringList { "DP <- D N[a|b]" } << "D b]"
                                                       << "(DP(D(d))(b](b])))";
        // The text "a][+b" from addedFeatures() is put into one pair of brackets here, hence
        // DP[a][+b] with the second plus still in it.
        QTest::newRow("two feature groups") << QStringList { "DP <- D N[+a][+b]" } << "D N"
                                            << "(DP[a][+b](D(d))(N(n)))";
        // Matches before the head come first, then those after it, and their features are joined
        // in one pair of brackets.
        QTest::newRow("features in match order")
            << QStringList { "NP <- (Det[+def]) N (Pl[+pl])" } << "Det N Pl"
            << "(NP[def,pl](Det(det))(N(n))(Pl(pl)))";
        // Before the head the search runs backwards, so Adj is matched before Det and big precedes
        // def, although the children keep the order of the clause.
        QTest::newRow("features before head nearest first")
            << QStringList { "NP <- (Det[+def]) (Adj[+big]) N" } << "Det Adj N"
            << "(NP[big,def](Det(det))(Adj(adj))(N(n)))";
        // Each match of a repeated pattern adds its feature again, and duplicates are kept.
        QTest::newRow("repeated adds per match") << QStringList { "NP <- N (A[+a])*" } << "N A A"
                                                 << "(NP[a,a](N(n))(A(a))(A(a)))";
        QTest::newRow("at dropped") << QStringList { "DP <- D @N" } << "D N"
                                    << "(DP(D(d))(N(n)))";
        // The head is looked up by its whole label, so N[pl] does not set off the rule for N.
        QTest::newRow("label with features finds no rule") << QStringList { "NP <- N" } << "N[pl]"
                                                           << "(N[pl](n[pl]))";
    }
    void inRules()
    {
        QFETCH(QStringList, rules);
        QFETCH(QString, categories);
        QFETCH(QString, parsed);
        Parser parser;
        // No words are given, so the expected trees hold the categories in lower case, features
        // and marks included.
        const ParseResult result = rebuild(parser, rules, categories);
        QCOMPARE(result.bracketedParse, parsed);
        // An unbuilt clause is an ordinary result, so the rows that expect a refusal must not
        // produce a message either.
        QVERIFY(result.statusMessages().isEmpty());
    }
};

// No application object is created for these tests. The moc output is included below because the
// Q_OBJECT class is defined in this source and not in a header.
QTEST_APPLESS_MAIN(TestPatterns)
#include "tst_patterns.moc"
