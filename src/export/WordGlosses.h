#pragma once

#include "glosses/Glosses.h"

#include <QHash>
#include <QRect>
#include <QString>

class QFont;
struct NODE;

// Which gloss stands under which drawn word: the n-th word of the clause in
// reading order takes the n-th gloss, also in a right-to-left tree (drawn
// mirrored) and in several trees side by side.
class WordGlosses {
public:
    WordGlosses() = default;
    WordGlosses(const NODE* topNode, const ClauseGlosses& glosses);

    // Nothing to draw: no word has a gloss and there is no translation.
    bool isEmpty() const { return byWord.isEmpty() && freeTranslation.isEmpty(); }
    // Empty for a word without one.
    QString of(const NODE* word) const { return byWord.value(word); }
    // The glosses of the words under a node, in reading order, joined by
    // blanks: what stands under a triangle's words.
    QString under(const NODE* node) const;
    // Without its quotes.
    const QString& translation() const { return freeTranslation; }

private:
    QHash<const NODE*, QString> byWord;
    QString freeTranslation;
};

// A gloss's width in pixels in `font`, its abbreviations in small capitals
// as they are drawn.
int glossPixelWidth(const QString& gloss, const QFont& font);

// Where the drawings that place every shape themselves (RTF, the Writer
// drawing) put the glosses and the translation, so that both draw them alike.
// They set text at one and a half times its point size, 20 twips a pixel:
// text is 9/8 the size the window measured, and a line of it taller than the
// layout's label height.
int drawnSize(int measuredPixels);

// The height of a line of words and of glosses as drawn, in pixels: at
// least 1.15 times the drawn size and the font's own line as the window
// measures it (`wordFontHeight`, 0 when not known; a gloss is in the other
// nodes' font, `labelHeight` high).
struct DrawnLines {
    int word = 0;
    int gloss = 0;
};
DrawnLines drawnLines(
    int terminalPointSize, int otherPointSize, int labelHeight, int wordFontHeight);

// A gloss `width` wide (as drawn), centred on `centre`, under the word whose
// box starts at `wordTop`, in pixels; moved aside as far as needed to stay
// within a tree `treeWidth` wide.
QRect glossBox(int centre, int wordTop, int width, int treeWidth, int wordLine, int glossLine);
// The translation centred under a tree `treeWidth` wide whose drawing ends
// at `bottom`; never left of the canvas.
QRect translationBox(int treeWidth, int bottom, int width, int labelHeight, int line);
