#pragma once

// Sizes the window by the screen's density and has it drawn at the screen's
// own resolution. Qt reads these only when the application object is made,
// so this runs before it.
void enableHighDpi();
