#include "RecordingHost.h"

#include "grammar/Parser.h"
#include "grammar/Trace.h"

#include <QtTest>

class TestDriver : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        trace::setSink([](const QString&) {});
    }

    void stepsInOrder()
    {
        Parser parser;
        RecordingHost host;
        host.spacerValue = 17;
        trace::Capture capture;
        rebuild(parser, host, { "VP <- V", "NP <-", "AP <- A" }, "N V", "dog runs");
        QCOMPARE(parser.spacer, 17);
        QCOMPARE(host.calls,
            QStringList({ "statusBarMsg", "rehighlightRules", "clausePaneText", "setOutputPaneText",
                "buildTreeFromParsed" }));
        QCOMPARE(host.output, QString("(N(dog))(VP(V(runs)))"));
        QVERIFY(capture.text().startsWith("\n\n--------- DoBuild ---------\ngetHeadInx"));
        QVERIFY(capture.text().endsWith("-------------------------\n(N(dog))(VP(V(runs)))\n"));
    }

    void clausePane_data()
    {
        QTest::addColumn<QString>("pane");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("empty pane") << ""
                                    << "(())" << QStringList { "" };
        QTest::newRow("tabs, line feeds and marks")
            << "\t\n" + QString(QChar(0x200F)) << "(())" << QStringList { "" };
        QTest::newRow("one line") << "dog\truns"
                                  << "(-(dog))(-(runs))" << QStringList { "-", "-" };
        QTest::newRow("surplus empty category")
            << "dog\nN\t"
            << "(N(dog))(((-))(((-))))" << QStringList { "N", "((-))" };
        QTest::newRow("empty word") << "dog\t\nN\tV"
                                    << "(N(dog))(V((V())))" << QStringList { "N", "V" };
        QTest::newRow("blanks trimmed from labels") << " dog \n N "
                                                    << "(N(dog))" << QStringList { "N" };
        QTest::newRow("rtl marks never reach nodes")
            << QString(QChar(0x200F)) + "dog\n" + QString(QChar(0x200F)) + "N"
            << "(N(dog))" << QStringList { "N" };
    }
    void clausePane()
    {
        QFETCH(QString, pane);
        QFETCH(QString, output);
        QFETCH(QStringList, labels);
        Parser parser;
        RecordingHost host;
        host.clause = pane;
        parser.DoParse({}, false, host);
        QCOMPARE(host.output, output);
        QStringList got;
        for (const auto& node : parser.constituent) {
            got << node->str;
            QCOMPARE(node->level, 1);
            QCOMPARE(node->parent, nullptr);
            QCOMPARE(node->child.size(), size_t(1));
            QCOMPARE(node->child.front()->level, 0);
            QCOMPARE(node->child.front()->parent, node.get());
        }
        QCOMPARE(got, labels);
    }

    void nodesReplacedEveryRebuild()
    {
        Parser parser;
        RecordingHost host;
        rebuild(parser, host, { "NP <- N" }, "N N N");
        QCOMPARE(parser.constituent.size(), size_t(3));
        rebuild(parser, host, {}, "V");
        QCOMPARE(parser.constituent.size(), size_t(1));
        QCOMPARE(host.output, QString("(V(v))"));
    }

    void nestedRebuildInsideRecolouring_data()
    {
        QTest::addColumn<QStringList>("nestedRules");
        QTest::addColumn<QString>("output");
        QTest::newRow("same rules") << QStringList { "NP <- (Det) N", "S <- NP VP", "VP <- V (NP)" }
                                    << "(S(NP(Det(the))(N(dog)))(VP(V(barks))))";
        QTest::newRow("rules changed meanwhile")
            << QStringList { "NP <- (Det) N" } << "(NP(Det(the))(N(dog)))(V(barks))";
    }
    void nestedRebuildInsideRecolouring()
    {
        QFETCH(QStringList, nestedRules);
        QFETCH(QString, output);
        Parser parser;
        RecordingHost host;
        int depth = 0;
        host.onRehighlight = [&] {
            // The window's rules-pane handler rebuilds once; guard against recursion.
            if (depth++ > 0)
                return;
            parser.DoParse(nestedRules, false, host);
            QCOMPARE(parser.constituent.size(), size_t(1) + (nestedRules.size() == 1 ? 1 : 0));
        };
        const QString out = rebuild(parser, host,
            { "NP <- (Det) N", "VP <- V (NP)", "S <- NP VP", "NP <-" }, "Det N V", "the dog barks");
        QCOMPARE(depth, 2);
        QCOMPARE(out, output);
        QCOMPARE(host.treeBuilds, 2);
        QCOMPARE(host.calls,
            QStringList({ "statusBarMsg", "rehighlightRules", "rehighlightRules", "clausePaneText",
                "setOutputPaneText", "buildTreeFromParsed", "clausePaneText", "setOutputPaneText",
                "buildTreeFromParsed" }));
        // The table and the error list are those of the nested (last) reading.
        QVERIFY(parser.PSRErrors.isEmpty());
        QCOMPARE(Parser::buildOut(parser.constituent), output);
        for (const auto& node : parser.constituent)
            QCOMPARE(node->parent, nullptr);
    }

    void outputHelpers()
    {
        NODE np(2, nullptr, "NP");
        NODE* n = NODE::addTo(&np, 1, "N");
        NODE::addTo(n, 0, "dog");
        QCOMPARE(Parser::bOut(np), QString("(NP(N(dog)))"));
        QCOMPARE(Parser::bOut(*n->child.front()), QString("(dog)"));
        NodeList nodes;
        nodes.push_back(std::make_unique<NODE>(1, nullptr, "<b>"));
        nodes.push_back(std::make_unique<NODE>(1, nullptr, "V"));
        QCOMPARE(Parser::buildOut(nodes), QString("(<b>)(V)"));
        QCOMPARE(Parser::buildOut(NodeList()), QString());
        trace::Capture capture;
        Parser::printOut(nodes);
        Parser::debugParse("x");
        QCOMPARE(capture.text(), QString("(<b>)(V)\nx"));
        QCOMPARE(Parser::join(", ", { "a", "b", "c" }), QString("a, b, c"));
        QCOMPARE(Parser::join(", ", {}), QString());
    }
};

QTEST_APPLESS_MAIN(TestDriver)
#include "tst_driver.moc"
