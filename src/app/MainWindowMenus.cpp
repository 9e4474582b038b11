#include "app/MainWindow.h"
#include "app/MainWindowMarks.h"

#include "app/MyTextEdit.h"
#include "app/NotationHelp.h"
#include "app/TreeDiagram.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTextEdit>

// Menu entries beyond the ones every window of this program has had: undo
// and redo for the pane with focus, the notation page, and shortcuts.
void Ui_MainWindow::setUpMoreMenus()
{
    actionExit->setShortcut(QKeySequence::Quit);

    QAction* undo = new QAction(tr("Undo"), this);
    undo->setObjectName("actionUndo");
    undo->setShortcut(QKeySequence::Undo);
    connect(undo, &QAction::triggered, this, &Ui_MainWindow::undoInFocusedPane);
    QAction* redo = new QAction(tr("Redo"), this);
    redo->setObjectName("actionRedo");
    connect(redo, &QAction::triggered, this, &Ui_MainWindow::redoInFocusedPane);
    QAction* first = menuEdit->actions().value(0);
    menuEdit->insertAction(first, undo);
    menuEdit->insertAction(first, redo);
    menuEdit->insertSeparator(first);
    // With nothing left to undo in the clause pane, undo brings back the
    // clauses removed, newest first; redo removes them again.
    connect(textEdit_sentence, &MyTextEdit::undoBeyondHistory, this,
        &Ui_MainWindow::restoreRemovedClause);
    connect(textEdit_sentence, &MyTextEdit::redoBeyondHistory, this,
        &Ui_MainWindow::removeRestoredClauseAgain);
    connect(textEdit_sentence, &MyTextEdit::linesRefused, this, &Ui_MainWindow::refuseLines);

    QAction* notation = new QAction(tr("Notation"), this);
    notation->setObjectName("actionNotation");
    notation->setShortcut(QKeySequence::HelpContents);
    connect(notation, &QAction::triggered, this, &Ui_MainWindow::showNotationHelp);
    menuHelp->insertAction(menuHelp->actions().value(0), notation);
    setUpRtfCopyMenu();
}

void Ui_MainWindow::undoInFocusedPane()
{
    auto* edit = qobject_cast<QTextEdit*>(QApplication::focusWidget());
    const bool own = edit == textEdit_sentence ? textEdit_sentence->hasUndoOfItsOwn()
                                               : edit && edit->document()->isUndoAvailable();
    if (edit && !edit->isReadOnly() && own) {
        edit->undo();
        return;
    }
    // In the tree pane, undo takes back the marks first.
    if (QApplication::focusWidget() == treeDiagram && treeMarks && treeMarks->undo())
        return;
    restoreRemovedClause();
}

void Ui_MainWindow::redoInFocusedPane()
{
    auto* edit = qobject_cast<QTextEdit*>(QApplication::focusWidget());
    if (edit && !edit->isReadOnly() && edit->document()->isRedoAvailable()) {
        edit->redo();
        return;
    }
    if (QApplication::focusWidget() == treeDiagram && treeMarks && treeMarks->redo())
        return;
    removeRestoredClauseAgain();
}

void Ui_MainWindow::showNotationHelp()
{
    if (!notationHelp)
        notationHelp = new NotationHelp(this);
    notationHelp->show();
    notationHelp->raise();
    notationHelp->activateWindow();
}
