// A parse given by hand as a clause's expected parse: kept in the parser's
// own notation when well formed and over the clause's words, refused with
// what is wrong and where otherwise.

#include "workbench/ExpectedParseText.h"

#include <QtTest>

// One table drives the single test: readExpectedParseText gets a text and the clause's words, and
// answers with either the parse to keep or the problem found.
class TestExpectedParseText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Exactly one of parse and problem is filled in each row, which lets the test derive taken()
    // from the problem alone.
    void read_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("parse"); // what is kept
        QTest::addColumn<QString>("problem"); // or why not

        const QStringList barks { "the", "dog", "barks" };
        const QString sentence = "(S(NP(Det(the))(N(dog)))(VP(V(barks))))";
        QTest::newRow("as the parser writes it") << sentence << barks << sentence << "";
        // Blanks and line breaks around the brackets go, so the kept parse is always a single
        // line.
        QTest::newRow("with room to read it, over lines")
            << "  (S (NP (Det (the)) (N (dog)))\n     (VP (V (barks))))\n"
            << barks << sentence << "";
        // Several brackets side by side are accepted, as for a clause that parses only in pieces.
        // The words are counted across them.
        QTest::newRow("pieces") << "(NP(N(dog))) (P(in))" << QStringList { "dog", "in" }
                                << "(NP(N(dog)))(P(in))"
                                << "";
        // Blanks at the ends of a word are trimmed, the one inside stays, since "big dog" is one
        // entry in the word list.
        QTest::newRow("a word with a blank inside")
            << "(NP(N( big dog )))" << QStringList { "big dog" } << "(NP(N(big dog)))"
            << "";
        QTest::newRow("nothing") << " \n " << barks << ""
                                 << "no parse was given";
        // Four brackets open and three close. Closings pair with the innermost opening, so the one
        // left over is that of S at column 1.
        QTest::newRow("a bracket left open")
            << "(S(NP(N(dog)))" << QStringList { "dog" } << ""
            << "not well formed at column 1: the bracket opened here is never closed";
        // A text of several lines has the line named as well; a text of one line gets the column
        // only.
        QTest::newRow("a bracket left open, over lines")
            << "(S\n(NP(N(dog)))\n(VP(V(barks))" << QStringList { "dog", "barks" } << ""
            << "not well formed at line 1, column 1: the bracket opened here is never closed";
        // Columns count from 1: the eight characters of "(N(dog))" are balanced, and the ninth is
        // the extra bracket.
        QTest::newRow("one ) too many")
            << "(N(dog)))" << QStringList { "dog" } << ""
            << "not well formed at column 9: a closing bracket with no opening bracket before it";
        QTest::newRow("text before the brackets")
            << "x(N(dog))" << QStringList { "dog" } << ""
            << "not well formed at column 1: text outside the brackets";
        QTest::newRow("a word beside a bracket") << "(NP(N(dog)) x)" << QStringList { "dog" } << ""
                                                 << "not well formed at column 13: text after a "
                                                    "phrase's brackets, where a bracket belongs";
        // The position is that of the bracket lacking a label, not of the N bracket after it.
        QTest::newRow("a phrase without a label")
            << "(S( (N(dog))))" << QStringList { "dog" } << ""
            << "not well formed at column 3: a bracket without a label or word";
        // The word list holds an empty string too, so a comparison of words would find no
        // difference; the refusal has to come from the form.
        QTest::newRow("an empty word") << "(N())" << QStringList { "" } << ""
                                       << "not well formed at column 3: a bracket without a "
                                          "label or word";
        // NP stands directly over "dog" but also has Det as a daughter, so it does not count as
        // the word's own category. Words are numbered from 1.
        QTest::newRow("a word without its category")
            << "(NP(Det(the))(dog))" << QStringList { "the", "dog" } << ""
            << "word 2 \"dog\" has no category of its own over it";
        // N is shared by two words, and the first of them is the one reported.
        QTest::newRow("a word beside another under one category")
            << "(N(the)(dog))" << QStringList { "the", "dog" } << ""
            << "word 1 \"the\" has no category of its own over it";
        QTest::newRow("a word with no category at all")
            << "(dog)" << QStringList { "dog" } << ""
            << "word 1 \"dog\" has no category of its own over it";
        QTest::newRow("another word") << "(S(NP(Det(the))(N(cat)))(VP(V(barks))))" << barks << ""
                                      << "word 2 is \"cat\", the clause has \"dog\"";
        // Both words given agree with the clause, so the message names the next one expected.
        QTest::newRow("a word short")
            << "(S(NP(Det(the))(N(dog))))" << barks << ""
            << "the parse ends after word 2; the clause goes on with \"barks\"";
        QTest::newRow("a word more")
            << "(S(NP(Det(the))(N(dog)))(VP(V(barks))(Adv(loudly))))" << barks << ""
            << "word 4 \"loudly\" is not in the clause, which has 3 words";
        // Here label and word share one bracket, "(Det the)", and the result is rewritten as
        // "(Det(the))".
        QTest::newRow("Penn, as papers write it")
            << "(S (NP (Det the) (N dog))\n   (VP (V barks)))" << barks << sentence << "";
        QTest::newRow("square brackets")
            << "[S [NP [Det the] [N dog]] [VP [V barks]]]" << barks << sentence << "";
        // The label S-Q is kept whole, not cut back to S.
        QTest::newRow("Penn keeps the grammar's labels")
            << "(S-Q (NP (N dog)))" << QStringList { "dog" } << "(S-Q(NP(N(dog))))"
            << "";
        QTest::newRow("Penn with another word")
            << "(S (NP (Det the) (N cat)) (VP (V barks)))" << barks << ""
            << "word 2 is \"cat\", the clause has \"dog\"";
        // The second line closes its own brackets, so the open one is S on the first line.
        QTest::newRow("Penn left open, over lines")
            << "(S (NP (Det the) (N dog))\n   (VP (V barks))" << barks << ""
            << "not well formed at line 1, column 1: the bracket opened here is never closed";
        // The same words are not enough; they are compared place by place, and the first mismatch
        // is told.
        QTest::newRow("words in another order")
            << "(S(NP(N(dog))(Det(the)))(VP(V(barks))))" << barks << ""
            << "word 1 is \"dog\", the clause has \"the\"";
    }

    void read()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        QFETCH(QString, parse);
        QFETCH(QString, problem);
        const ExpectedParseText read = readExpectedParseText(text, words);
        // The problem is compared first, so that a failing row prints the reason for a refusal
        // rather than just an empty parse.
        QCOMPARE(read.problem, problem);
        QCOMPARE(read.parse, parse);
        QCOMPARE(read.taken(), problem.isEmpty());
    }
};

QTEST_MAIN(TestExpectedParseText)
#include "tst_handparse.moc"
