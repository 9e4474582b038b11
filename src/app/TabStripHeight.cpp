#include "app/TabStripHeight.h"

#include <QEvent>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace {

const int usualHeight = 26;
// Below the lowest label: the one-pixel line of the pane the tabs stand on.
const int paneEdge = 1;

void fit(QTabWidget& tabs)
{
    const int height = TabStripHeight::needed(tabs);
    if (tabs.minimumHeight() != height || tabs.maximumHeight() != height)
        tabs.setFixedHeight(height);
}

class Refit : public QObject {
public:
    Refit(QTabWidget& tabs)
        : QObject(&tabs)
        , tabs(tabs)
    {
        setObjectName("tabStripHeight");
        tabs.installEventFilter(this);
        tabs.tabBar()->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::LayoutRequest:
        case QEvent::Polish:
            fit(tabs);
            break;
        default:
            break;
        }
        return false;
    }

private:
    QTabWidget& tabs;
};

} // namespace

namespace TabStripHeight {

int needed(const QTabWidget& tabs)
{
    // A tab's label is centred in it, and the strip may cut the tab's lower
    // edge off (it always did, where the tabs with their close buttons are
    // taller than 26 pixels), never its label.
    const QTabBar& bar = *tabs.tabBar();
    const int label = bar.fontMetrics().height();
    const int labelBottom = (bar.sizeHint().height() + label + 1) / 2;
    return std::max(usualHeight, labelBottom + paneEdge);
}

void follow(QTabWidget& tabs)
{
    fit(tabs);
    new Refit(tabs);
}

} // namespace TabStripHeight
