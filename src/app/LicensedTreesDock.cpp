/*
 * Lists the trees the grammar allows over the shown clause and lets the user look at one in the
 * tree pane or store it as the clause's expected parse. The document's parsed and paged signals go
 * through followSoon() to follow(), which drops the old results, counts again and fills the list.
 * `parses` runs parallel to the list's rows, so a row number is the key for choose() and
 * markChosen(). The checked state of `action` decides whether trees are counted, and `drawing`
 * tells whether the tree pane must be given back to the clause's own tree.
 */
#include "app/LicensedTreesDock.h"

#include "app/DrawnTree.h"
#include "app/MainWindow.h"
#include "app/MainWindowWorkbench.h"
#include "app/TreeDiagram.h"
#include "document/LanguageDocument.h"
#include "forest/ClauseForest.h"
#include "forest/ExpectedExplanation.h"
#include "grammar/ClauseNotation.h"
#include "grammar/ParseResult.h"
#include "grammar/Parser.h"
#include "workbench/OverviewModel.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A tree for the list: labels and words, blank between, as a linguist
// reads it: "[S [NP we] [VP saw ...]]".
QString readable(const TreeNode& node)
{
    if (node.isWord())
        return node.label;
    // A node over a single word gives the word alone, its own label left out: NP over N over "we"
    // reads [NP we], not [NP [N we]].
    if (node.children.size() == 1 && node.children.front().isWord())
        return node.children.front().label;
    QString text = QLatin1Char('[') + node.label;
    for (const TreeNode& child : node.children)
        text += QLatin1Char(' ') + readable(child);
    return text + QLatin1Char(']');
}

} // namespace

