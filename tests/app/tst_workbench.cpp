// The clauses overview in the window: closed at start, the same trace and
// files with it open, rows that follow every edit, paging from a row, and
// the expected parses marked from the menu and kept in step.

#include "AppFixture.h"
#include "common/LineEnds.h"

#include "app/ClausesOverview.h"
#include "app/MyTextEdit.h"
#include "workbench/OverviewModel.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextCursor>
#include <QTextEdit>

namespace {

// Drives a real main window over a fresh working folder and checks what the clauses overview shows
// against the window's own panes, the files on disk and the counted writes. Each test builds its
// own AppFixture, starts it, and reaches the dock, its model and the menu actions by lookup. The
// model fills its rows in later, so a test waits for isIdle() before it reads cells that an edit
// has changed. Answers to dialogs are queued in f.dialogs before the click or trigger that asks
// for them.
ClausesOverview* dockOf(AppFixture& f)
{
    return f.window->findChild<ClausesOverview*>();
}

// Null if the table ever shows another model, such as a sorting proxy; the callers use the result
// unchecked. It also works while the dock is closed, and several tests rely on that.
OverviewModel* modelOf(AppFixture& f)
{
    return qobject_cast<OverviewModel*>(dockOf(f)->table->model());
}

// Looks up by object name, not by menu text, so renaming an action gives null here and a crash at
// the caller's trigger().
QAction* action(AppFixture& f, const char* name)
{
    return f.window->findChild<QAction*>(name);
}

// The default of 6 is the number of English clauses the fixture starts with; rowsFollowTheWindow
// checks that count first.
QStringList repeated(const QString& text, int n = 6)
{
    QStringList list;
    for (int i = 0; i < n; ++i)
        list << text;
    return list;
}

// The action is a toggle, so call this only while the overview is closed. The macros return from
// this helper alone: after a failure here the calling test still runs on.
void openOverview(AppFixture& f)
{
    action(f, "actionClausesOverview")->trigger();
    // isHidden() rather than isVisible(): most tests never show the window, and a child of an
    // unshown window is not visible even when it is open.
    QVERIFY(!dockOf(f)->isHidden());
    QVERIFY(modelOf(f)->isActive());
    QTRY_VERIFY(modelOf(f)->isIdle());
}

QString cell(OverviewModel* model, int row, int column)
{
    return model->data(model->index(row, column)).toString();
}

// One string per row in row order, so the list can be compared with repeated() or joined into the
// text of the expected file.
QStringList column(OverviewModel* model, int column)
{
    QStringList cells;
    for (int r = 0; r < model->rowCount(); ++r)
        cells << cell(model, r, column);
    return cells;
}

// Types a new line at the very end of the rules pane, as the user would.
void typeAtEndOfRules(Ui_MainWindow& w, const QString& text)
{
    // textCursor() returns a copy; the move takes effect in the pane only through setTextCursor().
    QTextCursor cursor = w.textEdit_psrs->textCursor();
    cursor.movePosition(QTextCursor::End);
    w.textEdit_psrs->setTextCursor(cursor);
    // The line break counts as a keystroke: "X <-" takes 1 + 4 = 5, which is why backspaces(w, 5)
    // takes it out again.
    QTest::keyClick(w.textEdit_psrs, Qt::Key_Return);
    QTest::keyClicks(w.textEdit_psrs, text);
}

// Deletes before the pane's cursor, so it counts on the cursor still standing where the typing
// left it.
void backspaces(Ui_MainWindow& w, int n)
{
    for (int i = 0; i < n; ++i)
        QTest::keyClick(w.textEdit_psrs, Qt::Key_Backspace);
}

// The names are the rows of sameTraceAndFilesWithTheOverview_data. A name without a branch does
// nothing, and the comparison would then pass without testing anything.
void act(AppFixture& f, const QString& what)
{
    Ui_MainWindow& w = *f.window;
    if (what == "rules") {
        QTest::keyClicks(w.textEdit_psrs, "X");
    } else if (what == "clause") {
        QTest::keyClicks(w.textEdit_sentence, "X");
    } else if (what == "next") {
        w.pushButton_nextClause->click();
    } else if (what == "prev") {
        w.pushButton_prevClause->click();
    } else if (what == "add") {
        w.pushButton_addClause->click();
    } else if (what == "remove") {
        // Queued before the click, because the question is asked and answered while click() runs.
        f.dialogs.okAnswers << true;
        w.pushButton_remClause->click();
    } else if (what == "language") {
        w.tabWidget->setCurrentIndex(1);
    }
}

// What one run leaves behind, copied out before its fixture goes. The write counts stand beside
// the contents because a file written twice with the same bytes looks the same on disk.
struct Outcome {
    QString trace;
    QMap<QString, int> writes;
    QByteArray rules, clauses, settings;
};

// Gives its result through a parameter because QTRY_VERIFY expands to a plain return, which
// compiles only in a void function. A failed wait leaves the outcome empty.
void runAction(const QString& what, bool overview, Outcome& out)
{
    AppFixture f;
    QByteArray settings = f.readFile("Quorvane.opt");
    // Starts on the third clause, index 2, so that "prev" and "next" both have a clause to go to.
    // Matching the following Language=Arabic line picks the English entry, the one just before it.
    // If the text is not found, nothing is replaced and the run starts on clause 0.
    settings.replace("CurrentClause=0\nLanguage=Arabic", "CurrentClause=2\nLanguage=Arabic");
    f.writeFile("Quorvane.opt", settings);
    f.start();
    if (overview)
        openOverview(f);
    // Only now, so that the writes of starting and opening are left out and the two runs count the
    // same action.
    f.resetCounts();
    act(f, what);
    // Lets the overview finish its own work first; a write it made late would otherwise miss the
    // comparison.
    if (overview)
        QTRY_VERIFY(modelOf(f)->isIdle());
    out = Outcome { f.capture.text(), f.store.writes, f.readFile("EnglishPSRs.txt"),
        f.readFile("EnglishClauses.txt"), f.readFile("Quorvane.opt") };
}

} // namespace

