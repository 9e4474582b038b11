// Editing rules and clauses: what every user action stores, writes and
// rebuilds, counted through the file seam and the trace.

#include "AppFixture.h"
#include "common/LineEnds.h"

#include "app/AppendClause.h"
#include "app/Highlighter.h"
#include "app/MyTextEdit.h"
#include "grammar/ParseObserver.h"

#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>

namespace {

// A highlighter keeps its colours as extra formats in the block's layout, not in the document's
// character formats, so they are read from there. Lines count from 0, and the first range stands
// for the whole line. A line without formats, such as an empty one, gives an invalid QColor, which
// equals the QColor() the tests compare with.
QColor lineColour(QTextEdit* pane, int line)
{
    const QTextBlock block = pane->document()->findBlockByNumber(line);
    const QVector<QTextLayout::FormatRange> formats = block.layout()->formats();
    return formats.isEmpty() ? QColor() : formats.first().format.foreground().color();
}

// Counts the parses the passes make.
struct ParseCount : ParseObserver {
    // The count starts at zero when the observer is made, so parses from before it is attached to
    // the parser are left out.
    int parses = 0;
    void parseStarted(const NodeList&) override { ++parses; }
};

} // namespace

class TestEditing : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row names an action, the clause shown at the start and the exact number of writes,
    // rebuilds and parses it may cause. Exact counts catch a save or rebuild too many as well as
    // one that is missing.
    void userActions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("startClause");
        QTest::addColumn<int>("clauseWrites");
        QTest::addColumn<int>("ruleWrites");
        QTest::addColumn<int>("settingsWrites");
        QTest::addColumn<int>("rebuilds");
        // The rebuild nested in another's re-colouring shows the same panes'
        // result again: it is in the trace and writes its file, but does not
        // parse.
        QTest::addColumn<int>("parses");
        QTest::newRow("change in the rules pane") << "rules" << 0 << 0 << 1 << 0 << 1 << 1;
        // One typed character changes the clause and gives two rebuilds but one parse, since one
        // of the rebuilds is nested. A change in the rules pane has no such nested rebuild and
        // leaves the clause file alone.
        QTest::newRow("change in the clause pane") << "clause" << 0 << 1 << 1 << 0 << 2 << 1;
        // Paging costs twice the rebuilds of an edit, four with two parses, and also writes the
        // settings, because the index of the shown clause is kept there.
        QTest::newRow("next clause") << "next" << 0 << 1 << 2 << 1 << 4 << 2;
        QTest::newRow("previous clause") << "prev" << 2 << 1 << 2 << 1 << 4 << 2;
        // The examples hold six clauses, so index 5 is the last. The zeros mean that a refused
        // move may not even save what is already stored.
        QTest::newRow("next at the end") << "next" << 5 << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("previous at the start") << "prev" << 0 << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("add a clause") << "add" << 1 << 1 << 1 << 1 << 2 << 1;
        QTest::newRow("remove, confirmed") << "remove-ok" << 1 << 1 << 1 << 1 << 2 << 1;
        QTest::newRow("remove, cancelled") << "remove-cancel" << 1 << 0 << 0 << 0 << 0 << 0;
    }

    void userActions()
    {
        QFETCH(QString, action);
        QFETCH(int, startClause);
        QFETCH(int, clauseWrites);
        QFETCH(int, ruleWrites);
        QFETCH(int, settingsWrites);
        QFETCH(int, rebuilds);
        QFETCH(int, parses);
        AppFixture f;
        QByteArray settings = f.readFile("Quorvane.opt");
        // The key occurs once for each language, so the line that follows it is part of the search
        // text and picks the first language's entry. With startClause 5 the text becomes
        // "CurrentClause=5" before "Language=Arabic". This must happen before start(), which reads
        // the file.
        settings.replace("CurrentClause=0\nLanguage=Arabic",
            "CurrentClause=" + QByteArray::number(startClause) + "\nLanguage=Arabic");
        f.writeFile("Quorvane.opt", settings);
        f.start();
        Ui_MainWindow& w = *f.window;
        // Guards the row's precondition: had the replacement found nothing, the window would open
        // at clause 0 and the counts would belong to another case.
        QCOMPARE(w.document().currentIndex(), startClause);
        ParseCount count;
        // Attached after start(), so that the parses made while the window opens are not counted.
        f.parser->observer = &count;

        if (action == "rules") {
            QTest::keyClicks(w.textEdit_psrs, "X");
        } else if (action == "clause") {
            QTest::keyClicks(w.textEdit_sentence, "X");
        } else if (action == "next") {
            // click() on a disabled button emits nothing, so the slot is called directly to test
            // its own limit. From clause 0 the click leads to 1 and the button stays enabled, so
            // the slot does not run twice; from 5 the button is off and the slot must refuse by
            // itself.
            w.pushButton_nextClause->click();
            if (!w.pushButton_nextClause->isEnabled())
                w.clickedNextClause(); // a disabled button must still do nothing
        } else if (action == "prev") {
            w.pushButton_prevClause->click();
            if (!w.pushButton_prevClause->isEnabled())
                w.clickedPrevClause();
        } else if (action == "add") {
            w.pushButton_addClause->click();
        } else if (action == "remove-ok") {
            // The answer is queued before the click, because the question is asked while the click
            // is being handled.
            f.dialogs.okAnswers << true;
            w.pushButton_remClause->click();
        } else if (action == "remove-cancel") {
            f.dialogs.okAnswers << false;
            w.pushButton_remClause->click();
        }

        QCOMPARE(f.clauseWrites(), clauseWrites);
        QCOMPARE(f.ruleWrites(), ruleWrites);
        QCOMPARE(f.settingsWrites(), settingsWrites);
        QCOMPARE(f.rebuilds(), rebuilds);
        QCOMPARE(count.parses, parses);
        // count is declared after the fixture and so destroyed before it; the parser must not keep
        // a pointer to it while the fixture is taken down.
        f.parser->observer = nullptr;
    }

    void pagingShowsPositionAndStoresIndex()
    {
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        QVERIFY(!w.pushButton_prevClause->isEnabled());
        // The keys go to the clause pane, so the pane must pass them on as paging and not scroll.
        // Both modifiers are covered: Ctrl on the way forward, Shift on the way back.
        QTest::keyClick(w.textEdit_sentence, Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(w.document().currentIndex(), 1);
        QCOMPARE(w.groupBox_sentence->title(), QString("Clause 2 of 6"));
        QVERIFY(w.pushButton_prevClause->isEnabled());
        // The stored index counts from 0 and the title from 1, so "Clause 2 of 6" goes with 1,
        // both in memory and in the settings file.
        QCOMPARE(f.opt->Languages[0].currentClause, 1);
        QVERIFY(
            f.readFile("Quorvane.opt")
                .contains(lineEnds::written("Quorvane.opt", "CurrentClause=1\nLanguage=Arabic")));
        QTest::keyClick(w.textEdit_sentence, Qt::Key_PageUp, Qt::ShiftModifier);
        QCOMPARE(w.document().currentIndex(), 0);
        QVERIFY(w.textEdit_sentence->toPlainText().startsWith("the\tdog\tbarks"));
    }

    void addPutsEmptyClauseBeforeTheShownOne()
    {
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        // Copied before the addition, which moves this clause from index 0 to 1. The new clause
        // takes over the index that was shown, so the window stays at 0 and the title becomes
        // "Clause 1 of 7".
        const QString first = f.clauses->clauses[0];
        w.clickedAddClause();
        QCOMPARE(f.clauses->clauses.size(), 7);
        QCOMPARE(f.clauses->clauses[0], QString());
        QCOMPARE(f.clauses->clauses[1], first);
        // A new clause shows two empty lines, one for words and one for categories, hence the
        // single line break.
        QCOMPARE(w.textEdit_sentence->toPlainText(), QString("\n"));
        QCOMPARE(w.groupBox_sentence->title(), QString("Clause 1 of 7"));
        // In the file an empty clause is an empty line: the line break comes straight after the
        // lead bytes, and the old first clause starts on the next line.
        QVERIFY(f.readFile("EnglishClauses.txt").startsWith("\xc3\xaf\xc2\xbb\xc2\xbf\n("));
    }

    // Clauses > Append Clause puts the empty clause after the last one,
    // whichever is shown, and shows it; what is typed then is that clause.
    void appendPutsEmptyClauseAfterTheLast_data()
    {
        QTest::addColumn<int>("shown");
        QTest::newRow("first shown") << 0;
        QTest::newRow("middle shown") << 2;
        QTest::newRow("last shown") << 5;
    }
    void appendPutsEmptyClauseAfterTheLast()
    {
        QFETCH(int, shown);
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        // The entry's place is checked too: Append must stand directly below Add in the menu.
        QMenu* menu = w.menubar->findChild<QMenu*>("menuClauses");
        QAction* append = w.findChild<QAction*>("actionAppendClause");
        QVERIFY(append);
        const QList<QAction*> entries = menu->actions();
        QCOMPARE(
            entries.indexOf(append), entries.indexOf(w.findChild<QAction*>("actionAddClause")) + 1);
        for (int i = 0; i < shown; ++i)
            w.clickedNextClause();
        // Taken after the paging, which writes the clause file itself, so that a difference found
        // later comes from the append alone.
        const QStringList before = f.clauses->clauses;

        append->trigger();
        QCOMPARE(f.clauses->clauses, before + QStringList(QString()));
        // Six clauses have the indexes 0 to 5, so the new one is 6 whichever clause was shown, and
        // there is no next one to go to.
        QCOMPARE(w.document().currentIndex(), 6);
        QCOMPARE(w.groupBox_sentence->title(), QString("Clause 7 of 7"));
        QVERIFY(w.textEdit_sentence->holdsNoClause());
        QVERIFY(!w.pushButton_nextClause->isEnabled());
        QVERIFY(f.readFile("Quorvane.opt")
                    .contains(lineEnds::written("Quorvane.opt", "CurrentClause=6\n")));

        // A word typed with no category below it is stored with "-" in the category's place, so
        // "cats" becomes "(-(cats))". The first six clauses must not change, which shows that the
        // typing reached the new clause.
        QTest::keyClicks(w.textEdit_sentence, "cats");
        QCOMPARE(f.clauses->clauses.mid(0, 6), before);
        QVERIFY(f.readFile("EnglishClauses.txt").endsWith("(-(cats))\n"));
    }

    // A clause removed before the append comes back by undo to its own
    // place; a window that may not add appends nothing.
    void appendKeepsUndoAndReadOnly()
    {
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        // Removing the first of six clauses leaves five, and the append makes six. The undo must
        // then insert at index 0 rather than at the shown end, giving the old six followed by the
        // empty one.
        const QStringList before = f.clauses->clauses;
        f.dialogs.okAnswers << true;
        w.clickedRemClause();
        w.findChild<QAction*>("actionAppendClause")->trigger();
        w.restoreRemovedClause();
        QCOMPARE(f.clauses->clauses, before + QStringList(QString()));
        // The restored clause is also the one shown, although the append had moved the window to
        // the end.
        QCOMPARE(w.document().currentIndex(), 0);

        f.start(Workspace::Access::ReadOnly);
        const QStringList stored = f.clauses->clauses;
        QAction* append = f.window->findChild<QAction*>("actionAppendClause");
        // The menu is never really opened here, so its signal is sent by hand before the entry's
        // state is checked.
        Q_EMIT f.window->menubar->findChild<QMenu*>("menuClauses")->aboutToShow();
        QVERIFY(!append->isEnabled());
        // A disabled action ignores trigger(), which alone would not test the code behind it.
        // Calling append() directly shows that it refuses by itself in a read-only window.
        append->trigger();
        f.window->findChild<AppendClause*>()->append();
        QCOMPARE(f.clauses->clauses, stored);
    }

    // A click anywhere in a new, empty clause starts its words line: typed
    // words stay words, and the categories typed below them stay theirs.
    void clickInANewClauseStartsItsWordsLine_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<double>("height"); // where the click falls, as a part of the pane's height
        QTest::addColumn<bool>("fromFile"); // an empty line of the clause file, not "+"
        QTest::newRow("middle of the pane") << 0 << 0.5 << false;
        QTest::newRow("near the bottom") << 0 << 0.95 << false;
        QTest::newRow("right to left, middle") << 1 << 0.5 << false;
        QTest::newRow("an empty clause of the file") << 0 << 0.95 << true;
    }
    void clickInANewClauseStartsItsWordsLine()
    {
        QFETCH(int, tab);
        QFETCH(double, height);
        QFETCH(bool, fromFile);
        AppFixture f;
        // The middle one of the three clauses is empty, so one step forward from clause 0 shows
        // it. It comes through the reading of the file, not through the Add button.
        if (fromFile)
            f.writeFile("EnglishClauses.txt", "\xc3\xaf\xc2\xbb\xc2\xbf(N(a))\n\n(N(b))\n");
        f.start();
        Ui_MainWindow& w = *f.window;
        w.resize(900, 700);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Tab 1 is the second language, whose text runs from right to left; the clause added next
        // goes into that language's list and file.
        w.tabWidget->setCurrentIndex(tab);
        if (fromFile)
            w.pushButton_nextClause->click();
        else
            w.pushButton_addClause->click();
        // Its two lines and no other: a clause without glosses has no more.
        QCOMPARE(w.textEdit_sentence->document()->blockCount(), 2);

        QWidget* area = w.textEdit_sentence->viewport();
        // The click goes to the viewport, because that is the widget that receives a text edit's
        // mouse events. At 0.95 of the height it falls far below the two lines, where a text edit
        // would by itself put the cursor in the last line, that of the categories.
        QTest::mouseClick(
            area, Qt::LeftButton, {}, QPoint(area->width() / 2, int(area->height() * height)));
        // Tabs separate the columns, and the two lines are paired column by column: "the" over
        // "Det" and "cat" over "N" give "(Det(the)) (N(cat))". Had the click started the second
        // line, the words would have been typed as categories.
        QTest::keyClicks(w.textEdit_sentence, "the\tcat");
        QTest::keyClick(w.textEdit_sentence, Qt::Key_Down);
        QTest::keyClick(w.textEdit_sentence, Qt::Key_End);
        QTest::keyClicks(w.textEdit_sentence, "Det\tN");

        QCOMPARE(f.clauses->clauses[w.document().currentIndex()], QString("(Det(the)) (N(cat))"));
        // The file name comes from the language of the tab, so the right to left row checks the
        // second language's file.
        const QString file = f.opt->Languages[size_t(tab)].LanguageName + "Clauses.txt";
        QVERIFY2(f.readFile(file).contains("(Det(the)) (N(cat))\n"), f.readFile(file).constData());
    }

    void removingTheOnlyClauseLeavesOneEmptyClause()
    {
        AppFixture f;
        f.writeFile("EnglishClauses.txt", "\xc3\xaf\xc2\xbb\xc2\xbf(N(dog))\n");
        f.start();
        Ui_MainWindow& w = *f.window;
        f.dialogs.okAnswers << true;
        w.clickedRemClause();
        // The list keeps one empty string instead of becoming empty, so there is still a clause to
        // show and index 0 stays valid. With a single clause both paging buttons are off.
        QCOMPARE(f.clauses->clauses, QStringList(QString()));
        QCOMPARE(w.textEdit_sentence->toPlainText(), QString());
        QVERIFY(!w.pushButton_nextClause->isEnabled());
        QVERIFY(!w.pushButton_prevClause->isEnabled());
        QCOMPARE(f.readFile("EnglishClauses.txt"), QByteArray("\xc3\xaf\xc2\xbb\xc2\xbf\n"));
        // Compares the whole list of dialogs shown: one question and nothing after it.
        QCOMPARE(f.dialogs.shown, QStringList("Remove Clause: Do you want to remove this clause?"));
    }

    void removingTheLastClauseShowsTheNewLast()
    {
        AppFixture f;
        f.writeFile("EnglishClauses.txt", "\xc3\xaf\xc2\xbb\xc2\xbf(N(a))\n(N(b))\n(N(c))\n");
        QByteArray settings = f.readFile("Quorvane.opt");
        settings.replace("CurrentClause=0\nLanguage=Arabic", "CurrentClause=2\nLanguage=Arabic");
        f.writeFile("Quorvane.opt", settings);
        f.start();
        Ui_MainWindow& w = *f.window;
        QCOMPARE(w.document().currentIndex(), 2);
        f.dialogs.okAnswers << true;
        w.clickedRemClause();
        // Index 2 no longer exists after the removal, so the window must step back to 1. The pane
        // then shows the word "b" above its category "N".
        QCOMPARE(w.document().currentIndex(), 1);
        QCOMPARE(w.textEdit_sentence->toPlainText(), QString("b\nN"));
        QCOMPARE(f.readFile("EnglishClauses.txt"),
            QByteArray("\xc3\xaf\xc2\xbb\xc2\xbf(N(a))\n(N(b))\n"));
    }

    // The second line is written by hand: no space between the groups, two at the end, and CR LF
    // line ends. One step forward writes the whole file anew with one space between groups, none
    // at the end and plain LF, including the clause that was not shown at first.
    void pagingRewritesHandEditedClauseInProgramNotation()
    {
        AppFixture f;
        f.writeFile(
            "EnglishClauses.txt", "\xc3\xaf\xc2\xbb\xc2\xbf(N(a))\r\n(N(dog))(V(runs))  \r\n");
        f.start();
        f.window->clickedNextClause();
        QCOMPARE(f.readFile("EnglishClauses.txt"),
            QByteArray("\xc3\xaf\xc2\xbb\xc2\xbf(N(a))\n(N(dog)) (V(runs))\n"));
    }

    // An empty file gives an empty list, not a list of one empty clause, so there is no entry at
    // index 0 to replace. The first key must append one, and the two after it must change that
    // same entry: three keys give one clause "(-(dog))", not three.
    void typingIntoEmptyClauseListAppendsFirstClause()
    {
        AppFixture f;
        f.writeFile("EnglishClauses.txt", "");
        f.start();
        QVERIFY(f.clauses->clauses.isEmpty());
        QTest::keyClicks(f.window->textEdit_sentence, "dog");
        QCOMPARE(f.clauses->clauses, QStringList("(-(dog))"));
        QCOMPARE(
            f.readFile("EnglishClauses.txt"), QByteArray("\xc3\xaf\xc2\xbb\xc2\xbf(-(dog))\n"));
    }

    void identicalRuleLinesOneInErrorAreBothRed()
    {
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        // The second "NP <- N" has the head of the first: an error, and the
        // error list holds the text, so the first line is red too.
        w.textEdit_psrs->setPlainText("NP <- N\n\nNP <- N\nVP <- V");
        // The error list holds the text once, though it colours two lines.
        QCOMPARE(f.parser->PSRErrors, QStringList("NP <- N"));
        QCOMPARE(lineColour(w.textEdit_psrs, 0), QColor(Qt::red));
        QCOMPARE(lineColour(w.textEdit_psrs, 1), QColor());
        QCOMPARE(lineColour(w.textEdit_psrs, 2), QColor(Qt::red));
        QCOMPARE(lineColour(w.textEdit_psrs, 3), QColor(Qt::gray)); // never read
        // The pane's text is saved whole, with the faulty, empty and unread lines in it, and its
        // line breaks become CR LF in the file.
        QCOMPARE(f.readFile("EnglishPSRs.txt"), QByteArray("NP <- N\r\n\r\nNP <- N\r\nVP <- V"));
    }

    // Only lines whose colour is wrong are coloured again after a rebuild:
    // a line that was not edited must still follow the error list.
    void untouchedTwinFollowsTheErrorList()
    {
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        w.textEdit_psrs->setPlainText("NP <- N\nNP <- N");
        QCOMPARE(lineColour(w.textEdit_psrs, 0), QColor(Qt::red));
        QCOMPARE(lineColour(w.textEdit_psrs, 1), QColor(Qt::red));
        // The edit goes through a cursor on the second line alone. setPlainText would replace both
        // lines and so could not show whether an untouched line is coloured again.
        QTextCursor cursor(w.textEdit_psrs->document()->findBlockByNumber(1));
        cursor.movePosition(QTextCursor::EndOfBlock);
        cursor.insertText("x"); // "NP <- Nx" has a head of its own
        // The first line was not edited, yet it turns green, because its text is no longer in the
        // error list. Deleting the "x" makes the lines twins again and both must go back to red.
        QCOMPARE(lineColour(w.textEdit_psrs, 0), QColor(Qt::darkGreen));
        QCOMPARE(lineColour(w.textEdit_psrs, 1), QColor(Qt::darkGreen));
        cursor.deletePreviousChar();
        QCOMPARE(lineColour(w.textEdit_psrs, 0), QColor(Qt::red));
        QCOMPARE(lineColour(w.textEdit_psrs, 1), QColor(Qt::red));
    }

    // Reading stops at a line that is not complete, has no arrow or repeats
    // a head: the lines after it were never read and are grey, neither
    // correct nor in error. A line without a head does not stop it.
    void unreadLinesAreGrey_data()
    {
        // One letter stands for one line, empty lines included. In "gruu" the second line repeats
        // the head N of the first and stops the reading, so "bad" is grey although it would be an
        // error if it were read.
        QTest::addColumn<QString>("rules");
        QTest::addColumn<QString>("colours"); // g green, r red, u grey, - none
        QTest::newRow("first line") << "NP =\nVP <- V\n\nAP <- A"
                                    << "ru-u";
        QTest::newRow("middle line") << "NP <- N\nVP <- N\nAP <- A\nbad"
                                     << "gruu";
        QTest::newRow("last line") << "NP <- N\nVP <- V\nAP"
                                   << "ggr";
        // The first line is in error, but reading goes on, so the second is green instead of grey.
        QTest::newRow("no head reads on") << "NP <- (Det) NP\nVP <- V"
                                          << "rg";
        QTest::newRow("no error") << "NP <- N\nVP <- V"
                                  << "gg";
    }
    void unreadLinesAreGrey()
    {
        QFETCH(QString, rules);
        QFETCH(QString, colours);
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        w.textEdit_psrs->setPlainText(rules);
        // An empty line has no format and so no valid colour, which is why "-" maps to QColor().
        const QMap<QChar, QColor> meaning { { 'g', QColor(Qt::darkGreen) },
            { 'r', QColor(Qt::red) }, { 'u', QColor(Qt::gray) }, { '-', QColor() } };
        for (int line = 0; line < colours.size(); ++line)
            QCOMPARE(lineColour(w.textEdit_psrs, line), meaning.value(colours.at(line)));

        // Mending the error brings the lines below it back.
        w.textEdit_psrs->setPlainText("NP <- N");
        QCOMPARE(lineColour(w.textEdit_psrs, 0), QColor(Qt::darkGreen));
    }

    void badRuleTurnsRedAndStatusSaysWhy()
    {
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        // The arrow is there but nothing follows it. The message quotes the faulty line between
        // "Invalid PSR" and the reason, so the user can find it.
        w.textEdit_psrs->setPlainText("NP <-");
        QCOMPARE(lineColour(w.textEdit_psrs, 0), QColor(Qt::red));
        QCOMPARE(w.statusbar->currentMessage(), QString("Invalid PSR NP <- not complete."));
    }
};

QTEST_MAIN(TestEditing)
#include "tst_editing.moc"
