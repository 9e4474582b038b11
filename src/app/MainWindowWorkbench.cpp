/*
 * Keeps the clauses overview in step with the document and carries out the commands on expected
 * parses. Each parse the document reports goes through the model to the dock, while menu and dock
 * commands go to the model and report in the status bar. Changes to clauses are passed on only
 * while model and document hold the same language; after a switch, languageLoaded brings the two
 * together again. Rows count from 0, but messages to the user count clauses from 1.
 */
#include "app/MainWindowWorkbench.h"

#include "app/ClausesOverview.h"
#include "app/Dialogs.h"
#include "app/DrawnTree.h"
#include "app/MainWindow.h"
#include "storage/options.h"
#include "workbench/ExpectedParseText.h"
#include "workbench/OverviewModel.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>

// The window's menu bar and Help menu must exist already, because the new menu is inserted before
// Help. Window and document are held by reference and must outlive this object.
MainWindowWorkbench::MainWindowWorkbench(Ui_MainWindow& window, LanguageDocument& document)
    : w(window)
    , doc(document)
{
    model = new OverviewModel(doc.expected(), this);

    // The dock is a child of the window, not of this object, which is why the destructor deletes
    // it by hand.
    dock = new ClausesOverview(*model, &w);
    w.addDockWidget(Qt::BottomDockWidgetArea, dock);
    // Closed at start: the window keeps the layout it has always had.
    dock->hide();
    connect(dock, &ClausesOverview::rowChosen, this, &MainWindowWorkbench::pageToRow);
    // The dock's buttons and the menu entries lead to the same methods, so both ways give the same
    // questions and messages.
    connect(dock->markCurrent, &QPushButton::clicked, this, &MainWindowWorkbench::markCurrent);
    connect(
        dock->markAllComplete, &QPushButton::clicked, this, &MainWindowWorkbench::markAllComplete);

    menu = new QMenu(tr("Clauses"), w.menubar);
    menu->setObjectName(QStringLiteral("menuClauses"));
    w.menubar->insertMenu(w.menuHelp->menuAction(), menu);
    actionOverview = menu->addAction(tr("Clauses Overview"));
    actionOverview->setObjectName(QStringLiteral("actionClausesOverview"));
    actionOverview->setCheckable(true);
    menu->addSeparator();
    actionMarkCurrent = menu->addAction(tr("Mark Current Parse as Expected"));
    actionMarkCurrent->setObjectName(QStringLiteral("actionMarkCurrentAsExpected"));
    actionMarkAllComplete = menu->addAction(tr("Mark All Complete Parses as Expected"));
    actionMarkAllComplete->setObjectName(QStringLiteral("actionMarkAllCompleteAsExpected"));
    actionEditExpected = menu->addAction(tr("Edit Expected Parse\u2026"));
    actionEditExpected->setObjectName(QStringLiteral("actionEditExpectedParse"));
    actionClearExpected = menu->addAction(tr("Clear Expected Parse"));
    actionClearExpected->setObjectName(QStringLiteral("actionClearExpectedParse"));
    connect(actionEditExpected, &QAction::triggered, this, &MainWindowWorkbench::editExpected);
    connect(actionClearExpected, &QAction::triggered, this, &MainWindowWorkbench::clearExpected);
    // Handed over as a function, not a number, because the chosen row changes later. The drawn
    // tree thus works on the same row as editing and clearing.
    auto* drawn = new DrawnTree(
        w, doc, *menu, [this] { return chosenRow(); }, this);
    dock->setRowActions({ actionEditExpected, actionClearExpected, drawn->action });
    connect(model, &OverviewModel::countsChanged, drawn, &DrawnTree::followExpected);
    // This follows the selection model the table has now. Giving the table another model later
    // would replace it and leave this connection behind.
    connect(dock->table->selectionModel(), &QItemSelectionModel::selectionChanged, drawn,
        &DrawnTree::updateAction);
    // toggled, unlike triggered, is also sent when code changes the check mark, and
    // setOverviewShown relies on that.
    connect(actionOverview, &QAction::toggled, this, &MainWindowWorkbench::setOverviewShown);
    connect(actionMarkCurrent, &QAction::triggered, this, &MainWindowWorkbench::markCurrent);
    connect(
        actionMarkAllComplete, &QAction::triggered, this, &MainWindowWorkbench::markAllComplete);
    // The dock's own close button.
    connect(dock, &QDockWidget::visibilityChanged, this, [this] {
        // The signal also reports false when the dock is merely tabbed behind another or the
        // window is minimized. isHidden is true only when the dock itself was closed, so the
        // overview stays on in those other cases.
        if (dock->isHidden())
            setOverviewShown(false);
    });

    // Takes up a language the document may already hold, since no parsed signal will come for what
    // happened before the connection below.
    languageLoaded();
    connect(&doc, &LanguageDocument::parsed, this, &MainWindowWorkbench::follow);
    // The function reads the document's marks anew at each call, so the model needs no copy of
    // them.
    model->marksOf = [this](int row) { return doc.marks().line(row).marks(); };
    connect(&doc, &LanguageDocument::marksChanged, model, &OverviewModel::marksChanged);
}

