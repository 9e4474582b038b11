/*
 * Runs the parser on rule lists and clause text without a window and checks that the returned
 * ParseResult carries everything a caller needs to show. A run takes its rules first and then
 * builds the clause, so an error in a rule leaves a partial parse rather than none. Errors, status
 * messages and message boxes come back as data, and the trace log must stay empty. Other tests
 * cover a silenced worker thread and turning a stored clause back into pane text.
 */
#include "grammar/ParseResult.h"
#include "grammar/ParseStop.h"
#include "grammar/Parser.h"
#include "grammar/Trace.h"

#include <QtTest>

#include <thread>

class TestWindowlessRun : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The pane holds tab-separated words on one line and their categories on the next. stoppedAt
    // is the zero-based index of the rule at which reading ended, or -1 when all rules were read.
    void outcomes_data()
    {
        QTest::addColumn<QStringList>("rules");
        QTest::addColumn<QString>("pane");
        QTest::addColumn<QString>("parse");
        QTest::addColumn<int>("pieces");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("stoppedAt");
        QTest::addColumn<QStringList>("errors");
        QTest::addColumn<QStringList>("ruleStatus");
        QTest::addColumn<QStringList>("clauseStatus");
        QTest::addColumn<QStringList>("boxes");

        QTest::newRow("complete") << QStringList { "S <- NP VP", "NP <- N", "VP <- V" }
                                  << "dog\truns\nN\tV"
                                  << "(S(NP(N(dog)))(VP(V(runs))))" << 1 << 0 << -1 << QStringList()
                                  << QStringList() << QStringList() << QStringList();
        // Reading ends at index 1, so VP <- V is not applied: the verb keeps its bare V and the
        // clause stays in two pieces.
        QTest::newRow("stopped in the middle, later lines unread")
            << QStringList { "NP <- N", "VP =", "VP <- V" } << "dog\truns\nN\tV"
            << "(NP(N(dog)))(V(runs))" << 2 << 0 << 1 << QStringList { "VP =" }
            << QStringList { "Invalid PSR VP = not complete." } << QStringList() << QStringList();
        // One faulty rule gives two status messages but a single entry in errors. Reading goes on,
        // so the next rule still builds the VP.
        QTest::newRow("no head goes on reading")
            << QStringList { "NP <- (Det) NP", "VP <- V" } << "runs\nV"
            << "(VP(V(runs)))" << 1 << 0 << -1 << QStringList { "NP <- (Det) NP" }
            << QStringList { "Error in PSR: daughter constituent NP is the same as the mother node "
                             "name in PSR NP <- (Det) NP",
                   "Invalid PSR NP <- (Det) NP no head." }
            << QStringList() << QStringList();
        // The two rules feed each other, so a single word climbs until the level limit. This limit
        // reports through a clause message, the step limit below through a box.
        QTest::newRow("level limit")
            << QStringList { "B <- A", "A <- B" } << "a\nA" << QString() << 1
            << int(Parser::Limit::Levels) << -1 << QStringList() << QStringList()
            << QStringList { "Error: Infinite loop. Exceeded maximum levels of 30" }
            << QStringList();
        // The 51 words use up the steps before any word climbs too high. The faulty third rule
        // ends the reading, but the two before it are already in force and still loop.
        QTest::newRow("step limit, after a rule in error")
            << QStringList { "B <- A", "A <- B", "C" }
            << QString("x\t").repeated(50) + "a\n" + QString("X\t").repeated(50) + "A" << QString()
            << 51 << int(Parser::Limit::Steps) << 2 << QStringList { "C" }
            << QStringList { "Invalid PSR C not complete." } << QStringList()
            << QStringList { "Parser|Error: Infinite loop" };
    }
    void outcomes()
    {
        QFETCH(QStringList, rules);
        QFETCH(QString, pane);
        QFETCH(QString, parse);
        QFETCH(int, pieces);
        QFETCH(int, limit);
        QFETCH(int, stoppedAt);
        QFETCH(QStringList, errors);
        QFETCH(QStringList, ruleStatus);
        QFETCH(QStringList, clauseStatus);
        QFETCH(QStringList, boxes);

        trace::Capture capture;
        Parser parser;
        const ParseResult run = parser.parse(rules, pane, false, 12);
        // An empty parse column means the row does not fix the text. The next check still ties the
        // result to the tree the parser holds.
        if (!parse.isEmpty())
            QCOMPARE(run.bracketedParse, parse);
        QCOMPARE(run.bracketedParse, Parser::buildOut(parser.constituent));
        QCOMPARE(run.pieces, pieces);
        QCOMPARE(int(run.limit), limit);
        QCOMPARE(run.rulesStoppedAt, stoppedAt);
        QCOMPARE(run.ruleErrors, errors);
        QCOMPARE(int(run.ruleLineErrors.size()), errors.size());
        QCOMPARE(run.ruleMessages, ruleStatus);
        QCOMPARE(run.clauseMessages, clauseStatus);
        QCOMPARE(run.statusMessages(), ruleStatus + clauseStatus);
        QStringList shown;
        for (const auto& box : run.boxes)
            shown << box.first + "|" + box.second;
        QCOMPARE(shown, boxes);
        QCOMPARE(ParseStop::of(run).text(), ParseStop::of(parser).text());
        QCOMPARE(parser.spacer, 12);
        // A run writes nothing to the log.
        QCOMPARE(capture.text(), QString());
    }

    void stepLimitIsABoxAndAFlag()
    {
        Parser parser;
        const QString words = QString("x\t").repeated(50) + "a";
        const QString cats = QString("X\t").repeated(50) + "A";
        const ParseResult run = parser.parse({ "B <- A", "A <- B" }, words + "\n" + cats, false);
        QCOMPARE(run.limit, Parser::Limit::Steps);
        QCOMPARE(run.boxes.size(), 1);
        QCOMPARE(run.boxes.at(0).second, QString("Error: Infinite loop"));
        // The limit depends on the number of words, here 51. The step that crosses it is counted
        // before the run stops, hence one more.
        QCOMPARE(run.steps, Parser::stepLimitFor(51) + 1);
    }

    // A worker's silence is its own: the window's trace goes on meanwhile.
    void silenceIsPerThread()
    {
        trace::Capture capture;
        trace::Batch batch;
        trace::write("before ");
        ParseResult fromWorker;
        std::thread worker([&] {
            // Created inside the thread and before the parser, so the silence belongs to the
            // worker and covers the whole run.
            trace::Silence silence;
            Parser parser;
            fromWorker = parser.parse({ "NP <- N" }, "dog\nN", false);
        });
        // Joining first makes it safe to read fromWorker below, since the worker has finished
        // writing it.
        worker.join();
        trace::write("after");
        // The batch is still open, so its text must be handed over before the capture is compared.
        trace::Batch::flush();
        QCOMPARE(capture.text(), QString("before after"));
        QCOMPARE(fromWorker.bracketedParse, QString("(NP(N(dog)))"));
        QCOMPARE(fromWorker.clauseTrace, QString());
    }

    void paneTextForStoredClause()
    {
        trace::Capture capture;
        QCOMPARE(clausePaneTextFor("(N(dog)) (V(runs))", false), QString("dog\truns\nN\tV"));
        // With true, each of the two lines starts with U+200F, the right-to-left mark.
        QCOMPARE(clausePaneTextFor("(N(dog))", true),
            QString(QChar(0x200F)) + "dog\n" + QChar(0x200F) + "N");
        QCOMPARE(capture.text(), QString());
    }
};

QTEST_APPLESS_MAIN(TestWindowlessRun)
#include "tst_windowlessrun.moc"
