// Parses written as bracketed trees for other tools, and refused where those
// tools would read something else back.

#include "export/TreeTextExport.h"

#include <QtTest>

// Checks bracketedTreeText() from both sides. Good parses are written in Penn and square style,
// compared with the exact text expected and read back through readClauseTree() to the same parse;
// bad ones must give no text and a problem that says why. Each _data slot fills the rows for the
// slot it is named after, which fetches them by column name and type, so the two must change
// together. BracketStyle is made a metatype so that it can be a column.
Q_DECLARE_METATYPE(BracketStyle)

class TestTreeTextExport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void writes_data()
    {
        QTest::addColumn<QString>("parse");
        QTest::addColumn<QString>("penn");
        QTest::addColumn<QString>("square");
        QTest::newRow("a sentence") << "(S(NP(Det(the))(N(dog)))(VP(V(barks))))"
                                    << "(S (NP (Det the) (N dog)) (VP (V barks)))"
                                    << "[S [NP [Det the] [N dog]] [VP [V barks]]]";
        // The parse is two trees side by side with no root of their own, so the output wraps them
        // in a bracket with a blank where the label would be.
        QTest::newRow("a clause in pieces, under an empty root label")
            << "(NP(N(dog)))(VP(V(barks)))"
            << "( (NP (N dog)) (VP (V barks)) )"
            << "[ [NP [N dog]] [VP [V barks]] ]";
        QTest::newRow("one word") << "(N(dog))"
                                  << "(N dog)"
                                  << "[N dog]";
        QTest::newRow("right to left, in reading order")
            << QString::fromUtf8("(S(V(قرأ))(N(الولد)))")
            << QString::fromUtf8("(S (V قرأ) (N الولد))")
            << QString::fromUtf8("[S [V قرأ] [N الولد]]");
    }

    void writes()
    {
        QFETCH(QString, parse);
        QFETCH(QString, penn);
        QFETCH(QString, square);
        const BracketedTreeText asPenn = bracketedTreeText(parse, BracketStyle::Penn);
        const BracketedTreeText asSquare = bracketedTreeText(parse, BracketStyle::Square);
        QCOMPARE(asPenn.text, penn);
        QCOMPARE(asSquare.text, square);
        // And each reads back as the parse it came from.
        for (const QString& text : { penn, square }) {
            // Guess is passed for both texts, so the reader has to tell round from square brackets
            // by itself.
            const ClauseTreeRead read = readClauseTree(text, { TreeNotation::Guess, true });
            QVERIFY2(!read.error.isError(), qPrintable(read.error.text()));
            QCOMPARE(parseNotation(read.tree), parse);
        }
    }

    void refuses_data()
    {
        QTest::addColumn<QString>("parse");
        QTest::addColumn<BracketStyle>("style");
        QTest::addColumn<QString>("problem");
        QTest::newRow("a blank in a word")
            << "(NP(N(big dog)))" << BracketStyle::Penn << "the word \"big dog\" holds a blank";
        // The same parse is fine in Penn style, as featuresStayInPenn() shows; only square output
        // would mix the feature's brackets with the tree's.
        QTest::newRow("a feature's brackets, in square brackets")
            << "(S[q](V(go)))" << BracketStyle::Square << "the label \"S[q]\" holds a bracket";
        QTest::newRow("no words") << "(())" << BracketStyle::Penn << "the clause has no words";
        // Three brackets open and two close.
        QTest::newRow("not a parse") << "(S(N(dog))" << BracketStyle::Penn << "cannot be read";
    }

    void refuses()
    {
        QFETCH(QString, parse);
        QFETCH(BracketStyle, style);
        QFETCH(QString, problem);
        const BracketedTreeText written = bracketedTreeText(parse, style);
        // A null and an empty QString compare equal, so either passes here.
        QCOMPARE(written.text, QString());
        QVERIFY2(written.problem.contains(problem), qPrintable(written.problem));
    }

    void featuresStayInPenn()
    {
        QCOMPARE(
            bracketedTreeText("(S[q](V(go)))", BracketStyle::Penn).text, QString("(S[q] (V go))"));
    }
};

QTEST_MAIN(TestTreeTextExport)
#include "tst_treetextexport.moc"