// Must run while the window still stands, since the window would delete the dock as its child. The
// model, a child of this object, is deleted only after this body.
MainWindowWorkbench::~MainWindowWorkbench()
{
    // The view goes before the model it shows.
    delete dock;
}

// The action's check mark decides. If it differs from `shown`, changing it sends toggled, which
// calls this method again; that inner call finds them equal and does the work, and the outer one
// returns. Hiding the dock calls back here once more through visibilityChanged, which ends
// harmlessly because the dock is hidden by then.
void MainWindowWorkbench::setOverviewShown(bool shown)
{
    if (actionOverview->isChecked() != shown) {
        actionOverview->setChecked(shown); // comes back here through toggled
        return;
    }
    dock->setVisible(shown);
    model->setActive(shown);
    if (shown)
        dock->showCurrentRow(doc.currentIndex());
}

// Asks the action, not the dock, so the answer stays true while the window itself is hidden.
bool MainWindowWorkbench::overviewShown() const
{
    return actionOverview->isChecked();
}

void MainWindowWorkbench::follow()
{
    if (!doc.hasLanguage()) {
        // Cleared once; further parses without a language leave the empty model alone.
        if (model->hasLanguage())
            model->clear();
        return;
    }
    // Mid-switch the panes may still hold the language being left; the end
    // of the switch loads the new one.
    if (!model->hasLanguage() || model->language() != doc.language())
        return;
    // Paging to another clause ends a rule edit, as any other action does.
    if (doc.currentIndex() != shownClause)
        model->endRuleEdit();
    // Remembered for the next parse: clause 2 parsed again leaves a rule edit open, while going
    // from 2 to 3 ends it.
    shownClause = doc.currentIndex();
    model->setRules(doc.ruleLines(), doc.rtl());
    model->followClauses(doc.clauses());
    model->setWordsFamily(doc.settings().FontName);
    dock->showCurrentRow(doc.currentIndex());
}

// Loads everything afresh and gives the model the document's language, without which follow would
// ignore later parses.
void MainWindowWorkbench::languageLoaded()
{
    if (!doc.hasLanguage()) {
        model->clear();
        return;
    }
    model->loadLanguage(doc.language(), doc.ruleLines(), doc.rtl(), doc.clauses());
    // Set here too, so the first parse after a switch is not taken for paging.
    shownClause = doc.currentIndex();
    model->setWordsFamily(doc.settings().FontName);
    dock->showCurrentRow(doc.currentIndex());
}

// The document must already hold the new clause, since it is read back at `index`. During a
// language switch the call is ignored, as languageLoaded takes all clauses anyway.
void MainWindowWorkbench::clauseInserted(int index)
{
    if (model->hasLanguage() && model->language() == doc.language())
        model->insertClause(index, doc.clauseAt(index));
}

void MainWindowWorkbench::clauseRemoved(int index)
{
    if (model->hasLanguage() && model->language() == doc.language())
        model->removeClause(index);
}

void MainWindowWorkbench::clauseRestored(int index, const RemovalHistory::Removal& removal)
{
    if (!model->hasLanguage() || model->language() != doc.language())
        return;
    // No more rows than clauses: the empty clause left in place of the last
    // one removed was taken out for it.
    const bool replacesEmpty = model->rowCount() == doc.clauseCount();
    // With 3 clauses, removing one leaves 2 rows; undo makes it 3 clauses against 2 rows, so a row
    // is added. With a single clause, the empty one left behind makes 1 row against 1 clause, so
    // it is replaced.
    model->restoreClause(index, doc.clauseAt(index), removal.expected, replacesEmpty);
}

