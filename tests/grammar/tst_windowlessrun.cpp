#include "grammar/ParseRun.h"
#include "grammar/Trace.h"

#include <QtTest>

#include <thread>

class TestWindowlessRun : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void outcomes_data()
    {
        QTest::addColumn<QStringList>("rules");
        QTest::addColumn<QString>("pane");
        QTest::addColumn<QString>("parse");
        QTest::addColumn<int>("pieces");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("stoppedAt");
        QTest::addColumn<QStringList>("status");

        QTest::newRow("complete") << QStringList { "S <- NP VP", "NP <- N", "VP <- V" }
                                  << "dog\truns\nN\tV"
                                  << "(S(NP(N(dog)))(VP(V(runs))))" << 1 << 0 << -1
                                  << QStringList();
        QTest::newRow("stopped in the middle, later lines unread")
            << QStringList { "NP <- N", "VP =", "VP <- V" } << "dog\truns\nN\tV"
            << "(NP(N(dog)))(V(runs))" << 2 << 0 << 1
            << QStringList { "Invalid PSR VP = not complete." };
        QTest::newRow("no head goes on reading")
            << QStringList { "NP <- (Det) NP", "VP <- V" } << "runs\nV"
            << "(VP(V(runs)))" << 1 << 0 << -1
            << QStringList { "Error in PSR: daughter constituent NP is the same as the mother node "
                             "name in PSR NP <- (Det) NP",
                   "Invalid PSR NP <- (Det) NP no head." };
        QTest::newRow("level limit")
            << QStringList { "B <- A", "A <- B" } << "a\nA" << QString() << 1
            << int(Parser::Limit::Levels) << -1
            << QStringList { "Error: Infinite loop. Exceeded maximum levels of 30" };
    }
    void outcomes()
    {
        QFETCH(QStringList, rules);
        QFETCH(QString, pane);
        QFETCH(QString, parse);
        QFETCH(int, pieces);
        QFETCH(int, limit);
        QFETCH(int, stoppedAt);
        QFETCH(QStringList, status);

        trace::Capture capture;
        Parser parser;
        const ParseRun run = runParse(parser, rules, false, pane, 12);
        if (!parse.isEmpty())
            QCOMPARE(run.bracketedParse, parse);
        QCOMPARE(run.bracketedParse, Parser::buildOut(parser.constituent));
        QCOMPARE(run.pieces, pieces);
        QCOMPARE(int(run.limit), limit);
        QCOMPARE(run.rulesStoppedAt, stoppedAt);
        QCOMPARE(run.statusMessages, status);
        QCOMPARE(parser.spacer, 12);
        QVERIFY(run.boxes.isEmpty());
        // A run writes nothing to the log.
        QCOMPARE(capture.text(), QString());
    }

    void stepLimitIsABoxAndAFlag()
    {
        Parser parser;
        const QString words = QString("x\t").repeated(50) + "a";
        const QString cats = QString("X\t").repeated(50) + "A";
        const ParseRun run = runParse(parser, { "B <- A", "A <- B" }, false, words + "\n" + cats);
        QCOMPARE(run.limit, Parser::Limit::Steps);
        QCOMPARE(run.boxes.size(), 1);
        QCOMPARE(run.boxes.at(0).second, QString("Error: Infinite loop"));
        QCOMPARE(run.steps, Parser::stepLimitFor(51) + 1);
    }

    // A worker's silence is its own: the window's trace goes on meanwhile.
    void silenceIsPerThread()
    {
        trace::Capture capture;
        trace::Batch batch;
        trace::write("before ");
        ParseRun fromWorker;
        std::thread worker([&] {
            Parser parser;
            fromWorker = runParse(parser, { "NP <- N" }, false, "dog\nN");
        });
        worker.join();
        trace::write("after");
        trace::Batch::flush();
        QCOMPARE(capture.text(), QString("before after"));
        QCOMPARE(fromWorker.bracketedParse, QString("(NP(N(dog)))"));
    }

    void paneTextForStoredClause()
    {
        trace::Capture capture;
        QCOMPARE(clausePaneTextFor("(N(dog)) (V(runs))", false), QString("dog\truns\nN\tV"));
        QCOMPARE(clausePaneTextFor("(N(dog))", true),
            QString(QChar(0x200F)) + "dog\n" + QChar(0x200F) + "N");
        QCOMPARE(capture.text(), QString());
    }
};

QTEST_APPLESS_MAIN(TestWindowlessRun)
#include "tst_windowlessrun.moc"
