// Bracketed trees from other tools read into clauses: the notations, the
// treebank clean-up, and malformed texts told with their line and column.

#include "grammar/TreeText.h"

#include <QtTest>

Q_DECLARE_METATYPE(TreeNotation)

class TestTreeText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsTrees_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("keepLabels");
        QTest::addColumn<QStringList>("parses");

        const QString sentence = "(S(NP(Det(the))(N(dog)))(VP(V(barks))))";
        QTest::newRow("Penn") << "(S (NP (Det the) (N dog)) (VP (V barks)))" << false
                              << QStringList { sentence };
        QTest::newRow("Penn, many trees across lines")
            << "(S (NP (Det the)\n       (N dog))\n   (VP (V barks)))\n\n(NP (N cats))\n"
            << false << QStringList { sentence, "(NP(N(cats)))" };
        QTest::newRow("Penn, the outer bracket of treebank files")
            << "( (S (NP (Det the) (N dog)) (VP (V barks))) )\n( (NP (N cats)) )" << false
            << QStringList { sentence, "(NP(N(cats)))" };
        QTest::newRow("square brackets")
            << "[S [NP [Det the] [N dog]] [VP [V barks]]]" << false << QStringList { sentence };
        QTest::newRow("the program's own notation, a clause a line")
            << sentence + "\n(NP(N(cats)))(VP(V(sleep)))\n"
            << false << QStringList { sentence, "(NP(N(cats)))(VP(V(sleep)))" };
        QTest::newRow("an unlabelled root over several trees is a clause in pieces")
            << "( (NP (N dog)) (VP (V barks)) )" << false
            << QStringList { "(NP(N(dog)))(VP(V(barks)))" };
        QTest::newRow("square brackets in pieces") << "[ [NP [N dog]] [VP [V barks]] ]" << false
                                                   << QStringList { "(NP(N(dog)))(VP(V(barks)))" };
        QTest::newRow("empty elements and the phrases they leave empty")
            << "(S (NP-SBJ (-NONE- *T*-1)) (VP (V barks) (NP (-NONE- *))))" << false
            << QStringList { "(S(VP(V(barks))))" };
        QTest::newRow("function tags and indices stripped")
            << "(S (NP-SBJ-1 (N dog)) (VP=2 (V barks)) (-LRB- -LRB-) (PRP$ its))" << false
            << QStringList { "(S(NP(N(dog)))(VP(V(barks)))(-LRB-(-LRB-))(PRP$(its)))" };
        QTest::newRow("labels kept when asked")
            << "(S (NP-SBJ-1 (N dog)) (VP=2 (V barks)))" << true
            << QStringList { "(S(NP-SBJ-1(N(dog)))(VP=2(V(barks))))" };
        QTest::newRow("the program's own labels keep their hyphens")
            << "(S(NP-x(N(dog))))" << false << QStringList { "(S(NP-x(N(dog))))" };
        QTest::newRow("features in labels, words beyond ASCII")
            << QString::fromUtf8("(S[q] (V قرأ) (N الولد))") << false
            << QStringList { QString::fromUtf8("(S[q](V(قرأ))(N(الولد)))") };
        QTest::newRow("a one-word tree with blanks and CR LF around it")
            << "  \t(N dog)  \r\n"
            << false << QStringList { "(N(dog))" };
    }

    void readsTrees()
    {
        QFETCH(QString, text);
        QFETCH(bool, keepLabels);
        QFETCH(QStringList, parses);
        const TreeTextRead read = readTreeText(text, { TreeNotation::Guess, keepLabels });
        QVERIFY2(!read.error.isError(), qPrintable(read.error.text()));
        QStringList got;
        for (const BracketedTree& tree : read.trees)
            got << parseNotation(tree);
        QCOMPARE(got, parses);
    }

    void clauseOfATree()
    {
        const ClauseTreeRead read
            = readClauseTree("( (NP (Det the) (N dog)) (VP (V barks) (Adv (Adv very))) )");
        QVERIFY(!read.error.isError());
        QCOMPARE(clauseNotation(read.tree), QString("(Det(the)) (N(dog)) (V(barks)) (Adv(very))"));
        QCOMPARE(read.tree.words(), QStringList({ "the", "dog", "barks", "very" }));
    }

    void refuses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("reason");

        QTest::newRow("a bracket never closed")
            << "(S (NP (N dog)) (VP (V barks))" << 1 << 1 << "never closed";
        QTest::newRow("the second tree left open") << "(S (N a))\n  (S (N b)\n"
                                                   << 2 << 3 << "never closed";
        QTest::newRow("one closing bracket too many")
            << "(S (N a)))" << 1 << 10 << "closing bracket with no opening";
        QTest::newRow("a word beside a phrase")
            << "(S the (N dog))" << 1 << 4 << "\"the\" has no category of its own";
        QTest::newRow("two words under one label")
            << "(NP (N big dog))" << 1 << 8 << "\"big\" has no category of its own";
        QTest::newRow("a word outside any bracket")
            << "(S (N a))\ndog" << 2 << 1 << "\"dog\" stands outside any bracket";
        QTest::newRow("a word alone in the program's notation")
            << "(S(N(a)))(dog)" << 1 << 10 << "\"dog\" has no category";
        QTest::newRow("empty") << "" << 1 << 1 << "no tree";
        QTest::newRow("only blanks") << "  \n   " << 2 << 4 << "no tree";
        QTest::newRow("a label with nothing under it")
            << "(S (NP) (V barks))" << 1 << 4 << "nothing under NP";
        QTest::newRow("an empty bracket") << "(S ( ) (V barks))" << 1 << 4 << "empty bracket";
        QTest::newRow("a round bracket as a word")
            << "[S [PU (] [N a]]" << 1 << 8 << "holds a round bracket";
        QTest::newRow("nothing left once empty elements go")
            << "(S (N a))\n(S (-NONE- *))" << 2 << 1 << "no word is left";
        QTest::newRow("a tab in a word of the program's notation")
            << "(S(N(a\tb))(V(c)))" << 1 << 5 << "control character";
        QTest::newRow("columns count characters, not halves of one")
            << QString::fromUtf8("(N \xf0\x9d\x90\x80) )") << 1 << 7 << "closing bracket";
    }

    void refuses()
    {
        QFETCH(QString, text);
        QFETCH(int, line);
        QFETCH(int, column);
        QFETCH(QString, reason);
        const TreeTextRead read = readTreeText(text);
        QVERIFY(read.error.isError());
        QVERIFY(read.trees.isEmpty());
        QVERIFY2(read.error.reason.contains(reason), qPrintable(read.error.reason));
        QCOMPARE(read.error.line, line);
        QCOMPARE(read.error.column, column);
    }

    void guessesTheNotation_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<TreeNotation>("notation");
        QTest::newRow("Penn") << "(S (N dog))" << TreeNotation::Penn;
        QTest::newRow("Penn written tight") << "(S(N dog)(V barks))" << TreeNotation::Penn;
        QTest::newRow("square") << "\n [S [N dog]]" << TreeNotation::Square;
        QTest::newRow("the program's") << "(S(N(dog)))" << TreeNotation::Parse;
        QTest::newRow("the program's, no words") << "(())" << TreeNotation::Parse;
    }

    void guessesTheNotation()
    {
        QFETCH(QString, text);
        QFETCH(TreeNotation, notation);
        QCOMPARE(guessNotation(text), notation);
    }

    // Each tree of the text read again from the program's notation is the
    // same tree: the writer and the reader agree.
    void ownNotationReadsBack()
    {
        const TreeTextRead read = readTreeText(
            "(S (NP (Det the) (Adj big) (N dog)) (VP (V barks)))\n( (NP (N a)) (VP (V b)) )");
        QVERIFY(!read.error.isError());
        for (const BracketedTree& tree : read.trees) {
            const ClauseTreeRead again = readClauseTree(parseNotation(tree));
            QVERIFY(!again.error.isError());
            QCOMPARE(parseNotation(again.tree), parseNotation(tree));
        }
    }
};

QTEST_MAIN(TestTreeText)
#include "tst_treetext.moc"