LicensedTreesDock::LicensedTreesDock(
    Ui_MainWindow& window, LanguageDocument& document, MainWindowWorkbench& bench)
    : QDockWidget(tr("Trees the Rules Allow"), &window)
    , action(new QAction(tr("Trees the Rules Allow"), this))
    , summary(new QLabel(this))
    , explanation(new QLabel(this))
    , list(new QListWidget(this))
    , markExpected(new QPushButton(tr("Mark as Expected"), this))
    , w(window)
    , doc(document)
    , workbench(bench)
    , parser(std::make_unique<Parser>())
{
    setObjectName(QStringLiteral("dockLicensedTrees"));
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    summary->setWordWrap(true);
    summary->setObjectName(QStringLiteral("licensedTreesSummary"));
    list->setObjectName(QStringLiteral("licensedTreesList"));
    // A tree is read whole: long ones wrap rather than run off the side.
    list->setWordWrap(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    markExpected->setObjectName(QStringLiteral("licensedTreesMarkExpected"));
    markExpected->setEnabled(false);
    explanation->setWordWrap(true);
    explanation->setObjectName(QStringLiteral("licensedTreesExplanation"));
    // Labels and words may hold characters such as <, which a label left to guess the format could
    // take for markup.
    explanation->setTextFormat(Qt::PlainText);
    layout->addWidget(summary);
    layout->addWidget(explanation);
    layout->addWidget(list, 1);
    layout->addWidget(markExpected);
    setWidget(body);
    w.addDockWidget(Qt::RightDockWidgetArea, this);
    // Closed at start: the window keeps the layout it has always had.
    hide();

    action->setObjectName(QStringLiteral("actionLicensedTrees"));
    action->setCheckable(true);
    // Looked up by name at this moment only: without a menuParse in the menu bar yet, the action
    // joins no menu.
    if (QMenu* parse = w.menubar->findChild<QMenu*>(QStringLiteral("menuParse")))
        parse->addAction(action);
    connect(action, &QAction::toggled, this, &LicensedTreesDock::setShown);
    // visibilityChanged also comes when the dock is merely covered by another tab. isHidden() is
    // true only once it is really closed, and then unchecking the action runs setShown(false).
    connect(this, &QDockWidget::visibilityChanged, this, [this] {
        if (isHidden())
            action->setChecked(false);
    });
    connect(&doc, &LanguageDocument::parsed, this, &LicensedTreesDock::followSoon);
    connect(&doc, &LanguageDocument::paged, this, &LicensedTreesDock::followSoon);
    connect(list, &QListWidget::currentRowChanged, this, &LicensedTreesDock::choose);
    connect(markExpected, &QPushButton::clicked, this, &LicensedTreesDock::markChosen);
}

// Defined here because Parser and ClauseForest are only declared in the header, and unique_ptr
// needs the whole types to delete them.
LicensedTreesDock::~LicensedTreesDock() = default;

void LicensedTreesDock::setShown(bool shown)
{
    setVisible(shown);
    if (shown && !sized) {
        sized = true;
        // Only at the first showing, so a width the user drags later is kept. A window 1280 wide
        // asks for 512, one 900 wide for 420 rather than 360.
        w.resizeDocks({ this }, { std::max(420, w.width() * 2 / 5) }, Qt::Horizontal);
    }
    if (shown)
        follow();
    else if (drawing)
        drawFinalTree();
}

void LicensedTreesDock::followSoon()
{
    // While the dock is closed nothing is counted; setShown() counts on opening. `pending` folds
    // signals that come close together into a single count.
    if (!action->isChecked() || pending)
        return;
    pending = true;
    QTimer::singleShot(0, this, [this] {
        pending = false;
        follow();
    });
}

void LicensedTreesDock::follow()
{
    // A rebuild drew the clause's own tree: nothing listed is in the pane.
    drawing = false;
    // Signals are blocked so that clearing the rows does not run choose() in the middle of the
    // reset.
    list->blockSignals(true);
    list->clear();
    list->blockSignals(false);
    parses.clear();
    forest.reset();
    explanation->clear();
    markExpected->setEnabled(false);
    // The dock may have been closed between followSoon() and its timer.
    if (!action->isChecked())
        return;
    const int index = doc.currentIndex();
    if (!doc.hasLanguage() || index >= doc.clauseCount()) {
        summary->setText(tr("No clause."));
        return;
    }
    const QString clause = doc.clauseAt(index);
    if (clauseItems(clause).size() > mostWords) {
        summary->setText(tr("Clause %1 has more than %2 words: quorvane parses counts its "
                            "trees from the command line.")
                             .arg(index + 1)
                             .arg(mostWords));
        return;
    }
    forest = std::make_unique<ClauseForest>(
        clauseForest(*parser, doc.ruleLines(), doc.rtl(), clause, doc.expected().at(index)));
    const TreeCount& count = forest->trees->count();
    QString text;
    if (count.isZero())
        text = tr("No tree the rules allow under %1.").arg(forest->root);
    else if (count.isInfinite())
        text = tr("Infinitely many trees the rules allow: %1 loops. Listed: those that do not "
                  "go round it.")
                   .arg(forest->trees->cycle());
    else if (count == TreeCount(1))
        text = tr("1 tree the rules allow.");
    else
        text = tr("%1 trees the rules allow.").arg(count.toString());
    // The order matters: a place is told only when ownComplete and ownAmong both hold. ownIndex
    // counts from 0, so 2 is shown as tree 3.
    if (!forest->ownComplete)
        text += QLatin1Char(' ') + tr("The rules' parse is not one tree.");
    else if (!forest->ownAmong)
        text += QLatin1Char(' ') + tr("The rules' parse is not among them.");
    else if (forest->ownIndex)
        text += QLatin1Char(' ') + tr("The rules' parse is tree %1.").arg(*forest->ownIndex + 1);
    summary->setText(text);
    const QString expected = doc.expected().at(index);
    const ParseResult* last = doc.lastResult();
    if (!expected.isEmpty() && !(last && last->bracketedParse == expected))
        explanation->setText(explainExpected(*parser, doc.ruleLines(), doc.rtl(), clause, expected)
                                 .lines()
                                 .join(QLatin1Char('\n')));

    // With 5000 listable trees 200 rows are made, with 35 all 35; the summary above gives the full
    // count either way.
    const std::uint64_t shown = std::min<std::uint64_t>(forest->trees->listable(), listed);
    list->blockSignals(true);
    for (std::uint64_t i = 0; i < shown; ++i) {
        const TreeNode tree = forest->trees->tree(i);
        BracketedTree whole;
        whole.pieces.push_back(tree);
        // Appended in step with addItem(), so row i of the list is parses.at(i).
        parses << parseNotation(whole);
        const bool own = forest->ownIndex && *forest->ownIndex == i;
        list->addItem(QStringLiteral("%1%2. %3")
                          .arg(own ? QStringLiteral("\u25b8 ") : QString())
                          .arg(i + 1)
                          .arg(readable(tree)));
    }
    list->blockSignals(false);
}

void LicensedTreesDock::choose()
{
    const int row = list->currentRow();
    markExpected->setEnabled(row >= 0 && row < parses.size());
    // Row -1 means that no row is chosen: a listed tree still in the pane then makes way for the
    // clause's own.
    if (row < 0 || row >= parses.size()) {
        if (drawing)
            drawFinalTree();
        return;
    }
    // Built again from the row's notation; a null result leaves the pane, its title and `drawing`
    // as they were.
    std::unique_ptr<NODE> tree = DrawnTree::expectedTree(parses.at(row), w, w.spacer());
    if (!tree)
        return;
    drawing = true;
    w.groupBox_tree_diagram->setTitle(
        tr("Tree Diagram: tree %1 of those the rules allow").arg(row + 1));
    w.treeDiagram->setTree(std::move(tree), false);
}

void LicensedTreesDock::markChosen()
{
    const int row = list->currentRow();
    const int clause = doc.currentIndex();
    if (row < 0 || row >= parses.size() || !workbench.model)
        return;
    // What is stored is the row's notation, not the shortened reading in the list. Nothing is
    // reported when setExpected() returns false.
    if (workbench.model->setExpected(clause, parses.at(row)))
        w.statusBarMsg(tr("Clause %1 has a new expected parse.").arg(clause + 1));
}

void LicensedTreesDock::drawFinalTree()
{
    drawing = false;
    w.groupBox_tree_diagram->setTitle(DrawnTree::title(doc));
    w.buildTreeFromParsed();
}
