/*
 * Decides whether the tree pane draws the rules' parse or the clause's expected parse. The menu
 * action runs toggle, which only changes the document's choice for that clause; the redraw hangs
 * on the document's drawnChanged signal. build reads the rules' tree first and puts the expected
 * tree in its place when that is chosen and can be read whole. shownExpected remembers the
 * expected text last drawn, so followExpected can tell whether the tree itself has to be drawn
 * again.
 */
#include "app/DrawnTree.h"

#include "app/MainWindow.h"
#include "app/TreeDiagram.h"
#include "document/LanguageDocument.h"
#include "export/ExportAll.h"
#include "grammar/ParseResult.h"
#include "grammar/Trace.h"
#include "tree/ClauseTree.h"
#include "tree/LabelMetrics.h"
#include "tree/TreeBuilder.h"
#include "tree/TreeTeardown.h"

#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QTextEdit>

#include <utility>

DrawnTree::DrawnTree(Ui_MainWindow& window, LanguageDocument& document, QMenu& menu,
    std::function<int()> chosen, QObject* parent)
    : QObject(parent)
    , action(new QAction(&window))
    , w(window)
    , doc(document)
    , chosen(std::move(chosen))
{
    action->setObjectName(QStringLiteral("actionDrawExpectedTree"));
    menu.addAction(action);
    connect(action, &QAction::triggered, this, &DrawnTree::toggle);
    // The clause that `chosen` names may change without a signal from the document, so the action
    // is brought up to date whenever the menu opens.
    connect(&menu, &QMenu::aboutToShow, this, &DrawnTree::updateAction);
    connect(&doc, &LanguageDocument::drawnChanged, this, [this](int clause) {
        if (clause == doc.currentIndex())
            redraw();
        updateAction();
    });
    // The row a right click chose, the clause paged to, an expected parse
    // set or cleared: the switch names what it would do for that clause.
    connect(&doc, &LanguageDocument::parsed, this, [this] {
        shownExpected = expectedDrawn();
        updateAction();
    });
    connect(&doc, &LanguageDocument::clausesChanged, this, &DrawnTree::updateAction);
    updateAction();
}

std::unique_ptr<NODE> DrawnTree::build(Ui_MainWindow& w, bool redrawing)
{
    TreeBuilder::MessageBox box;
    if (!redrawing)
        box = [&w](const QString& title, const QString& text) { w.msg(title, text); };
    // The rules' tree is built even when the expected tree will replace it, because this reading
    // is what produces the messages for the parse.
    std::unique_ptr<NODE> rules = w.treeBuilder->buildTreeFromParsed(
        w.textEdit_parsed->toPlainText(), *w.nodeMetrics, w.spacer(), box);
    const LanguageDocument& doc = w.document();
    w.groupBox_tree_diagram->setTitle(title(doc));
    if (!doc.drawsExpected(doc.currentIndex()))
        return rules;
    std::unique_ptr<NODE> expected
        = expectedTree(doc.expected().at(doc.currentIndex()), w, w.spacer());
    if (!expected)
        return rules;
    destroyTree(std::move(rules));
    return expected;
}

std::unique_ptr<NODE> DrawnTree::expectedTree(
    const QString& text, const Ui_MainWindow& w, int spacer)
{
    // Not a rebuild: the trace tells the rules' parse only.
    trace::Silence quiet;
    TreeBuilder builder;
    std::unique_ptr<NODE> top = builder.parseTree(
        TreeBuilder::cutPieces(plainTextOfPane(text)), *w.nodeMetrics, spacer, {});
    // readWhole tells about the parseTree call just made. A tree covering only part of the text is
    // torn down, and the null result makes build keep the rules' tree.
    if (!builder.readWhole) {
        destroyTree(std::move(top));
        return nullptr;
    }
    return top;
}

QString DrawnTree::title(const LanguageDocument& doc)
{
    const int clause = doc.currentIndex();
    if (!doc.hasLanguage() || !doc.hasExpectedTree(clause))
        return tr("Tree Diagram");
    if (doc.drawsExpected(clause))
        return tr("Tree Diagram: the expected tree");
    // In pieces, or no rules at all: the expected tree is the one worth a look.
    const ParseResult* result = doc.lastResult();
    // Both 0 pieces and, say, 3 pieces give the hint about the menu; exactly 1 piece, or no result
    // yet, falls through to the plain title.
    if (result && result->pieces != 1)
        return tr("Tree Diagram: the rules' parse, in pieces; the Clauses menu draws the "
                  "expected tree");
    return tr("Tree Diagram: the rules' parse");
}

void DrawnTree::updateAction()
{
    const int clause = chosen();
    const bool drawsExpected = doc.drawsExpected(clause);
    action->setText(drawsExpected ? tr("Draw the Rules' Parse") : tr("Draw the Expected Tree"));
    action->setEnabled(
        doc.hasLanguage() && clause < doc.clauseCount() && doc.hasExpectedTree(clause));
}

void DrawnTree::toggle()
{
    // The clause is asked for and checked again at the click, since the action's enabled state
    // dates from the last updateAction.
    const int clause = chosen();
    if (!doc.hasLanguage() || clause >= doc.clauseCount() || !doc.hasExpectedTree(clause))
        return;
    const bool expected = !doc.drawsExpected(clause);
    doc.setDrawsExpected(clause, expected);
    w.statusBarMsg(expected ? tr("Clause %1 draws its expected tree.").arg(clause + 1)
                            : tr("Clause %1 draws the rules' parse.").arg(clause + 1));
}

QString DrawnTree::expectedDrawn() const
{
    const int clause = doc.currentIndex();
    return doc.drawsExpected(clause) ? doc.expected().at(clause) : QString();
}

void DrawnTree::redraw()
{
    trace::Silence quiet;
    w.treeDiagram->setTree(build(w, true));
    shownExpected = expectedDrawn();
}

void DrawnTree::followExpected()
{
    updateAction();
    if (!w.treeDiagram->showsFinalTree())
        return;
    // The text is compared, not just the choice, so an edited expected parse is drawn anew. If the
    // clause draws the rules' parse before and after, both strings are empty and only the title
    // can change, for example when a first expected parse is set.
    if (expectedDrawn() != shownExpected)
        redraw();
    else
        w.groupBox_tree_diagram->setTitle(title(doc));
}

void DrawnTree::chooseTrees(const LanguageDocument& document, LanguageExport& language)
{
    language.expected = document.expected().allLines();
    language.trees.clear();
    // Entry i belongs to clause i, so the list is emptied first and gets one entry for each
    // clause.
    for (int i = 0; i < document.clauseCount(); ++i)
        language.trees << (document.drawsExpected(i) ? TreeChoice::Expected : TreeChoice::Parse);
}
