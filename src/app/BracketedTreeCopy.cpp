/*
 * Adds a command to the Edit menu that puts the drawn tree on the clipboard as Penn-style text.
 * The text drawn is fetched when the command runs, converted, and either copied or refused, and
 * the status bar tells which.
 */
#include "app/BracketedTreeCopy.h"

#include "app/MainWindow.h"
#include "export/TreeTextExport.h"
#include "tree/ClauseTree.h"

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
    // The tree drawn: the output pane's parse, or the expected one in its
    // place.
    const LanguageDocument& doc = w.document();
    const int shown = doc.currentIndex();
    // The stored expected parse goes through plainTextOfPane, so the converter gets plain text
    // from either source.
    const QString drawn = doc.drawsExpected(shown) ? plainTextOfPane(doc.expected().at(shown))
                                                   : w.textEdit_parsed->toPlainText();
    const BracketedTreeText tree = bracketedTreeText(drawn, BracketStyle::Penn);
    // An empty text means the tree was refused and the problem says why. Returning here leaves the
    // clipboard's earlier content in place.
    if (tree.text.isEmpty()) {
        w.statusBarMsg(tr("The tree cannot be copied as a bracketed tree: %1").arg(tree.problem));
        return;
    }
    QGuiApplication::clipboard()->setText(tree.text);
    w.statusBarMsg(tr("Tree copied as a bracketed tree"));
}
