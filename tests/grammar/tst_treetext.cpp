// Bracketed trees from other tools read into clauses: the notations, the
// treebank clean-up, and malformed texts told with their line and column.

#include "grammar/TreeText.h"

#include <QtTest>

// The test table stores its columns by meta-type, so addColumn and QFETCH need this enum
// registered before guessesTheNotation can use it as a column.
Q_DECLARE_METATYPE(TreeNotation)

class TestTreeText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every row is read with the notation guessed from the text, so a row tests the guess as well
    // as the reader. The expected strings are in the program's own notation, where each word has a
    // bracket of its own and no blanks stand between brackets.
    void readsTrees_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("keepLabels");
        QTest::addColumn<QStringList>("parses");

        // Several rows expect this one string, which shows that line breaks, square brackets, an
        // outer wrapper and the program's own notation all lead to the same tree.
        const QString sentence = "(S(NP(Det(the))(N(dog)))(VP(V(barks))))";
        QTest::newRow("Penn") << "(S (NP (Det the) (N dog)) (VP (V barks)))" << false
                              << QStringList { sentence };
        QTest::newRow("Penn, many trees across lines")
            << "(S (NP (Det the)\n       (N dog))\n   (VP (V barks)))\n\n(NP (N cats))\n"
            << false << QStringList { sentence, "(NP(N(cats)))" };
        // An unlabelled bracket over a single tree is dropped, and each such wrapper gives its own
        // entry. Compare the row below with an unlabelled root over two trees, which gives one
        // entry with both trees in it.
        QTest::newRow("Penn, the outer bracket of treebank files")
            << "( (S (NP (Det the) (N dog)) (VP (V barks))) )\n( (NP (N cats)) )" << false
            << QStringList { sentence, "(NP(N(cats)))" };
        QTest::newRow("square brackets")
            << "[S [NP [Det the] [N dog]] [VP [V barks]]]" << false << QStringList { sentence };
        // In this notation a line is one clause, so the two neighbouring brackets of the second
        // line stay together as one entry. In Penn text two top brackets would be two trees.
        QTest::newRow("the program's own notation, a clause a line")
            << sentence + "\n(NP(N(cats)))(VP(V(sleep)))\n"
            << false << QStringList { sentence, "(NP(N(cats)))(VP(V(sleep)))" };
        QTest::newRow("an unlabelled root over several trees is a clause in pieces")
            << "( (NP (N dog)) (VP (V barks)) )" << false
            << QStringList { "(NP(N(dog)))(VP(V(barks)))" };
        QTest::newRow("square brackets in pieces") << "[ [NP [N dog]] [VP [V barks]] ]" << false
                                                   << QStringList { "(NP(N(dog)))(VP(V(barks)))" };
        // Removal works its way upwards: NP-SBJ has nothing left once its -NONE- goes, so it goes
        // too, and so does the NP inside VP. VP keeps its verb and therefore stays.
        QTest::newRow("empty elements and the phrases they leave empty")
            << "(S (NP-SBJ (-NONE- *T*-1)) (VP (V barks) (NP (-NONE- *))))" << false
            << QStringList { "(S(VP(V(barks))))" };
        // The label is cut at the first hyphen or equals sign that follows some text, so NP-SBJ-1
        // becomes NP and VP=2 becomes VP. -LRB- starts with a hyphen and must come through whole,
        // or the tag would be lost.
        QTest::newRow("function tags and indices stripped")
            << "(S (NP-SBJ-1 (N dog)) (VP=2 (V barks)) (-LRB- -LRB-) (PRP$ its))" << false
            << QStringList { "(S(NP(N(dog)))(VP(V(barks)))(-LRB-(-LRB-))(PRP$(its)))" };
        QTest::newRow("labels kept when asked")
            << "(S (NP-SBJ-1 (N dog)) (VP=2 (V barks)))" << true
            << QStringList { "(S(NP-SBJ-1(N(dog)))(VP=2(V(barks))))" };
        // keepLabels is false here as well, yet NP-x survives: stripping belongs to imported
        // treebank text, and a label in the program's own notation is taken as written.
        QTest::newRow("the program's own labels keep their hyphens")
            << "(S(NP-x(N(dog))))" << false << QStringList { "(S(NP-x(N(dog))))" };
        QTest::newRow("features in labels, words beyond ASCII")
            << QString::fromUtf8("(S[q] (V قرأ) (N الولد))") << false
            << QStringList { QString::fromUtf8("(S[q](V(قرأ))(N(الولد)))") };
        QTest::newRow("a one-word tree with blanks and CR LF around it")
            << "  \t(N dog)  \r\n"
            << false << QStringList { "(N(dog))" };
        QTest::newRow("the program's own notation keeps -NONE-, which an import wrote")
            << "(S(NP(-NONE-(*T*-1)))(VP(V(barks))))" << false
            << QStringList { "(S(NP(-NONE-(*T*-1)))(VP(V(barks))))" };
        // 9999 brackets labelled X and the one labelled N make exactly 10000 levels, the last
        // depth accepted. The refusal at 10001 is tested in refuses_data, so a change of the limit
        // has to move both rows.
        QTest::newRow("10000 levels deep, as deep as a parse is read")
            << QString("(X ").repeated(9999) + "(N dog)" + QString(")").repeated(9999) << false
            << QStringList { QString("(X").repeated(9999) + "(N(dog))"
                   + QString(")").repeated(9999) };
    }

    void readsTrees()
    {
        QFETCH(QString, text);
        QFETCH(bool, keepLabels);
        QFETCH(QStringList, parses);
        // Only the first two options are given; the others keep their defaults, under which empty
        // elements are dropped.
        const TreeTextRead read = readTreeText(text, { TreeNotation::Guess, keepLabels });
        QVERIFY2(!read.error.isError(), qPrintable(read.error.text()));
        QStringList got;
        for (const BracketedTree& tree : read.trees)
            got << parseNotation(tree);
        QCOMPARE(got, parses);
    }

    // A treebank file of our own making, a row for each thing such files
    // hold: the comment lines are skipped and counted in every reading.
    void readsATreebankFile_data()
    {
        // The tree column is a zero-based index into the trees of the fixture, in file order. The
        // pairs column holds each index pair as text, in the form built by readsATreebankFile.
        QTest::addColumn<int>("tree");
        QTest::addColumn<bool>("keepLabels");
        QTest::addColumn<bool>("keepEmpty");
        QTest::addColumn<QString>("parse");
        QTest::addColumn<QStringList>("pairs");

        QTest::newRow("a comment before the first tree, and the unlabelled wrapper")
            << 0 << false << false << "(S(NP(DT(The))(NN(cat)))(VP(VBD(slept)))(.(.)))"
            << QStringList();
        QTest::newRow("the ROOT wrapper")
            << 1 << false << false << "(S(NP(NNP(Mary)))(VP(VBZ(sings))))" << QStringList();
        // ROOT counts as a wrapper only while labels are being cleaned. With keepLabels it stays
        // as the top node, and NP-SBJ keeps its tag.
        QTest::newRow("ROOT kept with the labels")
            << 1 << true << false << "(ROOT(S(NP-SBJ(NNP(Mary)))(VP(VBZ(sings)))))"
            << QStringList();
        QTest::newRow("function tags stripped, punctuation tags kept")
            << 5 << false << false
            << "(S(PP(IN(in))(NP(NNS(gardens))))(,(,))(NP(NNS(roses)))(VP(VBP(grow))))"
            << QStringList();
        QTest::newRow("function tags kept")
            << 5 << true << false
            << "(S(PP-LOC(IN(in))(NP(NNS(gardens))))(,(,))(NP-SBJ(NNS(roses)))(VP(VBP(grow))))"
            << QStringList();
        QTest::newRow("empty elements dropped")
            << 2 << false << false
            << "(S(NP(DT(the))(NN(kite)))(VP(VBD(was))(VP(VBN(flown))))(.(.)))" << QStringList();
        // Words are counted from 1 and a kept empty element counts as a word: the, kite, was,
        // flown, *-1 makes the trace word 5. Its index 1 leads to the NP over words 1 to 2,
        // although the index has been stripped from that phrase's label.
        QTest::newRow("empty elements kept, an index pair")
            << 2 << false << true
            << "(S(NP(DT(the))(NN(kite)))(VP(VBD(was))(VP(VBN(flown))(NP(-NONE-(*-1)))))(.(.)))"
            << QStringList { "1: word 5 -> NP 1-2" };
        QTest::newRow("a wh trace after a comment line")
            << 3 << false << true
            << "(SBARQ(WHNP(WP(what)))(SQ(VBD(did))(NP(PRP(she)))(VP(VB(see))(NP(-NONE-(*T*-2)))))("
               "."
               "(?)))"
            << QStringList { "2: word 5 -> WHNP 1-1" };
        // The same pair as in the row above, with word 5 again pointing to the phrase over word 1,
        // but the label reported is the one in the finished tree, so it reads WHNP-2 here and WHNP
        // there.
        QTest::newRow("the pair's phrase named by its label as kept")
            << 3 << true << true
            << "(SBARQ(WHNP-2(WP(what)))(SQ(VBD(did))(NP-SBJ(PRP(she)))(VP(VB(see))(NP(-NONE-(*T*-"
               "2))"
               ")))(.(?)))"
            << QStringList { "2: word 5 -> WHNP-2 1-1" };
        // The element 0 carries no index, so it stays in the tree but yields no pair.
        QTest::newRow("an empty element without an index")
            << 4 << false << true
            << "(S(NP(PRP(He)))(VP(VBD(said))(SBAR(-NONE-(0))(S(NP(PRP(it)))(VP(VBD(rained)))))))"
            << QStringList();
        // SBAR loses its 0 but still has the clause S beneath it, so it remains.
        QTest::newRow("a phrase left empty by an empty element goes too")
            << 4 << false << false
            << "(S(NP(PRP(He)))(VP(VBD(said))(SBAR(S(NP(PRP(it)))(VP(VBD(rained)))))))"
            << QStringList();
    }

    void readsATreebankFile()
    {
        QFETCH(int, tree);
        QFETCH(bool, keepLabels);
        QFETCH(bool, keepEmpty);
        QFETCH(QString, parse);
        QFETCH(QStringList, pairs);
        // The path is joined from string literals at compile time, so the build must define the
        // macro as a quoted string. The whole file is read for each row, not just the tree under
        // test.
        QFile file(QUORVANE_SOURCE_DIR "/tests/fixtures/treebank-sample.mrg");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const TreeTextRead read = readTreeText(
            QString::fromUtf8(file.readAll()), { TreeNotation::Guess, keepLabels, keepEmpty });
        QVERIFY2(!read.error.isError(), qPrintable(read.error.text()));
        // Both counts hold under every mix of options in the table. Checking the number of trees
        // first also keeps the index used below within range.
        QCOMPARE(read.comments, 4);
        QCOMPARE(read.trees.size(), 6);
        const BracketedTree& got = read.trees.at(tree);
        QCOMPARE(parseNotation(got), parse);
        QStringList gotPairs;
        for (const IndexPair& pair : got.indexPairs)
            gotPairs << QString("%1: word %2 -> %3 %4-%5")
                            .arg(pair.index)
                            .arg(pair.trace)
                            .arg(pair.label)
                            .arg(pair.first)
                            .arg(pair.last);
        QCOMPARE(gotPairs, pairs);
    }

    // Each malformed tree is told, in the file's order, and the reading goes
    // on past it; the good trees are given only when asked for.
    void tellsEveryMalformedTree_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("places");
        QTest::addColumn<QStringList>("reasons");
        QTest::addColumn<QStringList>("good");

        // Columns count from 1 and point at the offending character: in the third line the tenth
        // character is the surplus bracket. The tree before that bracket was already complete, so
        // it is among the good ones.
        QTest::newRow("three among good ones")
            << "(S the (N a))\n(S (N b))\n(S (N c)))\n(S (V d) e)\n"
            << QStringList { "1:4", "3:10", "4:10" }
            << QStringList { "\"the\" has no category", "closing bracket", "\"e\" has no category" }
            << QStringList { "(S(N(b)))", "(S(N(c)))" };
        QTest::newRow("a tree never closed: reading goes on at the next line's bracket")
            << "(S (N a)\n(S (N b))\n(S (V\n c))" << QStringList { "1:1" }
            << QStringList { "never closed" } << QStringList { "(S(N(b)))", "(S(V(c)))" };
        QTest::newRow("a word outside the trees")
            << "(S (N a))\ndog\n(S (N b))" << QStringList { "2:1" }
            << QStringList { "\"dog\" stands outside" } << QStringList { "(S(N(a)))", "(S(N(b)))" };
        QTest::newRow("a # after a tree is no comment")
            << "(S (N a)) # a note\n(S (N b))" << QStringList { "1:11", "1:13", "1:15" }
            << QStringList { "\"#\" stands outside", "\"a\" stands outside",
                   "\"note\" stands outside" }
            << QStringList { "(S(N(a)))", "(S(N(b)))" };
        // The line is dropped as a unit: its first two pieces are sound, but without the rest they
        // would pass for a shorter clause. The x is at column 17, after pieces of 10 and 6
        // characters.
        QTest::newRow("the program's notation: a line with a bad piece is no clause")
            << "(NP(N(a)))(V(b))x\n(NP(N(c)))(V(d))\n"
            << QStringList { "1:17" } << QStringList { "text outside the brackets" }
            << QStringList { "(NP(N(c)))(V(d))" };
        // Each opening of X takes three characters, so 10000 of them fill columns 1 to 30000 and
        // the bracket one level too deep stands at 30001. Its tree is skipped to the end, which
        // lets the next line be read normally.
        QTest::newRow("a tree too deep, and the one after it")
            << QString("(X ").repeated(10000) + "(N a)" + QString(")").repeated(10000)
                + "\n(S (N e))"
            << QStringList { "1:30001" } << QStringList { "nested more than 10000 deep" }
            << QStringList { "(S(N(e)))" };
        QTest::newRow("the program's notation: a blank in a word, and the line after it")
            << "(S(N(b c))(V(d)))\n(S(N(e)))" << QStringList { "1:5" }
            << QStringList { "\"b c\" holds a blank" } << QStringList { "(S(N(e)))" };
    }

    void tellsEveryMalformedTree()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, places);
        QFETCH(QStringList, reasons);
        QFETCH(QStringList, good);
        // Both settings must report the same errors. The flag decides only whether the good trees
        // are handed out or the result is left without trees.
        for (const bool skipBad : { false, true }) {
            const TreeTextRead read
                = readTreeText(text, { TreeNotation::Guess, false, false, skipBad });
            QStringList gotPlaces;
            for (const TreeTextError& error : read.errors)
                gotPlaces << QString("%1:%2").arg(error.line).arg(error.column);
            // This comparison comes before the loop below because a failed QCOMPARE leaves the
            // function, so read.errors is indexed only when it has as many entries as the row has
            // places.
            QCOMPARE(gotPlaces, places);
            for (int i = 0; i < reasons.size(); ++i)
                QVERIFY2(
                    read.errors[i].reason.contains(reasons[i]), qPrintable(read.errors[i].reason));
            // The single error field repeats the first entry of the list, which callers that want
            // just one message can use.
            QCOMPARE(read.error.text(), read.errors.front().text());
            QStringList parses;
            for (const BracketedTree& tree : read.trees)
                parses << parseNotation(tree);
            QCOMPARE(parses, skipBad ? good : QStringList());
        }
    }

    // A clause is reduced to its words, each with the category directly above it: the phrases NP
    // and VP vanish, and of the two nested Adv nodes the one over the word remains.
    void clauseOfATree()
    {
        const ClauseTreeRead read
            = readClauseTree("( (NP (Det the) (N dog)) (VP (V barks) (Adv (Adv very))) )");
        QVERIFY(!read.error.isError());
        QCOMPARE(clauseNotation(read.tree), QString("(Det(the)) (N(dog)) (V(barks)) (Adv(very))"));
        QCOMPARE(read.tree.words(), QStringList({ "the", "dog", "barks", "very" }));
    }

    // Each text is refused as a whole at the given line and column, both counted from 1. For a
    // tree left open the place is its opening bracket, not the end of the text.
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
        // The first of the two words is the one named, because a label may stand directly over a
        // word only when that word is alone.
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
        // Square notation could hold such a word, but the program's own notation marks structure
        // with round brackets, so the result could not be read back.
        QTest::newRow("a round bracket as a word")
            << "[S [PU (] [N a]]" << 1 << 8 << "holds a round bracket";
        QTest::newRow("nothing left once empty elements go")
            << "(S (N a))\n(S (-NONE- *))" << 2 << 1 << "no word is left";
        QTest::newRow("a tab in a word of the program's notation")
            << "(S(N(a\tb))(V(c)))" << 1 << 5 << "control character";
        QTest::newRow("nothing but comments") << "# one\n  # two\n" << 3 << 1 << "no tree";
        // The place is the bracket that opens around the word, column 5, rather than the word
        // itself at column 6.
        QTest::newRow("a blank inside a word of the program's notation")
            << "(S(N(big dog))(V(barks)))" << 1 << 5 << "\"big dog\" holds a blank";
        QTest::newRow("a blank inside a label of the program's notation")
            << "(S(big N(dog))(V(barks)))" << 1 << 3 << "label \"big N\" holds a blank";
        QTest::newRow("10001 levels deep in Penn: more than a parse is read to")
            << QString("(X ").repeated(10000) + "(N dog)" + QString(")").repeated(10000) << 1
            << 30001 << "nested more than 10000 deep";
        // The letter lies outside the basic plane and takes two QChars. The stray bracket is the
        // seventh character but the eighth QChar, so a column taken straight from the string index
        // would be one too high.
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
        // Some rows start with a sound tree, as in the one with the second tree left open. By
        // default a single error withholds that tree too.
        QVERIFY(read.trees.isEmpty());
        QVERIFY2(read.error.reason.contains(reason), qPrintable(read.error.reason));
        QCOMPARE(read.error.line, line);
        QCOMPARE(read.error.column, column);
    }

    // What marks the program's notation is a word in a bracket of its own. Tight spacing is not
    // enough: in (S(N dog)(V barks)) a blank parts label from word, so it is Penn. Comment lines
    // have no say, whatever brackets they hold.
    void guessesTheNotation_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<TreeNotation>("notation");
        QTest::newRow("Penn") << "(S (N dog))" << TreeNotation::Penn;
        QTest::newRow("Penn written tight") << "(S(N dog)(V barks))" << TreeNotation::Penn;
        QTest::newRow("square") << "\n [S [N dog]]" << TreeNotation::Square;
        QTest::newRow("the program's") << "(S(N(dog)))" << TreeNotation::Parse;
        QTest::newRow("the program's, no words") << "(())" << TreeNotation::Parse;
        QTest::newRow("square after a comment holding round brackets")
            << "# see (a) and (b)\n[S [N dog]]" << TreeNotation::Square;
        QTest::newRow("Penn after a comment with a word in brackets")
            << "# (dog)\n(S(N dog))" << TreeNotation::Penn;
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
        // The second tree is a clause in pieces, so its notation is two neighbouring brackets.
        // readClauseTree has to take them back as one clause for the comparison to hold.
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
