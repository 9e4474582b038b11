#include "app/BracketedTreeCopy.h"

#include "app/MainWindow.h"
#include "export/TreeTextExport.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTextEdit>

BracketedTreeCopy::BracketedTreeCopy(Ui_MainWindow& window)
    : QObject(&window)
    , w(window)
{
    auto* action = new QAction(tr("Copy as Bracketed Tree"), &w);
    action->setObjectName("actionCopyBracketedTree");
    connect(action, &QAction::triggered, this, &BracketedTreeCopy::copy);
    w.menuEdit->addAction(action);
}

void BracketedTreeCopy::copy()
{
    // The output pane holds the parse the tree was drawn from.
    const BracketedTreeText tree
        = bracketedTreeText(w.textEdit_parsed->toPlainText(), BracketStyle::Penn);
    if (tree.text.isEmpty()) {
        w.statusBarMsg(tr("The tree cannot be copied as a bracketed tree: %1").arg(tree.problem));
        return;
    }
    QGuiApplication::clipboard()->setText(tree.text);
    w.statusBarMsg(tr("Tree copied as a bracketed tree"));
}
