#include "app/MainWindowSteps.h"

#include "app/DrawnTree.h"
#include "app/MainWindow.h"
#include "app/StepsView.h"
#include "app/TreeDiagram.h"
#include "document/LanguageDocument.h"
#include "grammar/ParseResult.h"
#include "grammar/StepRecorder.h"
#include "grammar/Trace.h"
#include "tree/TreeBuilder.h"

#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <algorithm>

MainWindowSteps::MainWindowSteps(Ui_MainWindow& window, LanguageDocument& document)
    : w(window)
    , doc(document)
    , recorder(std::make_unique<StepRecorder>(document.parser()))
{
    dock = new StepsView(&w);
    w.addDockWidget(Qt::RightDockWidgetArea, dock);
    // Closed at start: the window keeps the layout it has always had.
    dock->hide();
    connect(dock, &StepsView::stepChosen, this, &MainWindowSteps::showStep);
    connect(dock, &StepsView::ruleLineChosen, this, &MainWindowSteps::selectRuleLine);
    connect(&doc, &LanguageDocument::parsed, this, &MainWindowSteps::follow);

    menu = new QMenu(tr("Parse"), w.menubar);
    menu->setObjectName(QStringLiteral("menuParse"));
    w.menubar->insertMenu(w.menuHelp->menuAction(), menu);
    actionSteps = menu->addAction(tr("Steps and Why Not"));
    actionSteps->setObjectName(QStringLiteral("actionParseSteps"));
    actionSteps->setCheckable(true);
    connect(actionSteps, &QAction::toggled, this, &MainWindowSteps::setShown);
    connect(dock, &QDockWidget::visibilityChanged, this, [this] {
        if (dock->isHidden())
            setShown(false);
    });
}

MainWindowSteps::~MainWindowSteps()
{
    doc.parser().observer = nullptr;
}

bool MainWindowSteps::shown() const
{
    return actionSteps->isChecked();
}

void MainWindowSteps::setShown(bool show)
{
    if (actionSteps->isChecked() != show) {
        actionSteps->setChecked(show); // comes back here through toggled
        return;
    }
    dock->setVisible(show);
    if (show && !sized) {
        // Room for the joined constituents, which are the longest column.
        sized = true;
        w.resizeDocks({ dock }, { std::max(460, w.width() * 2 / 5) }, Qt::Horizontal);
    }
    // Steps are recorded only while someone looks at them.
    doc.parser().observer = show ? recorder.get() : nullptr;
    if (!show) {
        recorder->clear();
        if (dock->shownStep() >= 0)
            showStep(-1);
        return;
    }
    // The parse the window shows, made again with the recorder listening:
    // no pane, file or log is touched, and the tree stays as it is.
    {
        trace::Silence silence;
        doc.parser().parse(doc.ruleLines(), w.clausePaneText(), doc.rtl(), w.spacer());
    }
    follow();
}

void MainWindowSteps::follow()
{
    if (!shown())
        return;
    w.groupBox_tree_diagram->setTitle(DrawnTree::title(doc));
    dock->showParse(*recorder, doc.parser(), doc.ruleLines(), doc.rtl());
}

void MainWindowSteps::showStep(int index)
{
    if (index < 0 || index >= int(recorder->steps.size())) {
        w.groupBox_tree_diagram->setTitle(tr("Tree Diagram"));
        w.buildTreeFromParsed();
        return;
    }
    const ParseStep& step = recorder->steps[size_t(index)];
    w.groupBox_tree_diagram->setTitle(
        tr("Tree Diagram: after step %1 of %2").arg(step.number).arg(recorder->steps.size()));
    // Drawn as the output pane's text is drawn, by the same reading and layout.
    trace::Silence quiet;
    w.treeDiagram->setTree(
        w.treeBuilder->parseTree(TreeBuilder::cutPieces(step.after), *w.nodeMetrics,
            doc.parser().spacer,
            [this](const QString& title, const QString& text) { w.msg(title, text); }),
        false);
}

void MainWindowSteps::selectRuleLine(int line)
{
    // The parser's lines are the pane's plain text cut at line ends; a line
    // separator typed inside a block makes one block hold several.
    int first = 0;
    for (QTextBlock block = w.textEdit_psrs->document()->begin(); block.isValid();
         block = block.next()) {
        const int lines = 1 + block.text().count(QChar::LineSeparator);
        if (line < first + lines) {
            QTextCursor cursor(block);
            cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            w.textEdit_psrs->setTextCursor(cursor);
            w.textEdit_psrs->ensureCursorVisible();
            return;
        }
        first += lines;
    }
}
