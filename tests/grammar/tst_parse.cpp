/*
 * Runs rules and space-separated categories through rebuild() and checks the bracketed tree, the
 * trace text, the step counts and the limits that stop a loop. Table-driven tests get their rows
 * from the function of the same name ending in _data, which Qt Test calls first. Where the steps
 * matter, a trace::Capture is created before the rebuild and searched afterwards, so the exact
 * wording of the trace is part of what is pinned here. A test that needs a parser makes its own,
 * except rebuildAfterOthersAsAlone, whose rows deliberately share one.
 */
#include "RebuildResult.h"

#include "grammar/Parser.h"
#include "grammar/Trace.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

// Shared by the first row of clauses_data and by workedExampleSteps, whose step counts hold only
// for these three rules.
const QStringList workedRules { "NP <- (Det) N", "VP <- V (NP)", "S <- NP VP" };

// Trace of each repetition of parse, split at its closing line.
QStringList repetitions(const QString& trace)
{
    // What follows the last closing line is not a repetition, so the last part is dropped. A text
    // without a closing line splits into one part and gives an empty list.
    QStringList parts = trace.split("\n-------------------------\nFinished combining phrases\n");
    parts.removeLast();
    return parts;
}

int scanSteps(const QString& repetitionTrace)
{
    // The anchors and the single label before "at" keep out the lines of a phrase attempt, such as
    // "Checking optional 0 (Det) comparing against 0 Det". Without the multiline option ^ and $
    // would match only at the ends of the whole text.
    static const QRegularExpression scan(
        "^Checking \\S* at \\d+$", QRegularExpression::MultilineOption);
    return int(repetitionTrace.count(scan));
}

// Counts nodes on the longest path down, this node and the word's own node included, so (A(a)) has
// depth 2.
int depth(const NODE& node)
{
    int deepest = 0;
    for (const auto& child : node.child)
        deepest = std::max(deepest, depth(*child));
    return deepest + 1;
}

} // namespace

// usedByEveryRow lives as long as the test object, so it carries its state from one row of
// rebuildAfterOthersAsAlone to the next. A test that counts steps or reads nodes should not use
// it.
class TestParse : public QObject {
    Q_OBJECT
    Parser usedByEveryRow;

private Q_SLOTS:
    // Qt Test calls this once, before the first test; the empty sink drops the trace text it is
    // handed.
    void initTestCase()
    {
        trace::setSink([](const QString&) {});
    }

