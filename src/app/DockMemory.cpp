/*
 * Keeps the names of the open docks in the settings from one run to the next. The constructor
 * opens the docks that opt.openDocks names and then watches the window's events. At a Close event
 * openNow asks the docks afresh, and the options are written only if the list differs from the
 * stored one.
 */
#include "app/DockMemory.h"

#include "app/MainWindow.h"
#include "app/MainWindowSteps.h"
#include "app/MainWindowWorkbench.h"
#include "storage/options.h"

#include <QEvent>

namespace {

const QString clausesDock = QStringLiteral("clauses");
const QString stepsDock = QStringLiteral("steps");

} // namespace

DockMemory::DockMemory(
    Ui_MainWindow& window, options& opt, MainWindowWorkbench& workbench, MainWindowSteps& steps)
    : QObject(&window)
    , opt(opt)
    , workbench(workbench)
    , steps(steps)
{
    if (opt.openDocks.contains(clausesDock))
        workbench.setOverviewShown(true);
    if (opt.openDocks.contains(stepsDock))
        steps.setShown(true);
    window.installEventFilter(this);
}

QStringList DockMemory::openNow() const
{
    // Names without a dock here come first, then the two docks in a fixed order. The comparison at
    // close is sensitive to order, so a saved list with the same docks open compares equal next
    // time.
    QStringList names;
    // A later version's dock stays open for that version.
    for (const QString& name : opt.openDocks)
        if (name != clausesDock && name != stepsDock && !names.contains(name))
            names << name;
    if (workbench.overviewShown())
        names << clausesDock;
    if (steps.shown())
        names << stepsDock;
    return names;
}

bool DockMemory::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close) {
        const QStringList names = openNow();
        if (names != opt.openDocks) {
            opt.openDocks = names;
            opt.writeOptions();
        }
    }
    // The base class returns false, so the window still gets its own close event.
    return QObject::eventFilter(watched, event);
}
