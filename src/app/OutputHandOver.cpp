#include "app/OutputHandOver.h"

#include "app/MainWindow.h"
#include "app/TreeDiagram.h"
#include "tree/TreeBuilder.h"

#include <QTextEdit>

OutputHandOver::OutputHandOver(Ui_MainWindow& window)
    : w(window)
{
}

void OutputHandOver::show(const QString& text, bool nested, bool quiet)
{
    const bool repeat = !nested && quiet && nestedReadWhole && text == nestedText;
    nestedReadWhole = false;
    // Setting the same text again would leave the pane as it is, cursor and
    // scrolling included; it stays only while nothing else has changed it.
    if (repeat && w.textEdit_parsed->toPlainText() == nestedPlain
        && w.treeDiagram->wouldKeepFinalTree()) {
        TreeBuilder::traceReadAgain();
        w.treeDiagram->keepFinalTree();
        return;
    }
    w.setOutputPaneText(text);
    w.buildTreeFromParsed();
    if (nested) {
        nestedText = text;
        nestedPlain = w.textEdit_parsed->toPlainText();
        nestedReadWhole = w.treeBuilder->readWhole;
    }
}
