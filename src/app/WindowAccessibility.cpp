/*
 * Gives the window's panes, boxes and tab close buttons their accessible names and descriptions.
 * The constructor sets the fixed texts once, so the widgets must exist by then. The close buttons
 * come and go with the tabs, so an event filter on the tab bar names them again as it changes. The
 * two static helpers hold no state and are for texts that change with the clause or the colour.
 */
#include "app/WindowAccessibility.h"

#include "app/MainWindow.h"
#include "app/MyTextEdit.h"
#include "app/OutputPane.h"
#include "app/TreeDiagram.h"

#include <QAbstractButton>
#include <QColor>
#include <QComboBox>
#include <QEvent>
#include <QFontComboBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

WindowAccessibility::WindowAccessibility(Ui_MainWindow& window)
    : QObject(&window)
    , w(window)
{
    w.tabWidget->setAccessibleName(tr("Languages"));
    w.tabWidget->setAccessibleDescription(tr("One tab per language; the last tab adds a language"));
    w.textEdit_psrs->setAccessibleName(tr("Rules"));
    w.textEdit_psrs->setAccessibleDescription(
        tr("The language's phrase-structure rules, one per line"));
    w.setLabel(); // names the clause pane with its number
    w.textEdit_sentence->setAccessibleDescription(tr("The words on the first line, their "
                                                     "categories on the second, glosses on the "
                                                     "third and a translation on the fourth"));
    w.textEdit_parsed->setAccessibleName(tr("Bracketed result"));
    w.textEdit_parsed->setAccessibleDescription(tr("The clause's parse in brackets"));
    w.treeDiagram->setAccessibleName(tr("Tree diagram"));
    // TreeKeyboardFocus saves this text before it first puts a node's name in its place, so it has
    // to be set before a node becomes current.
    w.treeDiagram->setAccessibleDescription(tr("The clause's parse drawn as a tree"));
    // Without a name of its own, a box is read out on Linux by what it
    // holds (a font's name, a bare number) and on Windows not at all.
    w.comboFont->setAccessibleName(tr("Font"));
    w.comboSize->setAccessibleName(tr("Font size"));

    // The tab bar makes a close button for each tab it is given.
    w.tabWidget->tabBar()->installEventFilter(this);
    nameTabCloseButtons();
}

void WindowAccessibility::nameClausePane(QWidget* pane, int number, int count)
{
    const QString name = tr("Clause %1 of %2").arg(number).arg(count);
    // An unchanged name is not set again, so assistive software is not notified for nothing.
    if (pane->accessibleName() != name)
        pane->setAccessibleName(name);
}

void WindowAccessibility::describeColourButton(QPushButton* button, const QColor& colour)
{
    // The colour is read out as it is now, so this has to be called again after each change. A
    // button reading "Lines" that holds pure red gives "Sets the colour of the lines: now
    // #ff0000".
    button->setAccessibleDescription(
        tr("Sets the colour of the %1: now %2").arg(button->text().toLower(), colour.name()));
}

bool WindowAccessibility::eventFilter(QObject* watched, QEvent* event)
{
    // ChildAdded can come before the bar has the new child as a tab's button; the LayoutRequest
    // that follows a change of layout gives another chance to name it. Naming sends neither event,
    // so this does not set itself off.
    if (event->type() == QEvent::ChildAdded || event->type() == QEvent::LayoutRequest)
        nameTabCloseButtons();
    return QObject::eventFilter(watched, event);
}

void WindowAccessibility::nameTabCloseButtons()
{
    QTabBar* bar = w.tabWidget->tabBar();
    for (int i = 0; i < bar->count(); ++i) {
        // The style decides which side the close button is on, so both are tried; tabButton() is
        // null where there is none.
        for (auto side : { QTabBar::LeftSide, QTabBar::RightSide }) {
            if (QWidget* button = bar->tabButton(i, side))
                button->setAccessibleName(tr("Close %1").arg(bar->tabText(i)));
        }
    }
}
