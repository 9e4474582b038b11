#pragma once

class QTabWidget;

// The language tabs are a strip of tabs with no pages under them: 26 pixels
// high where the tabs' labels fit in that, higher where the font is taller (a
// larger desktop font, a system font the toolkit had to replace with another)
// so that no label is cut off. Kept so as the font changes.
namespace TabStripHeight {
void follow(QTabWidget& tabs);
int needed(const QTabWidget& tabs);
} // namespace TabStripHeight
