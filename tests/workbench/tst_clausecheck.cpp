// One clause checked: each status on a small fixture language, the counts,
// and the first constituent in which a parse and its expected parse part.

#include "grammar/Parser.h"
#include "grammar/Trace.h"
#include "workbench/ClauseCheck.h"
#include "workbench/ParseDifference.h"

#include <QtTest>

namespace {

const QString english = QStringLiteral("NP <- (Det) N\nVP <- V (NP)\nS <- NP VP");

} // namespace

Q_DECLARE_METATYPE(ClauseStatus)
Q_DECLARE_METATYPE(ParseDifference::Kind)

class TestClauseCheck : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void statuses_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<bool>("rtl");
        QTest::addColumn<QString>("clause");
        QTest::addColumn<ClauseStatus>("status");
        QTest::addColumn<int>("pieces");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("parse");

        QTest::newRow("complete") << english << false << "(Det(the)) (N(dog)) (V(barks))"
                                  << ClauseStatus::Complete << 1 << "complete"
                                  << "the dog barks"
                                  << "(S(NP(Det(the))(N(dog)))(VP(V(barks))))";
        QTest::newRow("in pieces") << english << false << "(N(dog)) (P(in)) (N(park))"
                                   << ClauseStatus::Pieces << 3 << "in 3 pieces"
                                   << "dog in park"
                                   << "(NP(N(dog)))(P(in))(NP(N(park)))";
        QTest::newRow("one word without a rule is complete")
            << english << false << "(P(in))" << ClauseStatus::Complete << 1 << "complete"
            << "in"
            << "(P(in))";
        // Two rules that wrap each other: the thirtieth level stops the parse.
        QTest::newRow("level limit") << "B <- A\nA <- B" << false << "(A(a))"
                                     << ClauseStatus::LevelLimit << 1 << "level limit reached"
                                     << "a" << QString();
        // The same two rules at the end of 51 words: every level they add
        // costs a scan of the 50 words before, and the steps run out first.
        QTest::newRow("step limit")
            << "B <- A\nA <- B" << false << QString("(X(x)) ").repeated(50) + "(A(a))"
            << ClauseStatus::StepLimit << 51 << "step limit reached" << QString() << QString();
        QTest::newRow("a rule line in error")
            << "NP <- (Det) N\nVP <-\nS <- NP VP" << false << "(Det(the)) (N(dog)) (V(barks))"
            << ClauseStatus::RulesInError << 2 << "rules in error"
            << "the dog barks"
            << "(NP(Det(the))(N(dog)))(V(barks))";
        QTest::newRow("a rule without a head")
            << "NP <- (Det) NP\nVP <- V" << false << "(V(runs))" << ClauseStatus::RulesInError << 1
            << "rules in error"
            << "runs"
            << "(VP(V(runs)))";
        QTest::newRow("no words") << english << false << "" << ClauseStatus::NoWords << 1
                                  << "no words"
                                  << ""
                                  << "(())";
        // Right to left: the mother is the last piece; read left to right
        // the same line has no arrow where one must be.
        QTest::newRow("right to left") << "N (Det) -> NP" << true << "(Det(al)) (N(kitab))"
                                       << ClauseStatus::Complete << 1 << "complete"
                                       << "al kitab"
                                       << "(NP(Det(al))(N(kitab)))";
        QTest::newRow("right-to-left rules read left to right")
            << "N (Det) -> NP" << false << "(Det(al)) (N(kitab))" << ClauseStatus::RulesInError << 2
            << "rules in error"
            << "al kitab"
            << "(Det(al))(N(kitab))";
    }

    void statuses()
    {
        QFETCH(QString, rules);
        QFETCH(bool, rtl);
        QFETCH(QString, clause);
        QFETCH(ClauseStatus, status);
        QFETCH(int, pieces);
        QFETCH(QString, text);
        QFETCH(QString, words);
        QFETCH(QString, parse);

        trace::Capture capture;
        Parser parser;
        const ClauseCheck check = checkClause(parser, rules.split('\n'), rtl, clause);
        QCOMPARE(check.status, status);
        QCOMPARE(statusText(check), text);
        if (status != ClauseStatus::LevelLimit)
            QCOMPARE(check.pieces, pieces);
        if (!words.isNull()) {
            QCOMPARE(check.words, words);
            // What a parse typed by hand is held to.
            QCOMPARE(clauseWords(clause, rtl).join(' '), words);
        }
        if (!parse.isNull())
            QCOMPARE(check.parse, parse);
        // Checking a clause never reaches the log.
        QCOMPARE(capture.text(), QString());
    }

    void goodness()
    {
        ClauseCheck complete;
        complete.status = ClauseStatus::Complete;
        complete.parse = QStringLiteral("(S(N(x))(V(y)))");
        ClauseCheck pieces;
        pieces.status = ClauseStatus::Pieces;
        pieces.parse = QStringLiteral("(N(x))(V(y))");
        QVERIFY(isGood(complete, QString()));
        QVERIFY(!isGood(pieces, QString()));
        // An expected parse decides alone, whatever the status.
        QVERIFY(!isGood(complete, pieces.parse));
        QVERIFY(isGood(pieces, pieces.parse));
    }

    void counts()
    {
        auto check = [](ClauseStatus status, const QString& parse) {
            ClauseCheck c;
            c.status = status;
            c.parse = parse;
            return c;
        };
        StatusCounts c;
        QCOMPARE(statusCountsText(c), QString("0 complete"));
        QCOMPARE(expectationCountsText(c), QString());
        for (int i = 0; i < 38; ++i)
            c.add(check(ClauseStatus::Complete, "(S)"), QString());
        c.add(check(ClauseStatus::Pieces, "(A)(B)"), QString());
        c.add(check(ClauseStatus::Pieces, "(A)(B)"), QString());
        QCOMPARE(statusCountsText(c), QString("38 complete, 2 in pieces"));

        c.add(check(ClauseStatus::StepLimit, "(A)"), "(A)");
        c.add(check(ClauseStatus::LevelLimit, "(A)"), "(B)");
        c.add(check(ClauseStatus::RulesInError, "(A)"), "(B)");
        c.add(check(ClauseStatus::NoWords, "(())"), QString());
        QCOMPARE(statusCountsText(c),
            QString("38 complete, 2 in pieces, 1 step limit reached, 1 level limit reached, "
                    "1 rules in error, 1 without words"));
        QCOMPARE(expectationCountsText(c), QString("expected parses: 1 match, 2 differ"));
    }

    void firstDifference_data()
    {
        QTest::addColumn<QString>("parse");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<ParseDifference::Kind>("kind");
        QTest::addColumn<QString>("text");

        const QString sentence = "(S(NP(Det(the))(N(dog)))(VP(V(barks))))";
        QTest::newRow("the same parse") << sentence << sentence << ParseDifference::None << "";
        QTest::newRow("another label over the same words")
            << sentence << "(S(NP[def](Det(the))(N(dog)))(VP(V(barks))))" << ParseDifference::Label
            << "NP over \"the dog\" (words 1-2) where NP[def] was expected";
        QTest::newRow("a category differs")
            << sentence << "(S(NP(Det(the))(N(dog)))(VP(N(barks))))" << ParseDifference::Label
            << "V over \"barks\" (word 3) where N was expected";
        QTest::newRow("the top phrase is missing")
            << "(NP(Det(the))(N(dog)))(VP(V(barks)))" << sentence << ParseDifference::OnlyExpected
            << "S over \"the dog barks\" (words 1-3) is expected but not in the parse";
        QTest::newRow("a phrase not expected")
            << sentence << "(NP(Det(the))(N(dog)))(VP(V(barks)))" << ParseDifference::OnlyInParse
            << "S over \"the dog barks\" (words 1-3) is in the parse but not expected";
        // The earlier difference in reading order wins over a later one.
        QTest::newRow("attached low, expected high")
            << "(S(NP(N(I)))(VP(V(saw))(NP(N(man))(PP(P(with))(NP(N(glasses)))))))"
            << "(S(NP(N(I)))(VP(V(saw))(NP(N(man)))(PP(P(with))(NP(N(glasses))))))"
            << ParseDifference::OnlyInParse
            << "NP over \"man with glasses\" (words 3-5) is in the parse but not expected";
        QTest::newRow("attached high, expected low")
            << "(S(NP(N(I)))(VP(V(saw))(NP(N(man)))(PP(P(with))(NP(N(glasses))))))"
            << "(S(NP(N(I)))(VP(V(saw))(NP(N(man))(PP(P(with))(NP(N(glasses)))))))"
            << ParseDifference::OnlyExpected
            << "NP over \"man with glasses\" (words 3-5) is expected but not in the parse";
        QTest::newRow("one more phrase over the same words")
            << "(NP(NP(N(dog))))"
            << "(NP(N(dog)))" << ParseDifference::Label
            << "NP over \"dog\" (word 1) where N was expected";
        QTest::newRow("a word differs") << "(N(dog))(V(runs))"
                                        << "(N(dog))(V(ran))" << ParseDifference::Words
                                        << "word 2 is \"runs\", the expected parse has \"ran\"";
        QTest::newRow("a word less")
            << "(N(dog))"
            << "(N(dog))(V(runs))" << ParseDifference::Words
            << "the parse ends before word 2 \"runs\" of the expected parse";
        QTest::newRow("a word more") << "(N(dog))(V(runs))"
                                     << "(N(dog))" << ParseDifference::Words
                                     << "word 2 \"runs\" is not in the expected parse";
        QTest::newRow("words with blanks") << "(NP(big dog))"
                                           << "(N(big dog))" << ParseDifference::Label
                                           << "NP over \"big dog\" (word 1) where N was expected";
        QTest::newRow("an expected parse cut short")
            << sentence << "(S(NP(Det(the))(N(dog)))" << ParseDifference::Unreadable
            << "the expected parse cannot be read as a parse";
        QTest::newRow("text between brackets")
            << sentence << "x(S(N(dog)))" << ParseDifference::Unreadable
            << "the expected parse cannot be read as a parse";
    }

    void firstDifference()
    {
        QFETCH(QString, parse);
        QFETCH(QString, expected);
        QFETCH(ParseDifference::Kind, kind);
        QFETCH(QString, text);
        const ParseDifference d = ::firstDifference(parse, expected);
        QCOMPARE(d.kind, kind);
        QCOMPARE(describe(d), text);
    }

    void readingOrder()
    {
        const ReadParse read = readBracketedParse("(S(NP(NP(N(dog))))(VP(V(barks))))");
        QVERIFY(read.ok);
        QCOMPARE(read.words, QStringList({ "dog", "barks" }));
        QStringList seen;
        for (const Constituent& c : read.constituents)
            seen
                << QStringLiteral("%1:%2-%3/%4").arg(c.label).arg(c.first).arg(c.last).arg(c.chain);
        QCOMPARE(seen,
            QStringList({ "S:1-2/0", "NP:1-1/0", "NP:1-1/1", "N:1-1/2", "VP:2-2/0", "V:2-2/1" }));
    }
};

QTEST_MAIN(TestClauseCheck)
#include "tst_clausecheck.moc"
