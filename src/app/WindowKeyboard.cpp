/*
 * Makes the window usable from the keyboard: menu entries with shortcuts, a fixed tab order, and
 * Ctrl+Tab to leave the two text panes that keep Tab for themselves. The work is done once in the
 * constructor, on menus and widgets that must already exist. The entries mostly call the window's
 * slots or operate its existing buttons and boxes, so those keep the logic and the state. After
 * that the signal connections and the event filter do the rest.
 */
#include "app/WindowKeyboard.h"

#include "app/MainWindow.h"
#include "app/MyTextEdit.h"
#include "app/TreeDiagram.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>

#include <iterator>

namespace {

// The next or previous widget in the focus chain that Tab would stop at.
QWidget* tabNeighbour(QWidget* from, bool forward)
{
    // The focus chain is a ring, so coming back to the start means that no other widget qualifies,
    // and the result is null.
    for (QWidget* w = from;;) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == from)
            return nullptr;
        // StrongFocus and WheelFocus contain the TabFocus bit as well, so the mask accepts them
        // too.
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()
            && w->window() == from->window())
            return w;
    }
}

} // namespace

WindowKeyboard::WindowKeyboard(Ui_MainWindow& window)
    : QObject(&window)
    , w(window)
{
    addCopyEntries();
    // Before the Format menu: both are inserted just ahead of Help, so the later one lands to the
    // right of the earlier.
    addClauseMenu();
    addFormatMenu();
    setTabOrder();
    giveRedoItsKeys();
    // Tab types a tab in these: the clause's columns are tab-separated.
    w.textEdit_psrs->installEventFilter(this);
    w.textEdit_sentence->installEventFilter(this);
}

// Ctrl+Shift+Z first on every platform, then the platform's own Redo keys,
// each once: a key given twice to one action is ambiguous and does nothing
// (X11's Redo is Ctrl+Shift+Z itself).
void WindowKeyboard::giveRedoItsKeys()
{
    const QKeySequence shiftZ(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Redo);
    keys.removeAll(shiftZ);
    // Menus show the first shortcut in the list, so this is the one the user sees beside Redo.
    keys.prepend(shiftZ);
    // The action must already be in the window under this name, as the result is used without a
    // test.
    w.findChild<QAction*>(QStringLiteral("actionRedo"))->setShortcuts(keys);
}

QAction* WindowKeyboard::addEntry(QMenu* menu, const QString& text, const QString& name)
{
    // The window owns the action, since QMenu::addAction() takes no ownership of one passed to it.
    // The object name lets it be found with findChild().
    auto* action = new QAction(text, &w);
    action->setObjectName(name);
    menu->addAction(action);
    return action;
}

void WindowKeyboard::addCopyEntries()
{
    w.menuEdit->addSeparator();
    QAction* image = addEntry(w.menuEdit, tr("Copy Tree Diagram"), "actionCopyTreeDiagram");
    image->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    connect(image, &QAction::triggered, &w, &Ui_MainWindow::copyTreeDiagram);
    QAction* rtf = addEntry(w.menuEdit, tr("Copy Tree Diagram as RTF"), "actionCopyTreeDiagramRtf");
    rtf->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    connect(rtf, &QAction::triggered, &w, &Ui_MainWindow::copyTreeDiagramRTF);
}

void WindowKeyboard::addClauseMenu()
{
    // A menu of this name may be there already; then the entries are added after its own, behind a
    // separator.
    QMenu* menu = w.menubar->findChild<QMenu*>("menuClauses");
    if (!menu) {
        menu = new QMenu(tr("Clauses"), w.menubar);
        menu->setObjectName("menuClauses");
        w.menubar->insertMenu(w.menuHelp->menuAction(), menu);
    }
    if (!menu->isEmpty())
        menu->addSeparator();
    QAction* previous = addEntry(menu, tr("Previous Clause"), "actionPreviousClause");
    previous->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp));
    connect(previous, &QAction::triggered, &w, &Ui_MainWindow::clickedPrevClause);
    QAction* next = addEntry(menu, tr("Next Clause"), "actionNextClause");
    next->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown));
    connect(next, &QAction::triggered, &w, &Ui_MainWindow::clickedNextClause);
    QAction* add = addEntry(menu, tr("Add Clause"), "actionAddClause");
    add->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    connect(add, &QAction::triggered, &w, &Ui_MainWindow::clickedAddClause);
    // No shortcut: it asks first, but a slip of the fingers should not even do that.
    QAction* remove = addEntry(menu, tr("Remove Clause…"), "actionRemoveClause");
    connect(remove, &QAction::triggered, &w, &Ui_MainWindow::clickedRemClause);
    // As the buttons are: no previous clause before the first, and so on.
    connect(menu, &QMenu::aboutToShow, this, [this, previous, next, remove] {
        // Copied each time the menu is about to open, so the buttons remain the one place where
        // the limits are decided.
        previous->setEnabled(w.pushButton_prevClause->isEnabled());
        next->setEnabled(w.pushButton_nextClause->isEnabled());
        remove->setEnabled(w.pushButton_remClause->isEnabled());
    });
}

