#include "app/WindowRoom.h"

#include "app/MainWindow.h"

#include <QDockWidget>
#include <QEvent>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include <algorithm>

WindowRoom::WindowRoom(Ui_MainWindow& window)
    : QObject(&window)
    , w(window)
{
    w.installEventFilter(this);
    // The docks made so far; one made later is watched once it is polished
    // (when added, it is not yet a dock).
    for (QDockWidget* dock : w.findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly))
        dock->installEventFilter(this);
}

bool WindowRoom::dockSpansWidth(QDockWidget* dock) const
{
    const Qt::DockWidgetArea area = w.dockWidgetArea(dock);
    return area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea;
}

QSize WindowRoom::least() const
{
    // The layout counts the toolbar at its minimum height, but a toolbar
    // that cannot grow or shrink always takes its preferred one.
    const int bars = w.menubar->sizeHint().height() + w.toolBar->sizeHint().height()
        + w.statusbar->sizeHint().height();
    const int separator = w.style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, &w);
    int middle = w.centralwidget->minimumSizeHint().height();
    int across = 0; // the docks above and below the panes
    for (QDockWidget* dock : w.findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (dock->isHidden() || dock->isFloating())
            continue;
        const int height = dock->minimumSizeHint().expandedTo(dock->minimumSize()).height();
        if (dockSpansWidth(dock))
            across += height + separator;
        else
            middle = std::max(middle, height);
    }
    return QSize(w.minimumSizeHint().width(), bars + middle + across);
}

bool WindowRoom::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &w) {
        if (event->type() == QEvent::ChildPolished) {
            auto* child = static_cast<QChildEvent*>(event)->child();
            if (auto* dock = qobject_cast<QDockWidget*>(child))
                dock->installEventFilter(this);
        } else if (event->type() == QEvent::Show) {
            // Only a shown window has the sizes its style and fonts give it.
            w.setMinimumSize(least());
        }
        return false;
    }
    auto* dock = qobject_cast<QDockWidget*>(watched);
    if (!dock || !w.isVisible())
        return false;
    if (event->type() == QEvent::ShowToParent)
        dockOpened(dock);
    else if (event->type() == QEvent::HideToParent)
        dockClosed();
    return false;
}

void WindowRoom::dockOpened(QDockWidget* dock)
{
    const QSize before = w.size();
    const QSize least = this->least();
    QSize wanted = least;
    const QSize preferred = dock->sizeHint() - dock->minimumSizeHint();
    if (dockSpansWidth(dock))
        wanted.rheight() += std::max(0, preferred.height());
    else
        wanted.rwidth() += std::max(0, preferred.width());
    if (const QScreen* screen = w.screen()) {
        const QSize frame = w.frameGeometry().size() - w.size();
        wanted = wanted.boundedTo(screen->availableGeometry().size() - frame).expandedTo(least);
    }
    w.setMinimumSize(least);
    if (before.width() >= wanted.width() && before.height() >= wanted.height())
        return;
    if (!grownFrom.isValid())
        grownFrom = before;
    w.resize(before.expandedTo(wanted));
    grownTo = w.size();
}

void WindowRoom::dockClosed()
{
    w.setMinimumSize(least());
    // Resized by the user since, the window keeps the size they chose.
    if (!grownFrom.isValid() || w.size() != grownTo) {
        grownFrom = QSize();
        return;
    }
    // Another dock still open may need part of the room.
    w.resize(grownFrom.expandedTo(w.minimumSize()));
    grownTo = w.size();
    if (grownTo == grownFrom)
        grownFrom = QSize();
}
