#pragma once

class QTabBar;
class QTabWidget;

// The language tabs' close buttons: a cross drawn from lines at the screen's
// own resolution, so sharp at every scale, in the palette's text colour, so
// seen on a dark palette as on a light one.
namespace TabCloseButton {

// The tabs' buttons ask the tab widget to close their tabs. The style makes
// no buttons of its own, which would only be replaced.
void closableTabs(QTabWidget& tabs);

// Gives the tab at `index` such a button in place of the style's.
void give(QTabBar& bar, int index);

// Gives the tab at `index` its button now while the bar holds few tabs,
// otherwise the first time the tab is painted in view: each button given
// lays out every tab of the bar again, so thousands of tabs given theirs
// one after the other took minutes.
void offer(QTabBar& bar, int index);

} // namespace TabCloseButton