class TestWorkbench : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void closedAtStartAndLayoutKept()
    {
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        ClausesOverview* dock = dockOf(f);
        QVERIFY(dock->isHidden());
        QVERIFY(!modelOf(f)->isActive());
        QStringList menus;
        for (QAction* a : w.menubar->actions())
            menus << a->text();
        QCOMPARE(menus, QStringList({ "File", "Edit", "Clauses", "Parse", "Format", "Help" }));
        QStringList entries;
        // A separator has no useful text, so a bar stands for it and its place in the menu is
        // checked too.
        for (QAction* a : w.menubar->findChild<QMenu*>("menuClauses")->actions())
            entries << (a->isSeparator() ? "|" : a->text());
        QCOMPARE(entries,
            QStringList({ "Clauses Overview", "|", "Mark Current Parse as Expected",
                "Mark All Complete Parses as Expected", "Edit Expected Parse\u2026",
                "Clear Expected Parse", "Draw the Expected Tree",
                "Suggest Rules from Expected Parses\u2026", "|", "Previous Clause", "Next Clause",
                "Add Clause", "Append Clause", "Remove Clause\u2026" }));

        // Geometry means something only once the window is shown and laid out, so the sizes to
        // compare with are taken after the exposure and before the dock opens.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect central = w.centralwidget->geometry();
        const QSize size = w.size();

        openOverview(f);
        QTRY_VERIFY(dock->isVisible());
        // The layout follows in later events, hence the waiting. A smaller central area shows that
        // the dock takes its room inside the window.
        QTRY_VERIFY(w.centralwidget->height() < central.height());
        action(f, "actionClausesOverview")->trigger();
        QTRY_VERIFY(!dock->isVisible());
        QVERIFY(!modelOf(f)->isActive());
        QTRY_COMPARE(w.centralwidget->geometry(), central);
        QCOMPARE(w.size(), size);

        // The dock's own close button closes it as the menu does.
        openOverview(f);
        dock->close();
        // close() does not go through the action. If the action stayed checked, the next trigger
        // would uncheck it instead of opening the dock.
        QVERIFY(!action(f, "actionClausesOverview")->isChecked());
        QVERIFY(!modelOf(f)->isActive());
        QTRY_COMPARE(w.centralwidget->geometry(), central);
    }

    // Only the current clause's rebuild writes the trace; the overview
    // writes no rule, clause or settings file of its own.
    void sameTraceAndFilesWithTheOverview_data()
    {
        QTest::addColumn<QString>("action");
        for (const char* a : { "rules", "clause", "next", "prev", "add", "remove", "language" })
            QTest::newRow(a) << QString(a);
    }

    void sameTraceAndFilesWithTheOverview()
    {
        // This local hides the helper action() for the rest of the function. Its name must stay
        // that of the column added in the data function.
        QFETCH(QString, action);
        Outcome without;
        Outcome with;
        runAction(action, false, without);
        runAction(action, true, with);
        // Two empty traces would compare equal, so the run without the overview must have traced
        // something.
        QVERIFY(!without.trace.isEmpty());
        QCOMPARE(with.trace, without.trace);
        QCOMPARE(with.writes, without.writes);
        QCOMPARE(with.rules, without.rules);
        QCOMPARE(with.clauses, without.clauses);
        QCOMPARE(with.settings, without.settings);
    }

    // One window goes through the whole sequence, and each step starts from the state the one
    // before it left; moving a block changes what the later ones check.
    void rowsFollowTheWindow()
    {
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        openOverview(f);
        OverviewModel* model = modelOf(f);
        QCOMPARE(model->rowCount(), 6);
        QCOMPARE(dockOf(f)->counts->text(), QString("6 complete"));
        // The window is on clause 0, so row 0 must show the very parse the pane shows.
        QCOMPARE(cell(model, 0, OverviewModel::ParseColumn), w.textEdit_parsed->toPlainText());

        // A rule line left unfinished: the reading stops there.
        typeAtEndOfRules(w, "X <-");
        QTRY_VERIFY(model->isIdle());
        QCOMPARE(column(model, OverviewModel::StatusColumn), repeated("rules in error"));
        QCOMPARE(column(model, OverviewModel::ChangeColumn), repeated("newly broken"));
        QCOMPARE(dockOf(f)->counts->text(), QString("0 complete, 6 rules in error"));
        // Paging ends that rule edit; the next one is measured from there.
        w.pushButton_nextClause->click();
        // Read without waiting: paging sets a new starting point for the next rule edit but leaves
        // the changes already shown as they are.
        QCOMPARE(column(model, OverviewModel::ChangeColumn), repeated("newly broken"));
        backspaces(w, 5);
        QTRY_VERIFY(model->isIdle());
        QCOMPARE(column(model, OverviewModel::StatusColumn), repeated("complete"));
        // "Newly fixed" needs a starting point where the rows were broken, which the paging above
        // provided. Measured from the first state, complete to complete would be no change.
        QCOMPARE(column(model, OverviewModel::ChangeColumn), repeated("newly fixed"));
        w.pushButton_prevClause->click();

        // The clause being typed.
        QTest::keyClicks(w.textEdit_sentence, "x");
        QTRY_VERIFY(model->isIdle());
        // The cell holds the first line of the pane with its tabs turned into spaces.
        QCOMPARE(cell(model, 0, OverviewModel::WordsColumn),
            w.textEdit_sentence->toPlainText().section('\n', 0, 0).replace('\t', ' '));
        QVERIFY(cell(model, 0, OverviewModel::WordsColumn).contains('x'));
        QCOMPARE(cell(model, 0, OverviewModel::ParseColumn), w.textEdit_parsed->toPlainText());

        w.pushButton_addClause->click();
        // The new clause goes in at the current place, so the empty one is row 0 and the old first
        // clause moves to row 1. The row is there at once, but its status has to be waited for.
        QCOMPARE(model->rowCount(), 7);
        QTRY_VERIFY(model->isIdle());
        QCOMPARE(cell(model, 0, OverviewModel::StatusColumn), QString("no words"));
        f.dialogs.okAnswers << true;
        w.pushButton_remClause->click();
        QCOMPARE(model->rowCount(), 6);

        w.tabWidget->setCurrentIndex(1);
        QCOMPARE(model->language(), QString("Arabic"));
        QCOMPARE(model->rowCount(), f.clauses->clauses.size());
        QTRY_VERIFY(model->isIdle());
        QCOMPARE(cell(model, 0, OverviewModel::ParseColumn), w.textEdit_parsed->toPlainText());
        // Arabic words are aligned right; the role holds both alignment flags combined in one
        // number.
        QCOMPARE(
            model->data(model->index(0, OverviewModel::WordsColumn), Qt::TextAlignmentRole).toInt(),
            int(Qt::AlignRight | Qt::AlignVCenter));
    }

    void pagingFromTheOverview()
    {
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        openOverview(f);
        QTableView* table = dockOf(f)->table;
        QTRY_VERIFY(table->isVisible());
        f.resetCounts();

        // Row 3 is clause index 3, the fourth one. visualRect() needs the table laid out, so the
        // window is shown first.
        const QModelIndex third = table->model()->index(3, OverviewModel::WordsColumn);
        const QPoint at = table->visualRect(third).center();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(w.document().currentIndex(), 0); // a single click only selects
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(w.document().currentIndex(), 3);
        QCOMPARE(w.textEdit_sentence->toPlainText(), w.toTabbedText(f.clauses->clauses[3]));
        // As the paging buttons page: the same writes and rebuilds.
        QCOMPARE(f.clauseWrites(), 1);
        QCOMPARE(f.ruleWrites(), 2);
        QCOMPARE(f.settingsWrites(), 1);
        QCOMPARE(f.rebuilds(), 4);
        QVERIFY(
            f.readFile("Quorvane.opt")
                .contains(lineEnds::written("Quorvane.opt", "CurrentClause=3\nLanguage=Arabic")));
        QCOMPARE(table->currentIndex().row(), 3);

        // Making a row current is only a selection; the Return key is what opens it.
        table->setCurrentIndex(table->model()->index(1, 0));
        QTest::keyClick(table, Qt::Key_Return);
        QCOMPARE(w.document().currentIndex(), 1);

        // The row already shown: nothing to do.
        f.resetCounts();
        // Key_Enter is the keypad's key and Key_Return the main one, so both are covered.
        QTest::keyClick(table, Qt::Key_Enter);
        QCOMPARE(w.document().currentIndex(), 1);
        QCOMPARE(f.store.writes, (QMap<QString, int>()));
        QCOMPARE(f.rebuilds(), 0);
    }

    void markingExpectedParses()
    {
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        openOverview(f);
        OverviewModel* model = modelOf(f);
        const QString shown = w.textEdit_parsed->toPlainText();

        action(f, "actionMarkCurrentAsExpected")->trigger();
        // Six line ends for six clauses: the first ends the marked parse, the other five are the
        // empty lines of clauses 2 to 6.
        QCOMPARE(f.readFile("EnglishExpected.txt"), shown.toUtf8() + "\n\n\n\n\n\n");
        QCOMPARE(cell(model, 0, OverviewModel::ExpectedColumn), QString("matches"));
        QCOMPARE(w.statusbar->currentMessage(),
            QString("The parse of clause 1 is now its expected parse."));

        dockOf(f)->markAllComplete->click();
        QStringList parses = column(model, OverviewModel::ParseColumn);
        QCOMPARE(f.readFile("EnglishExpected.txt"), (parses.join('\n') + '\n').toUtf8());
        QCOMPARE(
            dockOf(f)->counts->text(), QString("6 complete; expected parses: 6 match, 0 differ"));

        // Break a rule: the clauses it served are flagged.
        const QString rules = w.textEdit_psrs->toPlainText();
        // replace() changes the string it is called on, so it works on a copy; the untouched text
        // is needed below to repair the rule.
        w.textEdit_psrs->setPlainText(QString(rules).replace("(PP|AdvP)*", "(PP)*"));
        QTRY_VERIFY(model->isIdle());
        const QStringList flagged = column(model, OverviewModel::ExpectedColumn);
        QCOMPARE(flagged.filter("differs").size(), model->counts().differing);
        // How many clauses suffer depends on the examples, so no number is fixed, but with none at
        // all the comparisons around it would pass as 0 equal to 0.
        QVERIFY(model->counts().differing > 0);
        // Before the edit each clause was complete and matched its expected parse, so the clauses
        // that now differ are the same ones that broke.
        QCOMPARE(column(model, OverviewModel::ChangeColumn).filter("newly broken").size(),
            model->counts().differing);

        // Marking all again asks before replacing what differs; Cancel keeps it.
        const QByteArray kept = f.readFile("EnglishExpected.txt");
        const int boxes = f.dialogs.shown.size();
        action(f, "actionMarkAllCompleteAsExpected")->trigger();
        // The question comes only if a complete parse would replace a different expected one;
        // clauses left without a complete parse have nothing to mark. No answer is queued, which
        // counts as Cancel.
        QCOMPARE(f.dialogs.shown.size(), boxes + (model->completeDiffering() > 0 ? 1 : 0));
        QCOMPARE(f.readFile("EnglishExpected.txt"), kept);

        w.pushButton_nextClause->click(); // ends the rule edit
        w.textEdit_psrs->setPlainText(rules);
        QTRY_VERIFY(model->isIdle());
        QCOMPARE(model->counts().differing, 0);
        QCOMPARE(column(model, OverviewModel::ChangeColumn).filter("newly fixed").size(),
            flagged.filter("differs").size());
    }

    // Closed or open, the expected file keeps one line per clause.
    void expectedFileFollowsAddedAndRemovedClauses()
    {
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        // The overview is never opened in this test, so marking has to work without its rows being
        // filled.
        action(f, "actionMarkAllCompleteAsExpected")->trigger();
        const QByteArray marked = f.readFile("EnglishExpected.txt");
        QCOMPARE(marked.count('\n'), 6);
        // No byte order mark and no carriage return on any platform, which the splitting at '\n'
        // below depends on.
        QVERIFY(!marked.startsWith("\xef\xbb\xbf"));
        QVERIFY(!marked.contains('\r'));

        w.pushButton_nextClause->click();
        w.pushButton_addClause->click();
        const QList<QByteArray> lines = marked.split('\n');
        // The clause is added at index 1, so an empty line comes after the first and the old
        // second line becomes the third.
        QCOMPARE(
            f.readFile("EnglishExpected.txt"), lines[0] + "\n\n" + marked.mid(lines[0].size() + 1));
        f.dialogs.okAnswers << true;
        w.pushButton_remClause->click();
        QCOMPARE(f.readFile("EnglishExpected.txt"), marked);

        // A marked clause removed and brought back by undo keeps its line.
        f.dialogs.okAnswers << true;
        w.pushButton_remClause->click();
        // Skips both lines and their line ends: with lengths 10 and 8 the rest starts at 10 + 8 +
        // 2 = 20.
        QCOMPARE(f.readFile("EnglishExpected.txt"),
            lines[0] + "\n" + marked.mid(lines[0].size() + lines[1].size() + 2));
        w.restoreRemovedClause();
        QCOMPARE(f.readFile("EnglishExpected.txt"), marked);
        QVERIFY(dockOf(f)->isHidden());
    }

    // Undo of the removal of the only clause: the empty clause left in its
    // place gives way, and the expected line comes back.
    void undoOfTheOnlyClause()
    {
        AppFixture f;
        f.writeFile(
            "EnglishClauses.txt", "\xc3\xaf\xc2\xbb\xc2\xbf(Det(the)) (N(dog)) (V(barks))\n");
        f.start();
        Ui_MainWindow& w = *f.window;
        action(f, "actionMarkCurrentAsExpected")->trigger();
        const QByteArray marked = f.readFile("EnglishExpected.txt");
        QCOMPARE(marked, QByteArray("(S(NP(Det(the))(N(dog)))(VP(V(barks))))\n"));
        f.dialogs.okAnswers << true;
        w.pushButton_remClause->click();
        // The last clause cannot leave the list empty: one clause without words takes its place,
        // and its expected line is empty. The model keeps its row count though the overview is
        // closed.
        QCOMPARE(modelOf(f)->rowCount(), 1);
        QCOMPARE(f.readFile("EnglishExpected.txt"), QByteArray("\n"));
        w.restoreRemovedClause();
        // Still one row: the restored clause replaces the empty one instead of going in beside it.
        QCOMPARE(modelOf(f)->rowCount(), 1);
        QCOMPARE(f.readFile("EnglishExpected.txt"), marked);
        openOverview(f);
        QCOMPARE(cell(modelOf(f), 0, OverviewModel::ExpectedColumn), QString("matches"));
    }

    void unreadableExpectedFileIsKeptAside()
    {
        AppFixture f;
        // The byte 0xff never occurs in UTF-8, so the second line cannot be read while the first
        // can.
        const QByteArray original("(S(NP(Det(the))(N(dog)))(VP(V(barks))))\n(N(\xff))\n");
        f.writeFile("EnglishExpected.txt", original);
        f.start();
        Ui_MainWindow& w = *f.window;
        QVERIFY2(w.statusbar->currentMessage().startsWith("Only part of EnglishExpected.txt"),
            qPrintable(w.statusbar->currentMessage()));
        // Marking is the first write to the expected file, and the original bytes must be set
        // aside before it. The line that could not be read is then written as an empty one.
        dockOf(f)->markCurrent->click();
        QCOMPARE(f.readFile("EnglishExpected.txt.unreadable"), original);
        QVERIFY(f.readFile("EnglishExpected.txt")
                    .startsWith("(S(NP(Det(the))(N(dog)))(VP(V(barks))))\n\n"));
    }

    // Edit opens on the expected parse, or on the parse when there is none;
    // a text that is not a parse of the clause comes back with the reason,
    // one that is is kept as the parser writes it. Both act on the row chosen
    // in the overview, or on the window's clause when it is closed.
    void editingAndClearingExpectedParses()
    {
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        openOverview(f);
        OverviewModel* model = modelOf(f);
        QAction* edit = action(f, "actionEditExpectedParse");
        QAction* clear = action(f, "actionClearExpectedParse");
        QTableView* table = dockOf(f)->table;
        QCOMPARE(table->contextMenuPolicy(), Qt::ActionsContextMenu);
        QCOMPARE(table->actions(),
            QList<QAction*>({ edit, clear, action(f, "actionDrawExpectedTree") }));

        // Refused, then cancelled: nothing is kept.
        table->selectRow(1);
        const QString wrongWords = "(S(NP(Det(the))(N(cat))))";
        // One text for a dialog that opens twice: the first time it is refused, the second time
        // the queue is empty, which counts as cancelling.
        f.dialogs.texts << wrongWords;
        edit->trigger();
        // The second opening shows the refused text, not the parse again, so what was typed can be
        // corrected.
        QCOMPARE(f.dialogs.editOpenedOn,
            QStringList({ cell(model, 1, OverviewModel::ParseColumn), wrongWords }));
        // value(1) gives an empty string if the dialog opened only once, so the check fails with a
        // message instead of stopping on a bad index.
        QVERIFY2(f.dialogs.editLabels.value(1).startsWith(
                     "Not kept: word 2 is \"cat\", the clause has \"big\".\n\n"),
            qPrintable(f.dialogs.editLabels.value(1)));
        QCOMPARE(
            w.statusbar->currentMessage(), QString("The expected parse of clause 2 is unchanged."));
        QVERIFY(!QFile::exists(f.dir.filePath("EnglishExpected.txt")));
        // Choosing row 1 decides what the edit works on but does not page the window.
        QCOMPARE(w.document().currentIndex(), 0);

        // Kept without the room it was given, and compared at once.
        table->selectRow(0);
        f.dialogs.texts << QString("(S (NP (Det (the)) (N (dog)))\n   (V (barks)))\n");
        edit->trigger();
        const QByteArray flat = "(S(NP(Det(the))(N(dog)))(V(barks)))";
        QCOMPARE(f.readFile("EnglishExpected.txt"), flat + "\n\n\n\n\n\n");
        // The text puts V directly under S where the parser builds a VP over it; "barks" is the
        // third word, after "the" and "dog".
        QCOMPARE(cell(model, 0, OverviewModel::ExpectedColumn),
            QString("differs: VP over \"barks\" (word 3) where V was expected"));
        QCOMPARE(w.statusbar->currentMessage(), QString("Clause 1 has a new expected parse."));
        edit->trigger(); // cancelled
        QCOMPARE(f.dialogs.editOpenedOn.last(), QString(flat));

        clear->trigger();
        // Clearing empties the line but keeps it, so the lines of the other clauses stay in step
        // with their numbers.
        QCOMPARE(f.readFile("EnglishExpected.txt"), QByteArray("\n\n\n\n\n\n"));
        QCOMPARE(cell(model, 0, OverviewModel::ExpectedColumn), QString());
        clear->trigger();
        QCOMPARE(w.statusbar->currentMessage(), QString("Clause 1 has no expected parse."));

        // Closed: the window's own clause.
        action(f, "actionClausesOverview")->trigger();
        // The row last chosen in the table was 0; paging twice to index 2 shows that it no longer
        // counts once the overview is closed.
        w.pushButton_nextClause->click();
        w.pushButton_nextClause->click();
        f.dialogs.texts << w.textEdit_parsed->toPlainText();
        edit->trigger();
        QCOMPARE(f.dialogs.editOpenedOn.last(), w.textEdit_parsed->toPlainText());
        // Two empty lines, the third clause's parse with its line end, then three empty lines: 2 +
        // 4 = 6 line ends again.
        QCOMPARE(f.readFile("EnglishExpected.txt"),
            "\n\n" + w.textEdit_parsed->toPlainText().toUtf8() + "\n\n\n\n");
    }

    void noLanguageLeft()
    {
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        openOverview(f);
        // One answer for each of the two tabs closed below.
        f.dialogs.okAnswers << true << true;
        // The higher index goes first, since closing tab 0 would move the other one down to 0.
        Q_EMIT w.tabWidget->tabCloseRequested(1);
        Q_EMIT w.tabWidget->tabCloseRequested(0);
        QCOMPARE(modelOf(f)->rowCount(), 0);
        QCOMPARE(dockOf(f)->counts->text(), QString("No language"));
        // With no language there is no file to write to, so both actions must leave the folder as
        // it is.
        action(f, "actionMarkAllCompleteAsExpected")->trigger();
        action(f, "actionMarkCurrentAsExpected")->trigger();
        QVERIFY(!QFile::exists(f.dir.filePath("EnglishExpected.txt")));

        f.dialogs.texts << QString("Urdu");
        // With both languages gone, index 0 is the tab that asks for a new language's name; the
        // new language starts with a single clause.
        Q_EMIT w.tabWidget->tabBar()->tabBarClicked(0);
        QCOMPARE(modelOf(f)->language(), QString("Urdu"));
        QCOMPARE(modelOf(f)->rowCount(), 1);
        QTRY_VERIFY(modelOf(f)->isIdle());
    }
};

// Provides main() with the application object that widgets need. The moc file is included here
// because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(TestWorkbench)
#include "tst_workbench.moc"
