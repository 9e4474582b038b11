#pragma once

#include <QStringList>

// What a process must settle before its application object exists, the same
// on every platform for the callers.

// The arguments as they were typed, the program's name first. Windows hands
// main() its arguments in the local 8-bit code page, where a name in another
// script (a Greek language, an output path with a letter the code page lacks)
// is lost; its wide command line keeps them.
QStringList processArguments(int argc, char* argv[]);

// Picks the Qt platform for the command line: one that shows no window and
// needs no display, and has the system's fonts, so that a figure exported
// from the command line is the window's.
void useCommandLinePlatform();
