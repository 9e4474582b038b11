// File > Import Trees… and Edit > Copy as Bracketed Tree in the window.

#include "AppFixture.h"
#include "common/LineEnds.h"

#include "app/ImportTrees.h"
#include "app/MyTextEdit.h"
#include "document/LanguageDocument.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextEdit>

namespace {

// Runs tree import and bracketed copy the way a user would, by triggering the window's menu
// actions and then reading back tabs, document, panes, status bar, clipboard and the files on
// disk. Answers for the file, name and yes/no boxes are queued in the fixture before the action is
// triggered, because the import asks for them while the trigger call runs. The import tests cover
// three outcomes: a new language, a refusal that leaves the files as they were, and clauses added
// after those of an existing language.
QAction* action(AppFixture& f, const char* name)
{
    return f.window->findChild<QAction*>(name);
}

} // namespace

class TestImportTrees : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The trees become a new language the window turns to, each clause with
    // its tree as the expected parse.
    void importsIntoANewLanguage()
    {
        AppFixture f;
        f.start();
        // The first tree has a wrapper without a label, a function tag (NP-SBJ) and an empty
        // element under an NP of its own. The second has two roots, NP and VP, inside one wrapper
        // and must still count as one clause.
        f.writeFile("trees.mrg",
            "( (S (NP-SBJ (Det the) (N cat)) (VP (V sleeps) (NP (-NONE- *T*-1)))) )\n"
            "( (NP (N Mary)) (VP (V sings)) )\n");
        f.dialogs.fileAnswers << f.dir.filePath("trees.mrg");
        f.dialogs.texts << QString("Cats");
        action(f, "actionImportTrees")->trigger();

        // English and Arabic hold tabs 0 and 1, so the new language takes index 2 and the "+" tab
        // moves to 3.
        QCOMPARE(f.window->tabWidget->tabText(2), QString("Cats"));
        QCOMPARE(f.window->tabWidget->currentIndex(), 2);
        QCOMPARE(f.opt->LanguageName, QString("Cats"));
        QCOMPARE(f.clauses->clauses,
            QStringList({ "(Det(the)) (N(cat)) (V(sleeps))", "(N(Mary)) (V(sings))" }));
        // One line per clause. NP-SBJ is cut to NP, and the NP holding just the trace is gone, so
        // VP keeps V alone. The two roots of the second tree stand side by side on one line.
        QCOMPARE(f.readFile("CatsExpected.txt"),
            QByteArray("(S(NP(Det(the))(N(cat)))(VP(V(sleeps))))\n(NP(N(Mary)))(VP(V(sings)))\n"));
        QCOMPARE(f.window->statusbar->currentMessage(),
            QString("2 clauses imported from trees.mrg into Cats, each with its tree as the "
                    "expected parse"));
        QVERIFY(f.readFile("Quorvane.opt")
                    .contains(lineEnds::written("Quorvane.opt", "Language=Cats\n")));
    }

    // The texts are compared whole, so title, position and wording must match exactly. Lines and
    // columns count from 1: in "(S the (N dog))" the word "the" follows three characters and is at
    // column 4, and in "(S (V b) c)" the "c" is at column 10.
    void refusesWithoutWriting_data()
    {
        QTest::addColumn<QByteArray>("trees");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("malformed") << QByteArray("(S (N a))\n(S the (N dog))") << "Cats"
                                   << "Import Trees: trees.mrg, line 2, column 4: the word \"the\" "
                                      "has no category of its own (S holds more than it). Nothing "
                                      "was imported.";
        QTest::newRow("every malformed tree told")
            << QByteArray("(S the (N dog))\n(S (N a))\n(S (V b) c)\n") << "Cats"
            << "Import Trees: 2 trees cannot be read, and nothing was imported:\n"
               "trees.mrg, line 1, column 4: the word \"the\" has no category of its own (S "
               "holds more than it)\n"
               "trees.mrg, line 3, column 10: the word \"c\" has no category of its own (S holds "
               "more than it)";
        // This tree is well formed; what stops the import is the question about the existing
        // language, for which the test queues no yes.
        QTest::newRow("a language already there, adding to it declined")
            << QByteArray("(S (N a))") << "Arabic"
            << "Import Trees: Language Arabic is already defined. Add the tree to its clauses, "
               "after the last one?";
    }

    void refusesWithoutWriting()
    {
        QFETCH(QByteArray, trees);
        QFETCH(QString, name);
        QFETCH(QString, shown);
        AppFixture f;
        f.start();
        f.writeFile("trees.mrg", trees);
        f.dialogs.fileAnswers << f.dir.filePath("trees.mrg");
        f.dialogs.texts << name;
        // Taken before the import, so that a change to the clause file shows up, even one that
        // keeps the number of clauses.
        const QByteArray arabic = f.readFile("ArabicClauses.txt");
        action(f, "actionImportTrees")->trigger();
        // On a string list, contains() looks for an equal entry, not a part of one; a message with
        // extra text around it would fail.
        QVERIFY2(f.dialogs.shown.contains(shown), qPrintable(f.dialogs.shown.join('\n')));
        QCOMPARE(f.window->tabWidget->count(), 3); // English, Arabic and "+"
        QVERIFY(!QFile::exists(f.dir.filePath("CatsClauses.txt")));
        QCOMPARE(f.readFile("ArabicClauses.txt"), arabic);
        QVERIFY(!QFile::exists(f.dir.filePath("ArabicExpected.txt")));
    }

    // Added to a language there, from two files in the order chosen: the
    // window shows the first added clause, and what was typed in the panes
    // before stays, in the shown language and in its files.
    void addsToALanguageThere_data()
    {
        // In the first row the target is the language with unsaved typing in its panes. In the
        // second the window must leave that language for another, and the typing has to survive
        // the switch.
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("tab");
        QTest::newRow("the shown language") << "English" << 0;
        QTest::newRow("another language") << "Arabic" << 1;
    }

    void addsToALanguageThere()
    {
        QFETCH(QString, language);
        QFETCH(int, tab);
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        // The pane holds words on its first line and categories on its second, parted by tabs,
        // which is stored as "(Det(the)) (N(cat))". That stored form is looked for in
        // EnglishClauses.txt at the end.
        w.textEdit_sentence->setPlainText("the\tcat\nDet\tN");
        const QString rules = "S -> NP VP\nNP -> (Det) N\nVP -> V";
        w.textEdit_psrs->setPlainText(rules);
        // The two files differ in their wrapping: a "#" line and an unlabelled pair of brackets
        // here, a ROOT node in the next. None of these may reach the clauses or the expected
        // parses.
        f.writeFile("one.mrg", "# from a notebook\n( (S (NP (N cats)) (VP (V sleep))) )\n");
        f.writeFile("two.mrg", "(ROOT (S (NP (Det a) (N dog)) (VP (V barks))))\n");
        // Line ends in the clause file give the number of clauses, which is also the zero-based
        // index of the first one added. If it is 3, the new clauses are at 3 and 4, and the status
        // bar, counting from 1, says clause 4.
        const int before = f.readFile(language + "Clauses.txt").count('\n');
        f.dialogs.fileListAnswers << QStringList { f.dir.filePath("one.mrg"),
            f.dir.filePath("two.mrg") };
        f.dialogs.texts << language;
        f.dialogs.okAnswers << true;
        action(f, "actionImportTrees")->trigger();

        QCOMPARE(w.tabWidget->count(), 3);
        QCOMPARE(w.tabWidget->currentIndex(), tab);
        QCOMPARE(w.document().language(), language);
        QCOMPARE(w.document().clauseCount(), before + 2);
        QCOMPARE(w.document().clauses().mid(before),
            QStringList({ "(N(cats)) (V(sleep))", "(Det(a)) (N(dog)) (V(barks))" }));
        QCOMPARE(w.document().currentIndex(), before);
        // A right-to-left pane carries U+200F marks in its text; taking them out lets one expected
        // text serve both rows.
        QCOMPARE(
            w.textEdit_sentence->toPlainText().remove(QChar(0x200F)), QString("cats\tsleep\nN\tV"));
        // Lines of the expected file go by clause position, so the earlier clauses must have their
        // lines too, or the two new trees would not be found at this offset.
        const QList<QByteArray> expected = f.readFile(language + "Expected.txt").split('\n');
        QCOMPARE(expected.mid(before, 2),
            QList<QByteArray>(
                { "(S(NP(N(cats)))(VP(V(sleep))))", "(S(NP(Det(a))(N(dog)))(VP(V(barks))))" }));
        QCOMPARE(w.statusbar->currentMessage(),
            QString("2 clauses added from one.mrg, two.mrg to %1 from clause %2, each with its "
                    "tree as the expected parse")
                .arg(language)
                .arg(before + 1));
        // Typed into English before the import: in its files still.
        QVERIFY(f.readFile("EnglishClauses.txt").contains("(Det(the)) (N(cat))\n"));
        // Carriage returns and a byte order mark are dropped, so that the rules themselves are
        // compared and not how the file is encoded.
        QCOMPARE(
            QString::fromUtf8(f.readFile("EnglishPSRs.txt")).remove('\r').remove(QChar(0xFEFF)),
            rules);
        if (language == "English")
            QCOMPARE(w.textEdit_psrs->toPlainText(), rules);
    }

    // The clipboard form puts a space between a label and what it holds, as in "(Det the)", unlike
    // the "(Det(the))" of the program's own files.
    void copiesTheTreeAsPenn()
    {
        AppFixture f;
        f.start();
        action(f, "actionCopyBracketedTree")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(),
            QString("(S (NP (Det the) (N dog)) (VP (V barks)))"));
        QCOMPARE(f.window->statusbar->currentMessage(), QString("Tree copied as a bracketed tree"));
    }
};

QTEST_MAIN(TestImportTrees)
#include "tst_importtrees.moc"
