/*
 * Puts a self-drawn close button on the tabs of a tab bar and turns a click on it into the bar's
 * tabCloseRequested, which closableTabs passes on to the tab widget. offer either calls give at
 * once or leaves a single event filter on the bar, which calls give for tabs as they come into
 * view. Both ways look for the button on the side the style names, so a tab that has one there is
 * not given another by the filter.
 */
#include "app/TabCloseButton.h"

#include <algorithm>

#include <QCoreApplication>
#include <QEvent>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Painted afresh at every size asked for: the scale's own pixels, never a
// small bitmap enlarged.
class CrossIconEngine : public QIconEngine {
public:
    explicit CrossIconEngine(const QWidget* colourFrom)
        : colourFrom(colourFrom)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        // Read at each painting, so a changed palette shows at the next one. A copied icon can
        // outlive its widget; the QPointer is then null and the default palette serves.
        const QPalette palette = colourFrom ? colourFrom->palette() : QPalette();
        const QPalette::ColorGroup group
            = mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active;
        const qreal side = std::min(rect.width(), rect.height());
        // center() gives a whole pixel, and the added half moves to that pixel's middle. In a
        // 15-pixel square the centre is 7, so the cross runs from 4.5 to 10.5, with 4.5 pixels
        // free on either side.
        const QRectF cross(QPointF(rect.center()) - QPointF(side, side) * 0.2 + QPointF(0.5, 0.5),
            QSizeF(side, side) * 0.4);
        // A tenth of the side, but at least one pixel: 20 gives a width of 2, and 8 gives 1 rather
        // than 0.8.
        QPen pen(palette.color(group, QPalette::ButtonText), std::max(1.0, side / 10));
        pen.setCapStyle(Qt::RoundCap);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(pen);
        painter->drawLine(cross.topLeft(), cross.bottomRight());
        painter->drawLine(cross.topRight(), cross.bottomLeft());
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        // A new QPixmap holds undefined pixels, so it must be filled before the cross is drawn.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new CrossIconEngine(colourFrom); }

private:
    QPointer<const QWidget> colourFrom;
};

QTabBar::ButtonPosition closeSide(const QTabBar& bar)
{
    return QTabBar::ButtonPosition(
        bar.style()->styleHint(QStyle::SH_TabBar_CloseButtonPosition, nullptr, &bar));
}

// Gives the tabs in view that have no button theirs, before the bar paints.
class GiveWhenSeen : public QObject {
public:
    explicit GiveWhenSeen(QTabBar& bar)
        : QObject(&bar)
        , bar(bar)
    {
        // offer looks for this name to keep to one filter for each bar, so the two strings must
        // stay the same.
        setObjectName("giveCloseButtonsWhenSeen");
        bar.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &bar && event->type() == QEvent::Paint) {
            const QTabBar::ButtonPosition side = closeSide(bar);
            for (int i = 0; i < bar.count(); ++i) {
                // Skipping tabs that have a button matters: without it every painting would make
                // new ones for all tabs in view.
                if (!bar.tabButton(i, side) && bar.tabRect(i).intersects(bar.rect()))
                    TabCloseButton::give(bar, i);
            }
        }
        // The event is passed on, so the bar still paints itself after the buttons are given.
        return QObject::eventFilter(watched, event);
    }

private:
    QTabBar& bar;
};

// Up to this many tabs a tab gets its button as it comes, as it always did.
constexpr int givenAtOnce = 64;

} // namespace

namespace TabCloseButton {

void closableTabs(QTabWidget& tabs)
{
    // Must come before the connection: turning closable tabs off makes QTabWidget drop its own
    // link to this signal. Call this once for each widget, as a second call would connect again
    // and report each request twice.
    tabs.setTabsClosable(false);
    QObject::connect(
        tabs.tabBar(), &QTabBar::tabCloseRequested, &tabs, &QTabWidget::tabCloseRequested);
}

void offer(QTabBar& bar, int index)
{
    // The count includes the offered tab if it is already in the bar: at 64 it gets its button
    // now, at 65 it waits. The filter needs no index, since it goes through all the tabs.
    if (bar.count() <= givenAtOnce) {
        give(bar, index);
        return;
    }
    if (!bar.findChild<QObject*>(
            QStringLiteral("giveCloseButtonsWhenSeen"), Qt::FindDirectChildrenOnly))
        new GiveWhenSeen(bar);
}

void give(QTabBar& bar, int index)
{
    auto* button = new QToolButton(&bar);
    button->setObjectName("tabCloseButton");
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::ArrowCursor);
    button->setToolTip(QCoreApplication::translate("TabCloseButton", "Remove Language"));
    // Named here: the window's namer hears of a new child before the tab
    // holds it.
    button->setAccessibleName(
        QCoreApplication::translate("TabCloseButton", "Close %1").arg(bar.tabText(index)));
    const QSize size(bar.style()->pixelMetric(QStyle::PM_TabCloseIndicatorWidth, nullptr, &bar),
        bar.style()->pixelMetric(QStyle::PM_TabCloseIndicatorHeight, nullptr, &bar));
    button->setFixedSize(size);
    button->setIconSize(size);
    button->setIcon(QIcon(new CrossIconEngine(button)));
    // The tab is found when clicked: tabs before it may have come or gone.
    QObject::connect(button, &QToolButton::clicked, &bar, [&bar, button] {
        const QTabBar::ButtonPosition side = closeSide(bar);
        for (int i = 0; i < bar.count(); ++i) {
            // Compared by pointer, so the index sent is the tab's place at the time of the click.
            if (bar.tabButton(i, side) == button) {
                Q_EMIT bar.tabCloseRequested(i);
                return;
            }
        }
    });
    // Fetched before setTabButton() puts the new one in its place. Qt only hides the replaced
    // widget, so it is deleted here, and later, in case one of its own events is still being
    // handled.
    QWidget* old = bar.tabButton(index, closeSide(bar));
    bar.setTabButton(index, closeSide(bar), button);
    if (old)
        old->deleteLater();
}

} // namespace TabCloseButton
