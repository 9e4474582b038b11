// One clause checked: each status on a small fixture language, the counts,
// a complete parse's phrase that lacks a daughter its rule requires, the
// first constituent in which a parse and its expected parse part, and the
// steps that built it.

#include "grammar/Parser.h"
#include "grammar/StepRecorder.h"
#include "grammar/Trace.h"
#include "workbench/ClauseCheck.h"
#include "workbench/DifferenceSteps.h"
#include "workbench/ParseDifference.h"

#include <QtTest>

namespace {

// Parentheses mark a daughter that may be absent, and a rule's line number counts from 1. There is
// no rule for P here, so a preposition stays as it stands in the clause, which the rows "in
// pieces" and "one word without a rule" rely on.
const QString english = QStringLiteral("NP <- (Det) N\nVP <- V (NP)\nS <- NP VP");
// A preposition's phrase on its fourth line, and the verb's with two
// optional daughters.
const QString withPP = QStringLiteral("NP <- (Det) N\nVP <- V (NP) (PP)\nS <- NP VP\nPP <- P NP");

} // namespace

// QTest keeps row values in QVariant, so addColumn and QFETCH accept these two enums only once
// they are declared as metatypes, at global scope and ahead of the class that uses them.
Q_DECLARE_METATYPE(ClauseStatus)
Q_DECLARE_METATYPE(ParseDifference::Kind)

