/*
 * Turns choices from the tree pane's menu into changes of the current clause's marks line. A menu
 * action or a picked arrow head goes through edit(), which finds the node's address, changes a
 * parsed copy of the line and records the line's text before and after. put() then stores the new
 * text and repaints the tree. Undo and redo move a record between two stacks and give put() one of
 * its two texts. Records name a clause by its number, so they are dropped whenever clauses are
 * inserted, removed or restored.
 */
#include "app/MainWindowMarks.h"

#include "app/ArrowHeadPicking.h"
#include "app/Dialogs.h"
#include "app/MainWindow.h"
#include "app/MyTextEdit.h"
#include "app/TreeDiagram.h"
#include "marks/MarkPlacement.h"
#include "storage/Workspace.h"
#include "storage/options.h"

#include <QAction>
#include <QMenu>

MainWindowMarks::MainWindowMarks(Ui_MainWindow& window, LanguageDocument& document)
    : arrowPicking(new ArrowHeadPicking(
        *window.treeDiagram,
        [this](const NodeAddress& tail, const NODE* head) { drawArrow(tail, head); },
        [&window](const QString& text) { window.statusBarMsg(text); },
        [&document] {
            // Language and clause number together, so that paging or switching language gives a
            // different text.
            return document.language() + '\n' + QString::number(document.currentIndex());
        }))
    , marks(document.marks())
    , w(window)
    , doc(document)
{
    w.treeDiagram->marks = [this] { return current(); };
    // A click or Tab gives the tree the focus: undo there undoes marks, and
    // the arrow keys walk its nodes for the marks' menu.
    w.treeDiagram->setFocusPolicy(Qt::StrongFocus);
    connect(w.treeDiagram, &TreeDiagram::menuRequested, this, [this](const QPoint& pos) {
        if (QMenu* menu = menuAt(pos)) {
            menu->exec(w.treeDiagram->mapToGlobal(pos));
            // exec() returns only when the menu has closed. The tree pane is the menu's parent, so
            // without this every request would leave another menu alive until the pane goes.
            menu->deleteLater();
        }
    });
    connect(w.treeDiagram, &TreeDiagram::clicked, arrowPicking, &ArrowHeadPicking::clicked);
    doc.follow(this);
}

void MainWindowMarks::languageLoaded()
{
    arrowPicking->cancel();
    doc.loadMarks();
    if (doc.hasLanguage())
        w.treeDiagram->update();
}

// The document moves the clause's marks line; an arrow half drawn or a
// mark edit to undo would name the wrong clause.
void MainWindowMarks::clausesMoving()
{
    arrowPicking->cancel(tr("No arrow was drawn: the clauses changed."));
    forgetEdits();
}

QVector<Mark> MainWindowMarks::current() const
{
    return marks.line(doc.currentIndex()).marks();
}

QStringList MainWindowMarks::allLines(int clauseCount) const
{
    QStringList lines;
    for (int i = 0; i < clauseCount; ++i)
        lines << marks.lineText(i);
    return lines;
}

int MainWindowMarks::notPlaced() const
{
    return placeMarks(w.treeDiagram->topNode.get(), current()).notPlaced.size();
}

