/*
 * Fixes the conversions between the tabbed text of a clause, with words on the first line and
 * categories on the second, and its bracketed form such as (N(dog)) (V(runs)). fromTabbedText goes
 * one way and toTabbedText the other, while clauseItems cuts bracketed text into items and
 * readClauseItem takes the category and word out of one item. Most rows are edge cases: missing or
 * empty columns, right-to-left marks, odd blanks and text that will not convert. Conversion errors
 * come back through a callback and are also written to the trace.
 */
#include "grammar/ClauseNotation.h"
#include "grammar/Trace.h"

#include <QtTest>

namespace {

// The right-to-left mark has no visible width, so the rows name it instead of holding it in their
// literals.
const QString rlm = QString(QChar(0x200F));

struct Boxes {
    QStringList shown;
    // The returned function keeps a pointer to this object, so the Boxes must outlive each call
    // made through it. Title and text are joined by a bar.
    std::function<void(const QString&, const QString&)> sink()
    {
        return [this](const QString& title, const QString& text) { shown << title + "|" + text; };
    }
};

} // namespace

class TestClauseNotation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fromTabbed_data()
    {
        QTest::addColumn<QString>("tabbed");
        QTest::addColumn<QString>("bracketed");
        QTest::newRow("two lines") << "dog\truns\nN\tV"
                                   << "(N(dog)) (V(runs))";
        // With no category line each category becomes "-" and the items touch, whereas items made
        // from two lines have a blank between them.
        QTest::newRow("words only") << "dog\truns"
                                    << "(-(dog))(-(runs))";
        // A column that has a category but no word gets "-" as its word.
        QTest::newRow("more categories") << "dog\nN\tV"
                                         << "(N(dog)) (V(-))";
        QTest::newRow("empty first category") << "dog\truns\n\tV"
                                              << "(-(dog)) (V(runs))";
        // The tab makes a second word that exists but is empty, which gives V() and not the V(-)
        // of a missing word.
        QTest::newRow("trailing tab in words") << "dog\t\nN\tV"
                                               << "(N(dog)) (V())";
        // The surplus column has neither word nor category text. The word becomes "-" but the
        // category stays empty, unlike the empty category beside a real word, which becomes "-".
        QTest::newRow("surplus empty category") << "dog\nN\t"
                                                << "(N(dog)) ((-))";
        QTest::newRow("blank inside word") << "big dog\truns\nNP\tV"
                                           << "(NP(big dog)) (V(runs))";
        QTest::newRow("only tabs and line feeds") << "\t\n\t\n"
                                                  << "";
        QTest::newRow("only marks") << rlm + "\t" + rlm << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("marks removed") << rlm + "dog\n" + rlm + "N"
                                       << "(N(dog))";
        // Blanks go through unchanged here; it is readClauseItem that trims them.
        QTest::newRow("blanks kept") << " dog \n N "
                                     << "( N ( dog ))";
        QTest::newRow("third line ignored") << "a\nA\nB\tC"
                                            << "(A(a))";
        QTest::newRow("glosses and translation ignored") << "a\tb\nA\tB\nx\ty\nan a b"
                                                         << "(A(a)) (B(b))";
        // Only words and categories decide whether a clause is empty, so a translation on the
        // fourth line does not make an item.
        QTest::newRow("empty clause with a translation") << "\n\n\nit rains"
                                                         << "";
        QTest::newRow("empty clause with glosses") << rlm + "\n" + rlm + "\n" + rlm + "x"
                                                   << "";
        QTest::newRow("empty second line") << "dog\n"
                                           << "(-(dog))";
        QTest::newRow("one line two tabs") << "a\t\tb"
                                           << "(-(a))(-())(-(b))";
    }
    void fromTabbed()
    {
        QFETCH(QString, tabbed);
        QFETCH(QString, bracketed);
        QCOMPARE(fromTabbedText(tabbed), bracketed);
    }

    // Words, categories, glosses and a translation are the pane's lines;
    // text on a fifth would be lost.
    void textBeyondTheLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("beyond");
        QTest::newRow("two lines") << "a\nA" << false;
        QTest::newRow("four lines") << "a\nA\nx\nan a" << false;
        QTest::newRow("a fifth line with text") << "a\nA\nx\nan a\nmore" << true;
        // Blanks, tabs and marks do not count as text, so a line of them loses nothing.
        QTest::newRow("a fifth line of blanks and marks") << "a\nA\nx\nan a\n \t" + rlm << false;
        // The fifth and sixth lines are empty, so the search has to go on beyond the first extra
        // line.
        QTest::newRow("text on the seventh line") << "a\nA\n\n\n\n\nz" << true;
    }
    void textBeyondTheLines()
    {
        QFETCH(QString, text);
        QFETCH(bool, beyond);
        QCOMPARE(holdsTextBeyondClauseLines(text), beyond);
    }

    void toTabbed_data()
    {
        QTest::addColumn<QString>("bracketed");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("categories");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("blank separated") << "(N(dog)) (V(runs))"
                                         << "dog\truns"
                                         << "N\tV" << QStringList();
        QTest::newRow("adjacent") << "(N(dog))(V(runs))"
                                  << "dog\truns"
                                  << "N\tV" << QStringList();
        QTest::newRow("no categories") << "(-(dog))(-(runs))"
                                       << "dog\truns"
                                       << "-\t-" << QStringList();
        QTest::newRow("empty word") << "(N(dog)) (V())"
                                    << "dog\t"
                                    << "N\tV" << QStringList();
        QTest::newRow("empty column") << "(N(dog)) (())"
                                      << "dog\t"
                                      << "N\t" << QStringList();
        // The item ((-)) that fromTabbedText makes for a surplus empty category does not convert
        // back. It is reported and, being last, leaves no tab behind, so the result is just "dog"
        // over "N".
        QTest::newRow("surplus empty category")
            << "(N(dog)) ((-))"
            << "dog"
            << "N" << QStringList { "toTabbedText|Error: failed to convert - to tabbed text" };
        // Items are parted by one blank or by none. Two blanks leave the text as a single piece,
        // which fails as a whole, and the message quotes it half converted, with tabs where
        // brackets had opened.
        QTest::newRow("two blanks: one piece")
            << "(N(dog))  (V(runs))"
            << ""
            << ""
            << QStringList {
                   "toTabbedText|Error: failed to convert N\tdog))  \tV\truns to tabbed text"
               };
        QTest::newRow("line feed only") << "\n"
                                        << ""
                                        << "" << QStringList();
        QTest::newRow("first piece empty column") << "(())(N(dog))"
                                                  << "\tdog"
                                                  << "\tN" << QStringList();
        // A first piece that fails still keeps its column: "dog" comes after a tab, just as it
        // does behind the empty column of the row above.
        QTest::newRow("first piece fails")
            << "((x))(N(dog))"
            << "\tdog"
            << "\tN" << QStringList { "toTabbedText|Error: failed to convert x to tabbed text" };
        // The line feed stops the text from being cut into two items, yet the message no longer
        // shows it. Without it the text would be the adjacent row, which converts.
        QTest::newRow("line feed between items")
            << "(N(dog))\n(V(runs))"
            << ""
            << ""
            << QStringList {
                   "toTabbedText|Error: failed to convert N\tdog))\tV\truns to tabbed text"
               };
    }
    void toTabbed()
    {
        QFETCH(QString, bracketed);
        QFETCH(QString, words);
        QFETCH(QString, categories);
        QFETCH(QStringList, boxes);
        Boxes shown;
        trace::Capture capture;
        QCOMPARE(toTabbedText(bracketed, false, shown.sink()), words + "\n" + categories);
        QCOMPARE(shown.shown, boxes);
        for (const QString& box : boxes) {
            // The part after the first bar is the message alone. The same message must also be in
            // the trace, after the function's name.
            QVERIFY(
                capture.text().contains("toTabbedText " + box.mid(box.indexOf('|') + 1) + "\n"));
        }
    }

    void toTabbedEmptyClause_data()
    {
        QTest::addColumn<bool>("rtl");
        QTest::newRow("ltr") << false;
        QTest::newRow("rtl") << true;
    }
    void toTabbedEmptyClause()
    {
        QFETCH(bool, rtl);
        trace::Capture capture;
        // An empty clause gives two line feeds, with no marks even for right-to-left text and
        // nothing traced. The callback may be null here because no error is reported.
        QCOMPARE(toTabbedText("", rtl, nullptr), QString("\n\n"));
        QCOMPARE(capture.text(), QString());
    }

    void toTabbedRtlMarksAndTrace()
    {
        trace::Capture capture;
        // Each of the two lines gets its own mark in front.
        QCOMPARE(
            toTabbedText("(N(dog)) (V(runs))", true, nullptr), rlm + "dog\truns\n" + rlm + "N\tV");
        QCOMPARE(capture.text(),
            QString("toTabbedText (N(dog)) (V(runs))\nWord N\tdog\nWord V\truns\n"));
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("tabbed");
        QTest::addColumn<bool>("rtl");
        // The blank in "big dog" survives because items are cut only where closing brackets meet
        // opening ones. Text without a category line would not come back the same: "dog" returns
        // with a second line holding "-".
        QTest::newRow("ltr") << "the\tbig dog\truns\nDet\tNP\tV" << false;
        QTest::newRow("rtl") << rlm + "the\tdog\n" + rlm + "Det\tN" << true;
        QTest::newRow("one word") << "dog\nN" << false;
    }
    void roundTrip()
    {
        QFETCH(QString, tabbed);
        QFETCH(bool, rtl);
        trace::Capture capture;
        const QString bracketed = fromTabbedText(tabbed);
        // The marks are lost on the way to brackets, so the rtl argument alone brings them back.
        QVERIFY(!bracketed.contains(QChar(0x200F)));
        QCOMPARE(toTabbedText(bracketed, rtl, nullptr), tabbed);
    }

    void readItem_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("word");
        QTest::newRow("plain") << "(N(dog))"
                               << "N"
                               << "dog";
        QTest::newRow("no category") << "(-(dog))"
                                     << "-"
                                     << "dog";
        QTest::newRow("no word") << "(V(-))"
                                 << "V"
                                 << "-";
        QTest::newRow("blanks trimmed") << "( N (dog ))"
                                        << "N"
                                        << "dog";
        QTest::newRow("blank inside word") << "(NP(big dog))"
                                           << "NP"
                                           << "big dog";
        // When no word can be read, the whole item stands in for it, so the word is (V()) and not
        // an empty string.
        QTest::newRow("empty word") << "(V())"
                                    << "V"
                                    << "(V())";
        // Here neither part can be read, and the whole item is used for both.
        QTest::newRow("surplus empty category") << "((-))"
                                                << "((-))"
                                                << "((-))";
        QTest::newRow("empty clause") << ""
                                      << ""
                                      << "";
        // The extra bracket spoils only the word: the category is still N, while the word falls
        // back to the whole item.
        QTest::newRow("three closing brackets") << "(N(dog)))"
                                                << "N"
                                                << "(N(dog)))";
        QTest::newRow("no brackets") << " word "
                                     << "word"
                                     << "word";
        QTest::newRow("lone bracket") << "("
                                      << "("
                                      << "(";
    }
    void readItem()
    {
        QFETCH(QString, item);
        QFETCH(QString, category);
        QFETCH(QString, word);
        const ClauseItem read = readClauseItem(item);
        QCOMPARE(read.category, category);
        QCOMPARE(read.word, word);
    }

    void items_data()
    {
        QTest::addColumn<QString>("bracketed");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("blank separated")
            << "(N(dog)) (V(runs))" << QStringList { "(N(dog))", "(V(runs))" };
        QTest::newRow("adjacent") << "(-(dog))(-(runs))" << QStringList { "(-(dog))", "(-(runs))" };
        // An empty clause still yields one item, an empty one, so the list has an entry to build a
        // node from.
        QTest::newRow("empty clause") << "" << QStringList { "" };
        QTest::newRow("two blanks stay together")
            << "(N(a))  (V(b))" << QStringList { "(N(a))  (V(b))" };
    }
    void items()
    {
        QFETCH(QString, bracketed);
        QFETCH(QStringList, items);
        QCOMPARE(clauseItems(bracketed), items);
    }
};

QTEST_APPLESS_MAIN(TestClauseNotation)
#include "tst_clausenotation.moc"