void WindowKeyboard::addFormatMenu()
{
    QMenu* menu = new QMenu(tr("Format"), w.menubar);
    menu->setObjectName("menuFormat");
    w.menubar->insertMenu(w.menuHelp->menuAction(), menu);
    QAction* font = addEntry(menu, tr("Font…"), "actionFont");
    font->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    connect(font, &QAction::triggered, this,
        [this] { w.comboFont->setFocus(Qt::ShortcutFocusReason); });
    QAction* size = addEntry(menu, tr("Font Size…"), "actionFontSize");
    connect(size, &QAction::triggered, this, [this] {
        w.comboSize->setFocus(Qt::ShortcutFocusReason);
        // With the old size selected, typing a number replaces it. The box has to be editable, or
        // it has no line edit.
        w.comboSize->lineEdit()->selectAll();
    });
    rightToLeft = addEntry(menu, tr("Right to Left"), "actionRightToLeft");
    rightToLeft->setCheckable(true);
    // toggled reports only later changes, so the state at the start is copied by hand.
    rightToLeft->setChecked(w.checkboxRTL->isChecked());
    // The box does the work; the entry only follows it and clicks it.
    connect(rightToLeft, &QAction::triggered, w.checkboxRTL, &QCheckBox::setChecked);
    // The two connections do not chase each other: choosing the entry checks the box, the box's
    // toggled sets the entry to the value it already has, and nothing more is sent. Setting the
    // entry from the box emits no triggered.
    connect(w.checkboxRTL, &QCheckBox::toggled, rightToLeft, &QAction::setChecked);
    menu->addSeparator();
    const struct {
        QPushButton* button;
        QString text;
        const char* name;
    } colours[] = {
        { w.pushButtonTerminalNodesColor, tr("Terminal Nodes Colour…"),
            "actionTerminalNodesColour" },
        { w.pushButtonOtherNodesColor, tr("Other Nodes Colour…"), "actionOtherNodesColour" },
        { w.pushButtonLinesColor, tr("Lines Colour…"), "actionLinesColour" },
    };
    for (const auto& colour : colours) {
        QAction* action = addEntry(menu, colour.text, colour.name);
        // click() acts as a press of the button would, and does nothing while the button is
        // disabled.
        connect(action, &QAction::triggered, colour.button, &QPushButton::click);
    }
}

void WindowKeyboard::setTabOrder()
{
    QWidget* order[] = { w.textEdit_psrs, w.textEdit_sentence, w.textEdit_parsed, w.treeDiagram,
        w.comboFont, w.comboSize, w.checkboxRTL, w.pushButtonTerminalNodesColor,
        w.pushButtonOtherNodesColor, w.pushButtonLinesColor, w.pushButton_prevClause,
        w.pushButton_nextClause, w.pushButton_addClause, w.pushButton_remClause,
        w.pushButton_CopyTreeDiagram, w.pushButton_CopyTreeDiagramRTF };
    // Each call puts the second widget right after the first, so the pairs must be linked from the
    // front: rules to clause, clause to result, and so on down the array.
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

bool WindowKeyboard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    // Tab without Ctrl goes on to the text pane, which types it.
    if (!tab || !(key->modifiers() & Qt::ControlModifier))
        return QObject::eventFilter(watched, event);
    // Qt usually reports Shift+Tab as Key_Backtab, but a Key_Tab with Shift held counts as
    // backward too.
    const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
    // The cast holds because the filter is installed only on the two text panes.
    if (QWidget* next = tabNeighbour(static_cast<QWidget*>(watched), forward))
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // Taken even when there is nowhere to go, so Ctrl+Tab never reaches the text pane as input.
    return true;
}
