#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVector>

class QPaintDevice;

// One font's glyphs of a label, as QPainter::drawText would place them, each
// with the characters it stands for. A reader of a PDF gets text back only
// through such a map: joined Arabic forms and ligatures are not in the font's
// own character map.
struct LabelGlyphs {
    QGlyphRun run; // positions in the painter's coordinates
    // One entry per glyph: its characters, or empty for a glyph that only
    // continues the characters of the glyph before it.
    QStringList textOfGlyph;
};

// Shapes `text` in `font` for `device`, its baseline starting at `baselineStart`.
QVector<LabelGlyphs> shapeLabel(const QString& text, const QFont& font, QPaintDevice* device,
    Qt::LayoutDirection direction, const QPointF& baselineStart);
