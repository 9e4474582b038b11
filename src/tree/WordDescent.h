#pragma once

#include "tree/DiagramGeometry.h"

#include <QFont>

// How far below its row a word is set: the word font's descent as the font's
// makers set it for laying out lines (the "hhea" table's, or the "OS/2"
// table's typographic one where the font asks for that). Windows' own font
// engine reports instead the font's clipping depth, which for a font with
// deep marks (Amiri: 1.63 of its size against 0.63) dropped every word far
// below its line; elsewhere the platform already reports the typographic
// descent and is taken as it is.
int wordDescent(const QFont& terminalNodeFont);

// The typographic descent read from the font's tables, in whole pixels
// (rounded up, as the font engines round it); -1 where the tables are not to
// be had.
int typographicDescent(const QFont& font);

// The numbers the diagram is laid out with: the other-node font's height and
// ascent, the words' descent.
FontNumbers diagramFontNumbers(const QFont& terminalNodeFont, const QFont& otherNodeFont);