    // Also supplies the rows of rebuildAfterOthersAsAlone, so a row added here is checked there
    // too, and its position decides what the shared parser has handled before it.
    void clauses_data()
    {
        QTest::addColumn<QStringList>("rules");
        QTest::addColumn<QString>("categories");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("parsed");
        QTest::newRow("worked example")
            << workedRules << "Det N V Det N"
            << "the dog saw a cat"
            << "(S(NP(Det(the))(N(dog)))(VP(V(saw))(NP(Det(a))(N(cat)))))";
        QTest::newRow("no rule applies") << QStringList() << "N V"
                                         << "dog runs"
                                         << "(N(dog))(V(runs))";
        // The VP attempt matches N against N[foo] and then fails for want of P. The label N[foo]
        // stays in the output, yet NP <- N still finds the node as its N.
        QTest::newRow("failed attempt relabels head")
            << QStringList { "VP <- V N[foo] P", "NP <- N" } << "V N"
            << "v n"
            << "(V(v))(NP(N[foo](n)))";
        // With the conjunction at the start of the clause even NP <- N is not applied, so N stays
        // bare.
        QTest::newRow("conjunction first builds nothing")
            << QStringList { "NP <- NP C NP", "NP <- N" } << "C N"
            << "c n"
            << "(C(c))(N(n))";
        QTest::newRow("conjunction by left mother")
            << QStringList { "NP <- NP C NP", "NP <- N" } << "N C N"
            << "n c n"
            << "(NP(NP(N(n)))(C(c))(NP(N(n))))";
        // At the end of the clause the search after the head stops without failing, so V alone
        // becomes a VP although the rule asks for an NP.
        QTest::newRow("head last, nothing after demanded") << QStringList { "VP <- V NP" } << "V"
                                                           << "v"
                                                           << "(VP(V(v)))";
        // Unlike the row above, something does follow the head here; it is compared with NP, does
        // not match, and the attempt fails.
        QTest::newRow("required after head missing") << QStringList { "VP <- V NP" } << "V X"
                                                     << "v x"
                                                     << "(V(v))(X(x))";
        // The search before the head goes backwards, so (B) is met first. It is optional and the
        // start of the clause is reached, which ends the search before A is ever demanded.
        QTest::newRow("start reached, optional ends search")
            << QStringList { "HP <- A (B) H" } << "H"
            << "h"
            << "(HP(H(h)))";
        // Here a constituent is left to compare: (B) is skipped, then the required A meets X and
        // the rule is refused.
        QTest::newRow("required before head refused") << QStringList { "HP <- A (B) H" } << "X H"
                                                      << "x h"
                                                      << "(X(x))(H(h))";
        QTest::newRow("optional skipped before head") << QStringList { "HP <- A (B) H" } << "A H"
                                                      << "a h"
                                                      << "(HP(A(a))(H(h)))";
        // Differs from the next row only by the missing parentheses: a pattern that is repeated
        // but not optional leaves the clause unbuilt, even with two Dets in place.
        QTest::newRow("required repeated never builds")
            << QStringList { "NP <- Det* N" } << "Det Det N"
            << "a b n"
            << "(Det(a))(Det(b))(N(n))";
        QTest::newRow("optional repeated takes all")
            << QStringList { "NP <- (Det)* N" } << "Det Det N"
            << "a b n"
            << "(NP(Det(a))(Det(b))(N(n)))";
        // X ends the run of Adj without failing the phrase, because the repeated pattern is
        // optional.
        QTest::newRow("repeated after head") << QStringList { "NP <- N (Adj)*" } << "N Adj Adj X"
                                             << "n a b x"
                                             << "(NP(N(n))(Adj(a))(Adj(b)))(X(x))";
        // The pattern X@ is compared as X, while the constituent keeps its label X@. The two
        // differ, so the optional pattern is skipped and X@ stays outside the NP.
        QTest::newRow("at dropped from pattern, not from label")
            << QStringList { "NP <- N (X@)" } << "N X@"
            << "n x"
            << "(NP(N(n)))(X@(x))";
    }
    // A fresh parser for each row keeps the rows independent. Checking for no boxes and no status
    // messages makes sure the expected tree did not come from a parse stopped by a limit.
    void clauses()
    {
        QFETCH(QStringList, rules);
        QFETCH(QString, categories);
        QFETCH(QString, words);
        QFETCH(QString, parsed);
        Parser parser;
        const ParseResult result = rebuild(parser, rules, categories, words);
        QCOMPARE(result.bracketedParse, parsed);
        QVERIFY(result.boxes.isEmpty());
        QVERIFY(result.statusMessages().isEmpty());
    }

    // A parser lends what the last rebuild left (nodes, room for the written
    // forms) to the next one: each row, rebuilt after the rows before it,
    // longer and shorter, traces and builds as on a parser of its own.
    void rebuildAfterOthersAsAlone_data() { clauses_data(); }
    // Rows run in table order on the shared parser, so running one row by itself has no earlier
    // rows to borrow from and proves much less.
    void rebuildAfterOthersAsAlone()
    {
        QFETCH(QStringList, rules);
        QFETCH(QString, categories);
        QFETCH(QString, words);
        QFETCH(QString, parsed);
        const ParseResult afterOthers = rebuild(usedByEveryRow, rules, categories, words);
        QCOMPARE(afterOthers.bracketedParse, parsed);
        Parser alone;
        const ParseResult onItsOwn = rebuild(alone, rules, categories, words);
        QCOMPARE(onItsOwn.bracketedParse, parsed);
        // Comparing the two traces tells something only if the rebuild was traced at all.
        QVERIFY(onItsOwn.traced);
        QCOMPARE(afterOthers.trace(), onItsOwn.trace());
    }

    // Words are left out of this rebuild; the expected text shows the lower-cased categories in
    // their place.
    void workedExampleSteps()
    {
        Parser parser;
        trace::Capture capture;
        rebuild(parser, workedRules, "Det N V Det N");
        const QStringList reps = repetitions(capture.text());
        QCOMPARE(reps.size(), 3);
        // Repetition 1: one step for the repetition and seven scan steps.
        QCOMPARE(1 + scanSteps(reps[0]), 8);
        QVERIFY(reps[0].contains("(S(NP(Det(det))(N(n)))(VP(V(v))))(NP(Det(det))(N(n)))\n"));
        // Repetition 1 leaves an S and an NP side by side. Repetition 2 attaches that NP to the VP
        // inside the S, and repetition 3 finds nothing more to do, which ends the parse.
        QVERIFY(reps[1].contains("***** The following POS NP can be added to VP - combining...\n"));
        QVERIFY(!reps[2].contains("*****"));
        // Each repetition costs one step plus its scan steps: 8 in the first, 1 + 2 over S and NP
        // in the second, 1 + 1 over the lone S in the third, 13 in all.
        QCOMPARE(parser.nbrIterationsOverLoop, 8 + (1 + 2) + (1 + 1));
        QVERIFY(capture.text().contains("\nFinished Parse\n**************************\n\n"));

        // These references point into nodes the parser holds, so they must not be used after
        // another rebuild on it.
        const NODE& s = *parser.constituent.at(0);
        // Attaching the NP later does not raise the levels. Counted by height, VP over NP over N
        // would be 3 and S would be 4, but they stay at 2 and 3.
        QCOMPARE(s.level, 3);
        const NODE& vp = *s.child.at(1);
        QCOMPARE(vp.str, QString("VP"));
        QCOMPARE(vp.level, 2);
        QCOMPARE(vp.lastHandled, 1);
        QCOMPARE(vp.child.at(1)->parent, &vp);
        QCOMPARE(vp.psr->PSRType, QString("VP"));
    }

