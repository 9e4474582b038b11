/*
 * Runs complete parses and checks what comes back: messages, faulty rule lines, the two halves of
 * the trace and the bracketed output, along with the node tree the parser keeps. The main rule
 * tested is ownership over time. The texts and lists in a ParseResult stay as they were after
 * later parses, while the parser's own constituents and error list are replaced each time. The
 * last test covers the static output functions on nodes made by hand.
 */
#include "RebuildResult.h"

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

    // The rules' half holds what the reading gave, the clause's half what
    // the passes gave; parsing writes nothing to the log itself.
    void halvesInOrder()
    {
        Parser parser;
        trace::Capture capture;
        // The middle rule has no daughters and is refused, but the rules around it still count: V
        // becomes a VP, while N stays bare for want of a working NP rule. The 17 is there to be
        // found again in both the parser and the result.
        const ParseResult result = parser.parse(
            { "VP <- V", "NP <-", "AP <- A" }, tabbedClause("N V", "dog runs"), false, 17);
        QCOMPARE(capture.text(), QString());
        QCOMPARE(parser.spacer, 17);
        QCOMPARE(result.spacer, 17);
        QCOMPARE(result.ruleMessages, QStringList { "Invalid PSR NP <- not complete." });
        QVERIFY(result.clauseMessages.isEmpty());
        QVERIFY(result.boxes.isEmpty());
        // The error list holds the rule line as it was given; the sentence about it is in
        // ruleMessages.
        QCOMPARE(result.ruleErrors, QStringList { "NP <-" });
        QCOMPARE(result.bracketedParse, QString("(N(dog))(VP(V(runs)))"));
        QVERIFY(result.ruleTrace.startsWith("\n\n--------- DoBuild ---------\ngetHeadInx"));
        // The clause heading belongs to the second half, and finding it in the first would mean
        // the cut was made too late.
        QVERIFY(!result.ruleTrace.contains("Parsing ..."));
        QVERIFY(result.clauseTrace.startsWith("\n------------------------\nParsing ...\n"));
        QVERIFY(result.clauseTrace.endsWith("-------------------------\n(N(dog))(VP(V(runs)))\n"));
        QCOMPARE(result.trace(), result.ruleTrace + result.clauseTrace);
    }

    // Off the window's thread the trace is silenced: no text is made at all.
    void noTraceWhenSilenced()
    {
        Parser parser;
        // Silence works for as long as this object lives, so it has to be in place before the
        // parse starts.
        trace::Silence silence;
        const ParseResult result
            = parser.parse({ "VP <- V", "NP <-" }, tabbedClause("N V", "dog runs"), false);
        QVERIFY(!result.traced);
        QCOMPARE(result.ruleTrace, QString());
        QCOMPARE(result.clauseTrace, QString());
        // Messages do not depend on tracing: the faulty rule is reported although both trace
        // halves are empty.
        QCOMPARE(result.ruleMessages, QStringList { "Invalid PSR NP <- not complete." });
        QCOMPARE(result.bracketedParse, QString("(N(dog))(VP(V(runs)))"));
    }

    void clausePane_data()
    {
        QTest::addColumn<QString>("pane");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QStringList>("labels");
        // No text at all still makes one node, with an empty label over an empty word, written
        // (()).
        QTest::newRow("empty pane") << ""
                                    << "(())" << QStringList { "" };
        QTest::newRow("tabs, line feeds and marks")
            << "\t\n" + QString(QChar(0x200F)) << "(())" << QStringList { "" };
        QTest::newRow("one line") << "dog\truns"
                                  << "(-(dog))(-(runs))" << QStringList { "-", "-" };
        // The item ((-)) cannot be split into category and word, so it serves whole as both the
        // label and the word of the second node.
        QTest::newRow("surplus empty category")
            << "dog\nN\t"
            << "(N(dog))(((-))(((-))))" << QStringList { "N", "((-))" };
        // Reading (V()) finds the category V but no word, so the word node holds the entire item.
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
        // With no rules nothing can combine, so each item stays a level 1 node with its word as a
        // level 0 child.
        QCOMPARE(rebuildPane(parser, {}, pane).bracketedParse, output);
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
        rebuild(parser, { "NP <- N" }, "N N N");
        QCOMPARE(parser.constituent.size(), size_t(3));
        const ParseResult result = rebuild(parser, {}, "V");
        QCOMPARE(parser.constituent.size(), size_t(1));
        // The result points at the parser's own list and does not copy it. The pointer is good
        // only while that parser lives, and it shows whatever the latest parse left there.
        QCOMPARE(result.constituents, &parser.constituent);
        QCOMPARE(result.bracketedParse, QString("(V(v))"));
    }

    // The window shows a result while the re-colouring of the rules pane
    // may parse again on the same parser: the result shown stays whole, the
    // parser's tables and constituents are those of the last parse.
    void parseWhileAResultIsShown_data()
    {
        QTest::addColumn<QStringList>("nestedRules");
        QTest::addColumn<QString>("nestedOutput");
        // These are the valid rules of the first parse in another order, which must not change the
        // tree.
        QTest::newRow("same rules") << QStringList { "NP <- (Det) N", "S <- NP VP", "VP <- V (NP)" }
                                    << "(S(NP(Det(the))(N(dog)))(VP(V(barks))))";
        // Without rules for VP and S the verb stays a bare V beside the NP, although the first
        // result still shows the whole sentence.
        QTest::newRow("rules changed meanwhile")
            << QStringList { "NP <- (Det) N" } << "(NP(Det(the))(N(dog)))(V(barks))";
    }
    void parseWhileAResultIsShown()
    {
        QFETCH(QStringList, nestedRules);
        QFETCH(QString, nestedOutput);
        Parser parser;
        const ParseResult shown = rebuild(parser,
            { "NP <- (Det) N", "VP <- V (NP)", "S <- NP VP", "NP <-" }, "Det N V", "the dog barks");
        const ParseResult nested = rebuild(parser, nestedRules, "Det N V", "the dog barks");
        QCOMPARE(shown.bracketedParse, QString("(S(NP(Det(the))(N(dog)))(VP(V(barks))))"));
        QCOMPARE(shown.ruleErrors, QStringList { "NP <-" });
        QCOMPARE(shown.ruleMessages, QStringList { "Invalid PSR NP <- not complete." });
        QCOMPARE(nested.bracketedParse, nestedOutput);
        // Only the first parse had the faulty line, so the second has emptied the parser's list
        // while shown.ruleErrors keeps its entry.
        QVERIFY(parser.PSRErrors.isEmpty());
        QCOMPARE(Parser::buildOut(parser.constituent), nestedOutput);
        for (const auto& node : parser.constituent)
            QCOMPARE(node->parent, nullptr);
    }

    void outputHelpers()
    {
        NODE np(2, nullptr, "NP");
        // addTo returns a plain pointer to the new child, which its mother owns, so n is valid
        // only as long as np is.
        NODE* n = NODE::addTo(&np, 1, "N");
        NODE::addTo(n, 0, "dog");
        QCOMPARE(Parser::bOut(np), QString("(NP(N(dog)))"));
        QCOMPARE(Parser::bOut(*n->child.front()), QString("(dog)"));
        NodeList nodes;
        // Labels go into the output as they are: the angle brackets are not escaped for rich text.
        nodes.push_back(std::make_unique<NODE>(1, nullptr, "<b>"));
        nodes.push_back(std::make_unique<NODE>(1, nullptr, "V"));
        QCOMPARE(Parser::buildOut(nodes), QString("(<b>)(V)"));
        QCOMPARE(Parser::buildOut(NodeList()), QString());
        trace::Capture capture;
        Parser::printOut(nodes);
        Parser::debugParse("x");
        // printOut ends its text with a line feed and debugParse adds none, so "x" stands alone on
        // the second line.
        QCOMPARE(capture.text(), QString("(<b>)(V)\nx"));
        QCOMPARE(Parser::join(", ", { "a", "b", "c" }), QString("a, b, c"));
        QCOMPARE(Parser::join(", ", {}), QString());
    }
};

QTEST_APPLESS_MAIN(TestDriver)
#include "tst_driver.moc"
