#pragma once

#include "export/LabelGlyphs.h"

#include <QByteArray>
#include <QVector>

// Qt's PDF maps a glyph back to text only through the font's own character
// map, and only below U+10000: joined Arabic letters, ligatures and letters
// beyond the basic plane come out of a reader as nothing. Given the labels'
// glyph runs in the order they were drawn (each one text object of the page),
// this rewrites every font's ToUnicode map from the shaping. A file whose
// page does not match the runs is returned unchanged.
QByteArray withGlyphTextMap(const QByteArray& pdf, const QVector<LabelGlyphs>& drawn);