    // Pins the trace of one successful attempt line by line, from the head scan to the finished
    // phrase. On failure the whole captured text is printed, as the condition alone would not show
    // which line differs.
    void attemptTrace()
    {
        Parser parser;
        trace::Capture capture;
        rebuild(parser, { "NP <- (Det) N" }, "Det N", "the dog");
        QVERIFY2(capture.text().contains(
                     "Checking Det at 0\n"
                     "Checking N at 1\n"
                     "------------------------\n"
                     "Found head N at constituent 1 in PSR: NP <- (Det) N\n"
                     "Searching before head\n"
                     "Checking optional 0 (Det) comparing against 0 Det\n"
                     "Comparing Det against Det\n"
                     "Equal (1)\n"
                     "***** Found phrase: Combining from 0 to 1 into new node () NP <- Det N\n"
                     "(NP(Det(the))(N(dog)))\n"
                     "+++++ does not contain @\n"),
            qPrintable(capture.text()));
    }

    // Shows the order of an attempt: backwards from the head D over (A) and N[pl], then forwards
    // to X, where Y makes it fail. N[pl] is cut to N before it is compared with the plain label N.
    void failedAttemptTrace()
    {
        Parser parser;
        trace::Capture capture;
        rebuild(parser, { "DP <- N[pl] (A) D X" }, "N A D Y");
        QVERIFY2(capture.text().contains("Searching before head\n"
                                         "Checking optional 1 (A) comparing against 1 A\n"
                                         "Comparing A against A\n"
                                         "Equal (1)\n"
                                         "Checking 0 N[pl] comparing against 0 N\n"
                                         "Truncating N[pl]\n"
                                         "Comparing N against N\n"
                                         "Equal (1)\n"
                                         "Searching after head\n"
                                         "Checking 3 X comparing against 3 Y\n"
                                         "Comparing Y against X\n"
                                         "Not equal\n"
                                         "Missing required constituent X\n"
                                         "Not found\n"),
            qPrintable(capture.text()));
        // Remembered labels survive the failed attempt.
        QCOMPARE(parser.constituent.at(0)->replacement, QString("N[pl]"));
        // The remembered label is kept in replacement, apart from str, so later rules still see N.
        QCOMPARE(parser.constituent.at(0)->str, QString("N"));
    }

    void optionalMissingTrace()
    {
        Parser parser;
        trace::Capture capture;
        rebuild(parser, { "HP <- A (B) H" }, "H");
        // With nothing left before the head, an optional pattern ends the search and the phrase is
        // built; in the second half the required A stands next to the head and the attempt fails.
        QVERIFY(capture.text().contains(
            "Searching before head\nChecking optional 1 \n***** Found phrase"));
        // Without this the second check would also search the trace of the first rebuild.
        capture.clear();
        rebuild(parser, { "HP <- (B) A H" }, "H");
        QVERIFY(capture.text().contains(
            "Searching before head\nChecking 1 \nMissing required constituent A\n\n"
            "-------------------------\nTrying"));
    }

    // The @ stands in the word here, not in a category or rule, and is still reported.
    void atIsReported()
    {
        Parser parser;
        trace::Capture capture;
        rebuild(parser, { "NP <- N" }, "N", "x@y");
        QVERIFY(capture.text().contains("(NP(N(x@y)))\n+++++ contains @\n"));
    }