class TestClauseCheck : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void statuses_data()
    {
        // Columns go by name and type: every row streams its values in this order, and the QFETCH
        // lines in statuses() must repeat both. A null QString in "words" or "parse" means that
        // the row does not check that value.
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
        // The P belongs to no phrase and separates the two nouns, each of which still projects its
        // own NP: NP, P, NP gives 3 pieces.
        QTest::newRow("in pieces") << english << false << "(N(dog)) (P(in)) (N(park))"
                                   << ClauseStatus::Pieces << 3 << "in 3 pieces"
                                   << "dog in park"
                                   << "(NP(N(dog)))(P(in))(NP(N(park)))";
        // Complete means that one piece is left, not that the piece is an S.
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
        // An empty clause still yields one piece, the empty brackets, so the count alone would
        // make it look complete. It has a status of its own for that reason.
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
        // With the direction wrong no rule is usable, so the parse is the clause's two words
        // unchanged.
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

        // Stands before the parser and the check, so the comparison with an empty text at the end
        // covers both.
        trace::Capture capture;
        Parser parser;
        // Splitting at line breaks makes list index i the rule of line i + 1, the number that the
        // messages quote.
        const ClauseCheck check = checkClause(parser, rules.split('\n'), rtl, clause);
        QCOMPARE(check.status, status);
        QCOMPARE(statusText(check), text);
        // The level limit row carries a count only to fill its column; it is not held to it.
        if (status != ClauseStatus::LevelLimit)
            QCOMPARE(check.pieces, pieces);
        if (!words.isNull()) {
            QCOMPARE(check.words, words);
            // What a parse typed by hand is held to.
            QCOMPARE(clauseWords(clause, rtl).join(' '), words);
        }
        // Both limit rows leave the parse null, since it depends on where the limit cut the work
        // off.
        if (!parse.isNull())
            QCOMPARE(check.parse, parse);
        // Checking a clause never reaches the log.
        QCOMPARE(capture.text(), QString());
    }

    // A head projects its phrase without the daughters the clause's edge
    // leaves it: the parse stays as it is, and the status says what it lacks.
    void lackingDaughter_data()
    {
        // There is no status column: the text shows it, as "complete", "complete, but ..." or "in
        // 2 pieces". The parse is given as well, to show that a lacking daughter does not stop the
        // phrase from being built.
        QTest::addColumn<QString>("rules");
        QTest::addColumn<QString>("clause");
        QTest::addColumn<QString>("parse");
        QTest::addColumn<QString>("text");

        QTest::newRow("complete and whole")
            << withPP << "(N(he)) (V(walked)) (P(into)) (Det(the)) (N(garden))"
            << "(S(NP(N(he)))(VP(V(walked))(PP(P(into))(NP(Det(the))(N(garden))))))"
            << "complete";
        QTest::newRow("a final preposition without its NP")
            << withPP << "(N(he)) (V(walked)) (P(into))"
            << "(S(NP(N(he)))(VP(V(walked))(PP(P(into)))))"
            << "complete, but PP over \"into\" lacks the NP its rule, line 4, requires";
        QTest::newRow("optional daughters absent") << withPP << "(N(he)) (V(walked))"
                                                   << "(S(NP(N(he)))(VP(V(walked))))"
                                                   << "complete";
        // The search before the head ends with success at an optional
        // daughter where the clause begins.
        QTest::newRow("a required daughter before the head")
            << "HP <- A (B) H"
            << "(H(h))"
            << "(HP(H(h)))"
            << "complete, but HP over \"h\" lacks the A its rule, line 1, requires";
        QTest::newRow("two phrases lack a daughter")
            << "S <- NP VP\nNP <- Det (Adj) N\nVP <- V NP"
            << "(N(dogs)) (V(bark))"
            << "(S(NP(N(dogs)))(VP(V(bark))))"
            << "complete, but NP over \"dogs\" lacks the Det its rule, line 2, requires (and 1 "
               "more)";
        // A star lets the daughter repeat but does not make it optional, as parentheses would: at
        // least one NP is needed. The message keeps the star in the name.
        QTest::newRow("a daughter that repeats is required")
            << "VP <- V NP*\nNP <- N"
            << "(V(sleeps))"
            << "(VP(V(sleeps)))"
            << "complete, but VP over \"sleeps\" lacks the NP* its rule, line 1, requires";
        // In pieces, the parse is not taken for a whole; nothing more is said.
        QTest::newRow("pieces say nothing of it") << withPP << "(N(dog)) (P(in))"
                                                  << "(NP(N(dog)))(PP(P(in)))"
                                                  << "in 2 pieces";
        // Read from the right, the rule is PP <- P NP. The row's name also selects the direction
        // in lackingDaughter().
        QTest::newRow("right to left")
            << "NP P -> PP"
            << "(P(fi))"
            << "(PP(P(fi)))"
            << "complete, but PP over \"fi\" lacks the NP its rule, line 1, requires";
    }

    void lackingDaughter()
    {
        QFETCH(QString, rules);
        QFETCH(QString, clause);
        QFETCH(QString, parse);
        QFETCH(QString, text);
        Parser parser;
        // The direction comes from the row's name, not from a column. Renaming the "right to left"
        // row would have its rule read left to right. The tag is a C string, so it is wrapped in
        // QString to compare the text and not the pointer.
        const bool rtl = QString(QTest::currentDataTag()) == "right to left";
        const ClauseCheck check = checkClause(parser, rules.split('\n'), rtl, clause);
        QCOMPARE(check.parse, parse);
        QCOMPARE(statusText(check), text);
    }

    void goodness()
    {
        // Filled by hand with just a status and a parse, so that isGood is tested without a
        // parser. With no expected parse the status decides: Complete is good, Pieces is not.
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
        // In pieces, but good, because it is exactly what was expected.
        QVERIFY(isGood(pieces, pieces.parse));
    }

    void counts()
    {
        // Makes a check with only the two fields that this test varies.
        auto check = [](ClauseStatus status, const QString& parse) {
            ClauseCheck c;
            c.status = status;
            c.parse = parse;
            return c;
        };
        // Before anything is added the text is "0 complete" and not empty, while other statuses
        // are named only once they occur. The line on expected parses stays empty until a check
        // comes with one.
        StatusCounts c;
        QCOMPARE(statusCountsText(c), QString("0 complete"));
        QCOMPARE(expectationCountsText(c), QString());
        // A null expected parse adds to the statuses alone, so these 38 do not show among the
        // matches.
        for (int i = 0; i < 38; ++i)
            c.add(check(ClauseStatus::Complete, "(S)"), QString());
        c.add(check(ClauseStatus::Pieces, "(A)(B)"), QString());
        c.add(check(ClauseStatus::Pieces, "(A)(B)"), QString());
        QCOMPARE(statusCountsText(c), QString("38 complete, 2 in pieces"));

        // Of the next four, three carry an expected parse: (A) against (A) matches, (A) against
        // (B) differs twice. The match counts although its status is StepLimit, as the comparison
        // looks at the parse and not at the status.
        c.add(check(ClauseStatus::StepLimit, "(A)"), "(A)");
        c.add(check(ClauseStatus::LevelLimit, "(A)"), "(B)");
        c.add(check(ClauseStatus::RulesInError, "(A)"), "(B)");
        c.add(check(ClauseStatus::NoWords, "(())"), QString());
        // NoWords reads "without words" in the counts, though statusText calls it "no words" for a
        // single clause.
        QCOMPARE(statusCountsText(c),
            QString("38 complete, 2 in pieces, 1 step limit reached, 1 level limit reached, "
                    "1 rules in error, 1 without words"));
        QCOMPARE(expectationCountsText(c), QString("expected parses: 1 match, 2 differ"));
    }

    void firstDifference_data()
    {
        // "parse" comes before "expected", and the order matters: swapping the two turns
        // OnlyInParse into OnlyExpected. Words count from 1, as "(word 3)" for one and "(words
        // 1-2)" for a range.
        QTest::addColumn<QString>("parse");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<ParseDifference::Kind>("kind");
        QTest::addColumn<QString>("text");

        const QString sentence = "(S(NP(Det(the))(N(dog)))(VP(V(barks))))";
        QTest::newRow("the same parse") << sentence << sentence << ParseDifference::None << "";
        // Both NP and NP[def] cover words 1-2, so this is one constituent under another label, not
        // one phrase too many and one missing.
        QTest::newRow("another label over the same words")
            << sentence << "(S(NP[def](Det(the))(N(dog)))(VP(V(barks))))" << ParseDifference::Label
            << "NP over \"the dog\" (words 1-2) where NP[def] was expected";
        QTest::newRow("a category differs")
            << sentence << "(S(NP(Det(the))(N(dog)))(VP(N(barks))))" << ParseDifference::Label
            << "V over \"barks\" (word 3) where N was expected";
        // The parse begins with an NP over words 1-2, the expected parse with an S over words 1-3.
        // The wider of the two is the one reported, here from the expected side.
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
        // The two agree down to V over word 2. Then the parse has an NP over word 3 alone and the
        // expected parse one over words 3-5, so the wider NP is what the parse lacks.
        QTest::newRow("attached high, expected low")
            << "(S(NP(N(I)))(VP(V(saw))(NP(N(man)))(PP(P(with))(NP(N(glasses))))))"
            << "(S(NP(N(I)))(VP(V(saw))(NP(N(man))(PP(P(with))(NP(N(glasses)))))))"
            << ParseDifference::OnlyExpected
            << "NP over \"man with glasses\" (words 3-5) is expected but not in the parse";
        // The outer NPs agree. Next come the inner NP and the expected N, both over word 1, so the
        // difference is one of label.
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
        // What stands in one innermost pair of brackets is one word, blanks included: "big dog" is
        // word 1, not words 1-2.
        QTest::newRow("words with blanks") << "(NP(big dog))"
                                           << "(N(big dog))" << ParseDifference::Label
                                           << "NP over \"big dog\" (word 1) where N was expected";
        // The bracket of S is never closed.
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
        // The leading :: is needed: inside the class the plain name finds this test method, which
        // hides the free function.
        const ParseDifference d = ::firstDifference(parse, expected);
        QCOMPARE(d.kind, kind);
        QCOMPARE(describe(d), text);
    }

    // A complete parse other than the expected one: the steps, with their
    // rule lines, that built the constituent where the two part.
    void stepsOfTheDifference_data()
    {
        // Each entry of "why" is one sentence about the parse as built. An empty list means that
        // there is no constituent to account for.
        QTest::addColumn<QString>("clause");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("why");

        const QString clause = "(N(he)) (V(walked)) (P(into)) (Det(the)) (N(garden))";
        // The parse: (S(NP(N(he)))(VP(V(walked))(PP(P(into))(NP(Det(the))(N(garden))))))
        QTest::newRow("a phrase not expected")
            << clause << "(S(NP(N(he)))(VP(V(walked))(P(into))(NP(Det(the))(N(garden)))))"
            << QStringList { "PP over \"into the garden\" (words 3-5) was built by step 5 "
                             "(line 4: PP <- P NP)." };
        // The expected DP was never built, so the steps are those of the NP that stands over the
        // same words.
        QTest::newRow("another label")
            << clause << "(S(NP(N(he)))(VP(V(walked))(PP(P(into))(DP(Det(the))(N(garden))))))"
            << QStringList { "NP over \"the garden\" (words 4-5) was built by step 4 "
                             "(line 1: NP <- (Det) N)." };
        // The expected parse has a second VP over words 2-5, which no step built. The answer falls
        // back on the constituent of the parse that holds those words. Its VP lists two steps of
        // the same rule: step 2, before the PP was there, and step 6, after step 5 had built it.
        QTest::newRow("an expected phrase missing")
            << clause << "(S(NP(N(he)))(VP(VP(V(walked))(PP(P(into))(NP(Det(the))(N(garden)))))))"
            << QStringList { "In the parse, \"walked into the garden\" (words 2-5) lies inside VP "
                             "over \"walked into the garden\" (words 2-5).",
                   "VP over \"walked into the garden\" (words 2-5) was built by step 2 (line 2: "
                   "VP <- V (NP) (PP)), step 6 (line 2: VP <- V (NP) (PP))." };
        // V was typed in the clause and comes from no rule, so there is no step or line to name.
        QTest::newRow("a word's category")
            << clause << "(S(NP(N(he)))(VP(N(walked))(PP(P(into))(NP(Det(the))(N(garden))))))"
            << QStringList { "V over \"walked\" (word 2) is the clause's own category: no step "
                             "built it." };
        // The difference is in the words and not in a constituent, so no step can explain it.
        QTest::newRow("other words") << clause << "(S(N(she)))" << QStringList();
        QTest::newRow("the expected parse")
            << clause << "(S(NP(N(he)))(VP(V(walked))(PP(P(into))(NP(Det(the))(N(garden))))))"
            << QStringList();
    }

    void stepsOfTheDifference()
    {
        QFETCH(QString, clause);
        QFETCH(QString, expected);
        QFETCH(QStringList, why);
        Parser parser;
        StepRecorder record(parser);
        // Must be set before checkClause, as the steps are recorded while the clause is parsed and
        // differenceSteps reads them afterwards.
        parser.observer = &record;
        // Kept as a list because it is used twice: to parse, and to quote the text of a rule
        // beside its line number.
        const QStringList rules = withPP.split('\n');
        const ClauseCheck check = checkClause(parser, rules, false, clause);
        // The rows expect the steps of a finished parse, so a clause that stopped short fails here
        // first, with a clearer message.
        QCOMPARE(check.status, ClauseStatus::Complete);
        QCOMPARE(differenceSteps(
                     ::firstDifference(check.parse, expected), check.parse, record, parser, rules),
            why);
    }

    void readingOrder()
    {
        // A mother comes before her daughters, and daughters from left to right. Three
        // constituents cover "dog" alone, so that label and range do not suffice to tell the two
        // NPs apart.
        const ReadParse read = readBracketedParse("(S(NP(NP(N(dog))))(VP(V(barks))))");
        QVERIFY(read.ok);
        QCOMPARE(read.words, QStringList({ "dog", "barks" }));
        QStringList seen;
        // Each constituent becomes label:first-last/chain. The chain counts down through
        // constituents over the same words: the NPs and N over word 1 get 0, 1 and 2, and VP
        // starts again at 0 because its range is new.
        for (const Constituent& c : read.constituents)
            seen
                << QStringLiteral("%1:%2-%3/%4").arg(c.label).arg(c.first).arg(c.last).arg(c.chain);
        QCOMPARE(seen,
            QStringList({ "S:1-2/0", "NP:1-1/0", "NP:1-1/1", "N:1-1/2", "VP:2-2/0", "V:2-2/1" }));
    }
};

// The Q_OBJECT class stands in a source file and not in a header, so the moc output has to be
// included below it.
QTEST_MAIN(TestClauseCheck)
#include "tst_clausecheck.moc"