void MainWindowWorkbench::markCurrent()
{
    if (!model->hasLanguage() || doc.currentIndex() >= model->rowCount())
        return;
    if (model->markExpected(doc.currentIndex()))
        w.statusBarMsg(
            tr("The parse of clause %1 is now its expected parse.").arg(doc.currentIndex() + 1));
}

void MainWindowWorkbench::markAllComplete()
{
    if (!model->hasLanguage())
        return;
    // The question is asked only if existing expected parses would be replaced. Declining it marks
    // nothing at all, not even the clauses without a conflict.
    const int differing = model->completeDiffering();
    if (differing > 0
        && !w.ask(tr("Mark All Complete Parses"),
            differing == 1
                ? tr("1 complete clause gives another parse than the expected one. Marking all "
                     "complete parses replaces that expected parse as well.")
                : tr("%n complete clauses give another parse than the expected one. Marking all "
                     "complete parses replaces those expected parses as well.",
                    nullptr, differing)))
        return;
    const int marked = model->markAllComplete(true);
    // One is worded separately because %n chooses plural forms only through a loaded translation.
    w.statusBarMsg(marked == 1
            ? tr("1 complete parse is now its expected parse.")
            : tr("%n complete parses are now their expected parse.", nullptr, marked));
}

// The limit is the document's clause count, as the document does the paging. Choosing the clause
// already in the window does nothing.
void MainWindowWorkbench::pageToRow(int row)
{
    if (row < 0 || row >= doc.clauseCount() || row == doc.currentIndex())
        return;
    doc.page(row);
}

int MainWindowWorkbench::chosenRow() const
{
    // A selection in a closed overview does not count, because the user can't see it. With row 4
    // selected and clause 2 in the window, this gives 4 while the overview is shown and 2 once it
    // is closed.
    const int row = overviewShown() ? dock->selectedRow() : -1;
    return row >= 0 ? row : doc.currentIndex();
}

// Asks again until the text is accepted or the dialog is cancelled. Row and words are fetched
// once, so every round concerns the same clause.
void MainWindowWorkbench::editExpected()
{
    const int row = chosenRow();
    if (!model->hasLanguage() || row >= model->rowCount())
        return;
    const QString title = tr("Edit Expected Parse");
    const QString label = tr("The parse clause %1 should give, in brackets, e.g. "
                             "(S(NP(Det(the))(N(dog)))(VP(V(barks)))):")
                              .arg(row + 1);
    const QStringList words = model->wordsAt(row);
    QString text = model->parseToEdit(row);
    QString problem;
    for (;;) {
        // A refused text comes back with the reason, to be mended.
        const std::optional<QString> answer = Dialogs::current().editText(&w, title,
            problem.isEmpty() ? label : tr("Not kept: %1.\n\n%2").arg(problem, label), text);
        // No value means cancelled; an empty text is still an answer and goes to the reader. The
        // message appears only if an earlier text was refused.
        if (!answer) {
            if (!problem.isEmpty())
                w.statusBarMsg(tr("The expected parse of clause %1 is unchanged.").arg(row + 1));
            return;
        }
        const ExpectedParseText read = readExpectedParseText(*answer, words);
        // What is stored is the parse the reader returned, not the text as typed.
        if (read.taken()) {
            if (model->setExpected(row, read.parse))
                w.statusBarMsg(tr("Clause %1 has a new expected parse.").arg(row + 1));
            return;
        }
        problem = read.problem;
        text = *answer;
        // Both values go into one arg call, which fills the places together, so a "%1" inside the
        // problem text is not replaced. That form takes strings, hence QString::number.
        w.statusBarMsg(
            tr("Expected parse of clause %1 not kept: %2.").arg(QString::number(row + 1), problem));
    }
}

// Acts on the same row as editExpected. Storing a null string is what clears the parse; a clause
// without one is reported and left alone.
void MainWindowWorkbench::clearExpected()
{
    const int row = chosenRow();
    if (!model->hasLanguage() || row >= model->rowCount())
        return;
    if (model->expectedAt(row).isEmpty()) {
        w.statusBarMsg(tr("Clause %1 has no expected parse.").arg(row + 1));
        return;
    }
    if (model->setExpected(row, QString()))
        w.statusBarMsg(tr("Clause %1 no longer has an expected parse.").arg(row + 1));
}