    // The two rules feed each other, so one word gains levels until the limit. This stop is
    // reported as a status message, while stepLimit expects a box.
    void levelLimit()
    {
        Parser parser;
        trace::Capture capture;
        const ParseResult result = rebuild(parser, { "B <- A", "A <- B" }, "A");
        const QString out = result.bracketedParse;
        QCOMPARE(result.statusMessages(),
            QStringList { "Error: Infinite loop. Exceeded maximum levels of 30" });
        QVERIFY(result.boxes.isEmpty());
        QCOMPARE(parser.constituent.size(), size_t(1));
        const NODE& top = *parser.constituent.at(0);
        QCOMPARE(top.str, QString("B"));
        QCOMPARE(top.level, 30);
        QCOMPARE(top.parent, nullptr);
        QCOMPARE(depth(top), 31); // 30 levels above the word
        QVERIFY(out.startsWith("(B(A(B(A("));
        // The word's own A is level 1 and 29 phrases are built over it, hence 29 more brackets and
        // 29 repetitions. Levels alternate between A and B, so level 30 is a B.
        QVERIFY(out.endsWith("(A(a))" + QString(29, ')')));
        QCOMPARE(repetitions(capture.text()).size(), 29);
        QVERIFY(!capture.text().contains("Finished Parse"));
        // The driver still writes the list out.
        QVERIFY(capture.text().contains("-------------------------\n" + out + "\n"));
    }

    // Fifty fillers stand before the looping word, so each new level costs a long scan and the
    // steps run out before the levels do.
    void stepLimit()
    {
        Parser parser;
        trace::Capture capture;
        const QString fillers = QString("X ").repeated(50);
        const ParseResult result = rebuild(parser, { "B <- A", "A <- B" }, fillers + "A");
        const QString out = result.bracketedParse;
        QCOMPARE(boxTexts(result), QStringList { "Parser|Error: Infinite loop" });
        QVERIFY(result.statusMessages().isEmpty());
        QCOMPARE(parser.stepLimit, Parser::stepLimitFor(51));
        // The count goes one past the limit before the parser stops.
        QCOMPARE(parser.nbrIterationsOverLoop, parser.stepLimit + 1);
        QVERIFY(!capture.text().contains("Finished Parse"));
        QCOMPARE(parser.constituent.size(), size_t(51));
        QVERIFY(out.startsWith("(X(x))"));
        QCOMPARE(result.bracketedParse, Parser::buildOut(parser.constituent));
    }

    // "the man in the house in the house ... sleeps": every PP is attached
    // to the NP before it, one per repetition, and each phrase built sends
    // the head scan back to the start.
    void longRightBranchingClauseCompletes_data()
    {
        QTest::addColumn<int>("houses");
        QTest::newRow("78 words") << 25;
        QTest::newRow("300 words") << 99;
    }
    void longRightBranchingClauseCompletes()
    {
        QFETCH(int, houses);
        const QStringList rules { "S <- NP VP", "NP <- Det N (PP)", "PP <- P NP", "VP <- V" };
        QString categories = "Det N ";
        QString words = "the man ";
        // Each house adds three words to the three of "the man sleeps": 3 * 25 + 3 = 78 and 3 * 99
        // + 3 = 300.
        for (int i = 0; i < houses; ++i) {
            categories += "P Det N ";
            words += "in the house ";
        }
        categories += "V";
        words += "sleeps";
        // (NP the man (PP in (NP the house (PP in ... )))), nested to the right.
        QString subject = "(NP(Det(the))(N(house)))";
        // The expected subject grows from the innermost house outwards. It starts at 1 because
        // that house is already in the string, and the man is wrapped round last.
        for (int i = 1; i < houses; ++i)
            subject = "(NP(Det(the))(N(house))(PP(P(in))" + subject + "))";
        subject = "(NP(Det(the))(N(man))(PP(P(in))" + subject + "))";

        Parser parser;
        trace::Capture capture;
        const ParseResult result = rebuild(parser, rules, categories, words);
        const QString out = result.bracketedParse;
        QCOMPARE(categories.split(' ').size(), 3 * houses + 3);
        QCOMPARE(parser.limitReached, Parser::Limit::None);
        QVERIFY(result.boxes.isEmpty());
        QVERIFY(result.statusMessages().isEmpty());
        QCOMPARE(parser.constituent.size(), size_t(1));
        QCOMPARE(out, "(S" + subject + "(VP(V(sleeps))))");
        // Makes sure the clause is long enough to need more than maxIterations; otherwise the test
        // would pass without the limit growing.
        QVERIFY(parser.nbrIterationsOverLoop > Parser::maxIterations);
        QVERIFY(capture.text().contains("\nFinished Parse\n"));
    }