QMenu* MainWindowMarks::menuAt(const QPoint& pos)
{
    // Asking for a menu gives up an arrow still waiting for its head, even where no menu follows.
    arrowPicking->cancel();
    const NODE* node = w.treeDiagram->nodeAt(pos);
    // A step's tree is not the one the marks are kept for.
    if (!node || w.textEdit_sentence->isReadOnly() || !w.treeDiagram->showsFinalTree())
        return nullptr;
    // A node without children is a word. Words get italic and strike-through, nodes with children
    // get the triangle and the dashed line, and both get index and arrow.
    const bool word = node->child.empty();
    auto* menu = new QMenu(w.treeDiagram);
    menu->setObjectName("marksMenu");
    auto add = [&](const QString& text, const QString& name, auto&& what) {
        QAction* action = menu->addAction(text);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, what);
        return action;
    };
    // Makes a toggle for one kind of mark: chosen on a node that already has it, the entry takes
    // it away again.
    auto set = [this, node](Mark::Kind kind) {
        return [this, node, kind] {
            edit(node, [kind](MarksLine& line, const NodeAddress& at) {
                Mark mark;
                mark.kind = kind;
                mark.target = at;
                if (line.has(mark))
                    line.remove(mark);
                else
                    line.set(mark);
            });
        };
    };
    if (!word)
        add(tr("Triangle"), "actionMarkTriangle", set(Mark::Roof));
    add(tr("Index…"), "actionMarkIndex", [this, node] {
        const std::optional<QString> letter = Dialogs::current().getText(
            &w, tr("Index"), tr("Index (a letter or number, as i, j or 1):"));
        if (!letter)
            return;
        const QString index = letter->trimmed();
        // The index is tried by writing a mark as text and reading it back, so what the marks line
        // could not read again is refused before it is stored. The probe's address serves this
        // trial only; edit() supplies the real one.
        Mark probe;
        probe.kind = Mark::Index;
        probe.target = NodeAddress { QString(), 1, 1 };
        probe.index = index;
        if (!markFromText(markText(probe))) {
            w.statusBarMsg(tr("\"%1\" cannot be an index: use letters or digits.").arg(index));
            return;
        }
        edit(node, [index](MarksLine& line, const NodeAddress& at) {
            Mark mark;
            mark.kind = Mark::Index;
            mark.target = at;
            mark.index = index;
            line.set(mark);
        });
    });
    add(tr("Arrow To…"), "actionMarkArrow", [this, node] { arrowPicking->begin(node); });
    if (word) {
        add(tr("Italic"), "actionMarkItalic", set(Mark::Italic));
        add(tr("Strike Through"), "actionMarkStrike", set(Mark::Strike));
    } else {
        add(tr("Dashed Line"), "actionMarkDashed", set(Mark::Dashed));
    }
    menu->addSeparator();
    add(tr("Remove Marks"), "actionRemoveMarks", [this, node] {
        edit(node, [](MarksLine& line, const NodeAddress& at) { line.removeAllOn(at); });
    });
    return menu;
}

void MainWindowMarks::drawArrow(const NodeAddress& tail, const NODE* head)
{
    // The head is the node given to edit(), so `at` is the head's address, while the mark itself
    // is kept under the tail.
    edit(head, [tail](MarksLine& line, const NodeAddress& at) {
        Mark mark;
        mark.kind = Mark::Arrow;
        mark.target = tail;
        mark.head = at;
        // An arrow onto its own tail sets no mark.
        if (at != tail)
            line.set(mark);
    });
}

void MainWindowMarks::edit(
    const NODE* node, const std::function<void(MarksLine&, const NodeAddress&)>& change)
{
    // The address is looked up when the change is made, not when the menu opens; a node without
    // one in the tree now shown changes nothing.
    const auto at = TreeAddresses(w.treeDiagram->topNode.get()).addressOf(node);
    if (!at || !doc.hasLanguage())
        return;
    const QString before = marks.lineText(doc.currentIndex());
    MarksLine line = MarksLine::fromText(before);
    change(line, *at);
    const QString after = line.text();
    // A change that leaves the text as it was adds no undo record and keeps the redo stack.
    if (after == before)
        return;
    undos.append(Edit { doc.language(), doc.currentIndex(), before, after });
    // Each record holds a whole line, so redoing an older one after this edit would overwrite it.
    redos.clear();
    put(doc.language(), doc.currentIndex(), after);
}

void MainWindowMarks::put(const QString& language, int clause, const QString& line)
{
    if (language != doc.language())
        return;
    doc.setMarks(clause, MarksLine::fromText(line));
    // Undo can reach a clause that is not shown: with clause 5 open, a record for clause 3 is
    // stored there first, and then the window pages to 3 so that the change is seen.
    if (clause != doc.currentIndex())
        doc.page(clause);
    w.treeDiagram->update();
}

// An edit is kept by its clause's place, which a clause added or removed
// moves.
void MainWindowMarks::forgetEdits()
{
    undos.clear();
    redos.clear();
}

bool MainWindowMarks::canUndo() const
{
    // Only the newest record is looked at. If it belongs to another language, older records of
    // this one stay out of reach, but none is lost.
    return !undos.isEmpty() && undos.last().language == doc.language();
}

bool MainWindowMarks::undo()
{
    if (!canUndo())
        return false;
    const Edit last = undos.takeLast();
    redos.append(last);
    put(last.language, last.clause, last.before);
    return true;
}

bool MainWindowMarks::redo()
{
    if (redos.isEmpty() || redos.last().language != doc.language())
        return false;
    const Edit next = redos.takeLast();
    undos.append(next);
    put(next.language, next.clause, next.after);
    return true;
}
