#pragma once

#include "glosses/Glosses.h"
#include "marks/Marks.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>

#include <functional>
#include <vector>

struct NODE;

// What the drawings that place every shape themselves (RTF, the Writer
// drawing) read from the settings, the node fonts and their metrics.
struct RtfStyle {
    bool rtl = false;
    QString otherFontFamily = QStringLiteral("Times New Roman");
    int otherPointSize = 10;
    QString languageFontFamily;
    int terminalPointSize = 12;
    QColor terminalNodeColor, otherNodeColor, lineColor;
    int H = 0; // height of the other-node font metrics
    // Fitting: every coordinate and font size is multiplied by it. At 1 the
    // document is the clipboard's, byte for byte.
    double scale = 1.0;
    // Writer reads the canvas shape as an empty picture frame and shows it as
    // a placeholder; a plain rectangle without line or fill shows nothing.
    bool plainCanvas = false;
    // The clause's marks; those the tree has nodes for are drawn.
    QVector<Mark> marks;
    // The clause's glosses, each under its word, and its translation under
    // the tree, set in the other nodes' font.
    ClauseGlosses glosses;
    // The width in pixels the window measures for a gloss or the quoted
    // translation in that font; unset, half the label height a letter.
    std::function<int(const QString&)> glossWidth;
    // The words' font's line height as the window measures it, in pixels;
    // 0 when not known.
    int wordFontHeight = 0;
};

// A word as a box sets it, in italics or struck through as the marks ask.
struct PlacedWord {
    QString text;
    bool italic = false;
    bool struck = false;
};

// One shape of the drawing, placed. Places are in the layout's pixels,
// mirrored already in a right-to-left tree and not yet scaled, but for an
// index's box and an arrow: they are in twips at the style's scale, since
// the rounded font sizes and the twips grid decide them, and every writer
// must put them in the same place.
struct PlacedShape {
    enum Kind {
        Label, // a node's label in `box`: `words` holds it, `node` is its node
        Index, // `text` in `box` (twips) beside a label, set in `halfPoints`
        Gloss, // a word's gloss, or the glosses under a triangle, in `box`
        Translation, // the quoted translation in `box`
        RoofWords, // the words under a triangle in one box, in reading order
        Line, // from `from` to `to`, `dashed` or solid
        Arrow, // through `points` to its head `to`, whose triangle fills `box` (twips)
    };
    Kind kind = Label;
    QRect box;
    QPoint from, to;
    QVector<QPoint> points;
    QString text;
    QVector<PlacedWord> words;
    const NODE* node = nullptr;
    bool terminal = false; // Label, Index: in the words' font and colour
    bool dashed = false;
    int halfPoints = 0;
};

// Everything the RTF drawing and the Writer drawing draw, in drawing order,
// and the canvas that holds it, in pixels.
struct PlacedDrawing {
    std::vector<PlacedShape> shapes;
    int width = 0;
    int height = 0;
};

// The layout both drawings write: a row per level, a box of the label's
// width centred on the node, a line from a box's bottom to the child's top;
// then the marks, the glosses under their words, the arrows below all that
// and the translation last.
PlacedDrawing placeShapes(const NODE* topNode, const RtfStyle& style);

// Pixels to twips (20 a pixel) and point sizes to half-points (three a point:
// text is set at one and a half times its size), both scaled. Never 0
// half-points, which readers take as their default size.
int scaledTwips(int pixels, double scale);
int scaledHalfPoints(int pointSize, double scale);
