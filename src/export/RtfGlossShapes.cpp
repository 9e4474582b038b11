/*
 * Turns glosses and the free translation into text shapes for the RTF drawing. Boxes are worked
 * out in pixels by glossBox and translationBox, and only the finished edges are turned into twips.
 * rtfGlossBox returns its shape to the caller, while addTranslation appends straight to rtf and
 * extends totalHeight.
 */
#include "export/RtfDrawing.h"

#include "grammar/NODE.h"

#include <algorithm>

int RtfDrawing::glossWidthOf(const QString& text) const
{
    // Without a width function a character counts as half the label height: 4 characters at H 16
    // measure 32, which drawnSize raises to 36.
    const int measured = style.glossWidth ? style.glossWidth(text) : text.size() * style.H / 2;
    return drawnSize(measured);
}

DrawnLines RtfDrawing::lines() const
{
    return drawnLines(style.terminalPointSize, style.otherPointSize, style.H, style.wordFontHeight);
}

QByteArray RtfDrawing::glossToRTF(const QString& gloss)
{
    // \scaps shows lower-case letters as small capitals and leaves capitals
    // as they are, so an abbreviation is written in lower case.
    QByteArray out;
    for (const GlossRun& run : glossRuns(gloss))
        out += run.smallCaps ? "{\\scaps " + plainText(run.text.toLower()) + '}'
                             : plainText(run.text);
    return out;
}

QByteArray RtfDrawing::rtfGlossBox(const NODE* word, const QString& gloss, int centre, int top)
{
    if (gloss.isEmpty())
        return QByteArray();
    const QRect box = glossBox(centre, top, glossWidthOf(gloss), topNode ? topNode->width : 0,
        lines().word, lines().gloss);
    // y grows downwards, so the maximum keeps the top of the lowest gloss placed so far.
    glossRowsTop = std::max(glossRowsTop, box.y());
    // An arrow to the word ends below its gloss.
    if (word && labelFeet.contains(word))
        labelFeet[word].setY(box.y() + box.height());
    return rtfTextShape(twips(box.x()), twips(box.y()), twips(box.x() + box.width()),
        twips(box.y() + box.height()), glossToRTF(gloss), false, halfPoints(style.otherPointSize),
        "\\qc");
}

void RtfDrawing::addTranslation(int drawnBottom)
{
    if (glosses.translation().isEmpty())
        return;
    const QString quoted = quotedTranslation(glosses.translation());
    // Starts from whichever reaches lower, the caller's bottom or the height already recorded, so
    // the translation clears both.
    const QRect box = translationBox(topNode ? topNode->width : 0,
        std::max(drawnBottom, totalHeight), glossWidthOf(quoted), style.H, lines().gloss);
    rtf += rtfTextShape(twips(box.x()), twips(box.y()), twips(box.x() + box.width()),
        twips(box.y() + box.height()), plainText(quoted), false, halfPoints(style.otherPointSize),
        "\\qc");
    totalHeight = box.y() + box.height();
    canvasRight = box.x() + box.width();
}
