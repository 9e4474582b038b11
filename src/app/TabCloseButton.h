#pragma once

class QTabBar;

// The language tabs' close buttons: a cross drawn from lines at the screen's
// own resolution, so sharp at every scale, in the palette's text colour, so
// seen on a dark palette as on a light one.
namespace TabCloseButton {

// Gives the tab at `index` such a button in place of the style's.
void give(QTabBar& bar, int index);

} // namespace TabCloseButton