    // The limits grow with the clause, and a true loop is still stopped
    // with its message: the level limit, with the limit in force, when the
    // loop is near the start of the clause, the step limit's box when it is
    // far from it.
    void twoRuleLoopIsStopped_data()
    {
        QTest::addColumn<QString>("categories");
        // The limit travels through the table as an int and is compared with the parser's value
        // after the same cast.
        QTest::addColumn<int>("limit");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("status");
        const QStringList box { "Parser|Error: Infinite loop" };
        const QString levels = "Error: Infinite loop. Exceeded maximum levels of %1";
        QTest::newRow("one word") << "A" << int(Parser::Limit::Levels) << QStringList()
                                  << QStringList { levels.arg(30) };
        // trimmed() takes off the last space, which split(' ') would otherwise count as a word,
        // giving 21 and so other limits.
        QTest::newRow("every word loops")
            << QString("A ").repeated(20).trimmed() << int(Parser::Limit::Levels) << QStringList()
            << QStringList { levels.arg(80) };
        QTest::newRow("loop after 3 words of 100")
            << QString("X ").repeated(3) + "A " + QString("X ").repeated(96).trimmed()
            << int(Parser::Limit::Levels) << QStringList() << QStringList { levels.arg(400) };
        QTest::newRow("loop at the end of 100 words")
            << QString("X ").repeated(99) + "A" << int(Parser::Limit::Steps) << box
            << QStringList();
        // Each level costs a scan past 299 fillers, so 270000 steps last for about 900 levels,
        // short of the 1200 allowed. Near the start of a clause a level costs a few steps and the
        // level limit comes first.
        QTest::newRow("loop at the end of 300 words")
            << QString("X ").repeated(299) + "A" << int(Parser::Limit::Steps) << box
            << QStringList();
    }
    void twoRuleLoopIsStopped()
    {
        QFETCH(QString, categories);
        QFETCH(int, limit);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, status);
        Parser parser;
        trace::Capture capture;
        const ParseResult result = rebuild(parser, { "B <- A", "A <- B" }, categories);
        const int words = categories.split(' ').size();
        QCOMPARE(int(parser.limitReached), limit);
        QCOMPARE(boxTexts(result), boxes);
        QCOMPARE(result.statusMessages(), status);
        QCOMPARE(parser.stepLimit, Parser::stepLimitFor(words));
        QCOMPARE(parser.levelLimit, Parser::levelLimitFor(words));
        // Holds for both kinds of stop; the one extra step is the one that finds the limit passed.
        QVERIFY(parser.nbrIterationsOverLoop <= parser.stepLimit + 1);
        QVERIFY(!capture.text().contains("Finished Parse"));
        QCOMPARE(result.bracketedParse, Parser::buildOut(parser.constituent));
    }

    // The values are chosen just below the point of growth: 3 * 18² = 972 is still under 1000, and
    // 4 * 7 = 28 under 30.
    void limitsOfShortClausesAreKept()
    {
        QCOMPARE(Parser::stepLimitFor(0), 1000);
        QCOMPARE(Parser::stepLimitFor(18), 1000);
        QCOMPARE(Parser::levelLimitFor(7), 30);
        // Beyond, they grow: 300 words may take up to 3 * 300² steps.
        QCOMPARE(Parser::stepLimitFor(300), 270000);
        // Four levels for each word, which agrees with the 80 and 400 expected for 20 and 100
        // words in twoRuleLoopIsStopped_data.
        QCOMPARE(Parser::levelLimitFor(300), 1200);
        // A clause far longer than anyone types does not overflow.
        QCOMPARE(Parser::stepLimitFor(100000), std::numeric_limits<int>::max());
    }

    // Calls parse() directly on a parser that was given nothing: the single step is that of the
    // repetition itself, with no scan steps.
    void emptyList()
    {
        Parser parser;
        ParseResult result;
        trace::Capture capture;
        parser.parse(0, 0, result);
        QCOMPARE(parser.nbrIterationsOverLoop, 1);
        QCOMPARE(repetitions(capture.text()).size(), 1);
        QVERIFY(capture.text().endsWith("\nFinished Parse\n**************************\n\n"));
    }

    // The rebuild leaves two NPs, so 5 lies past the list and -3 before it; neither call may touch
    // the constituents.
    void startPastTheList()
    {
        Parser parser;
        ParseResult result = rebuild(parser, { "NP <- N" }, "N N");
        const QString before = Parser::buildOut(parser.constituent);
        parser.parse(5, 0, result);
        parser.parse(-3, 0, result);
        QCOMPARE(Parser::buildOut(parser.constituent), before);
    }
};

// Runs the tests without creating an application object, so nothing here may depend on an event
// loop or on widgets.
QTEST_APPLESS_MAIN(TestParse)
#include "tst_parse.moc"
