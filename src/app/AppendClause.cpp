#include "app/AppendClause.h"

#include "app/MainWindow.h"
#include "document/LanguageDocument.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

AppendClause::AppendClause(Ui_MainWindow& window, LanguageDocument& document)
    : QObject(&window)
    , w(window)
    , doc(document)
{
    action = new QAction(tr("Append Clause"), &w);
    action->setObjectName(QStringLiteral("actionAppendClause"));
    connect(action, &QAction::triggered, this, &AppendClause::append);
    QMenu* menu = w.menubar->findChild<QMenu*>(QStringLiteral("menuClauses"));
    auto* add = w.findChild<QAction*>(QStringLiteral("actionAddClause"));
    if (!menu || !add)
        return;
    const QList<QAction*> entries = menu->actions();
    const int after = entries.indexOf(add);
    menu->insertAction(entries.value(after + 1), action);
    // Wherever the + button adds nothing (a folder open read-only, no
    // language), nothing is appended either.
    connect(menu, &QMenu::aboutToShow, this, [this] { action->setEnabled(allowed()); });
}

bool AppendClause::allowed() const
{
    return w.pushButton_addClause->isEnabled();
}

void AppendClause::append()
{
    if (!allowed())
        return;
    // Add Clause puts the new clause at the shown one's place: one past the
    // last, that is the end.
    doc.setCurrentIndex(doc.clauseCount());
    w.clickedAddClause();
}
