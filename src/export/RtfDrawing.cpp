/*
 * Writes a laid-out tree as one RTF document with a drawing canvas that holds text boxes, lines
 * and arrows. The build method resets the working state, lets placeShapes work out the shapes,
 * turns each into RTF through shapeToRTF, and then wraps the collected shapes in the document
 * header, a field and the canvas group. Pixel places and point sizes go through twips and
 * halfPoints, which apply the style's scale. The shape counters are shared by rtfTextShape and
 * rtfLine, so the order of the shapes decides their numbers. Text has to be escaped before it
 * reaches rtfTextShape.
 */
#include "export/RtfDrawing.h"

#include "grammar/NODE.h"
#include "grammar/Trace.h"

#include <utility>

namespace {

// Line breaks between the pieces are layout only: RTF readers skip a raw CR or LF.
const char* const CRLF = "\r\n";
const char* const LF = "\n";

QByteArray num(int value)
{
    return QByteArray::number(value);
}

// Code points of the basic plane are written as they are, also above 32767,
// which Writer reads as well as the signed form. A character beyond U+FFFF
// cannot be one escape: its two surrogate halves are written, each as the
// signed 16-bit value RTF defines for \uN.
QByteArray unicodeEscape(ushort unit)
{
    const bool signedForm = QChar::isSurrogate(unit);
    return "\\u" + num(signedForm ? int(unit) - 65536 : int(unit));
}

// Decides in textToRTF whether the text can go out as plain characters; empty text counts as
// ASCII.
bool isAscii(const QString& text)
{
    for (const QChar ch : text) {
        if (ch.unicode() >= 128)
            return false;
    }
    return true;
}

// Backslash and braces would otherwise end words or groups of the document;
// control characters go out as hex escapes, since a raw NUL ends the
// document early for every reader of the clipboard.
QByteArray escapeAsciiChar(ushort unit)
{
    switch (unit) {
    case '\\':
        return "\\\\";
    case '{':
        return "\\{";
    case '}':
        return "\\}";
    default:
        // The escape takes exactly two hex digits, hence the padding: a tab becomes \'09.
        if (unit < 0x20 || unit == 0x7f)
            return "\\'" + QByteArray::number(unit, 16).rightJustified(2, '0');
        return QByteArray(1, char(unit));
    }
}

// The semicolon ends the entry. Entries have no number of their own: \cf counts them by position
// in the table.
QByteArray colourEntry(const QColor& colour)
{
    return "\\red" + num(colour.red()) + "\\green" + num(colour.green()) + "\\blue"
        + num(colour.blue()) + ";";
}

} // namespace

RtfDrawing::RtfDrawing(const RtfStyle& style)
    : style(style)
{
}

void RtfDrawing::reset(const RtfStyle& newStyle)
{
    style = newStyle;
    shapeNbr = 4;
    // Shapes raise the counter before using it, so the first gets 1028; 1026 and 1027 belong to
    // the group and the canvas that build writes.
    shapeID = 1027;
    shapeTxtID = 720896;
    rtf.clear();
    shapeWidth = 0;
    shapeHeight = 0;
}

QByteArray RtfDrawing::build(const NODE* top, const RtfStyle& newStyle)
{
    trace::write(QStringLiteral("\n"));
    trace::write(QStringLiteral("Drawing tree as RTF object\n"));
    // This has to come before the shapes are placed and converted: they read the new style, and
    // rtf would otherwise still hold the previous drawing.
    reset(newStyle);
    const PlacedDrawing drawing = placeShapes(top, style);
    for (const PlacedShape& shape : drawing.shapes)
        rtf += shapeToRTF(shape);
    // The canvas goes through the same pixel conversion as the shapes, because their relative
    // places are read against the group's edges, 0 to this width and 0 to this height.
    shapeWidth = twips(drawing.width);
    shapeHeight = twips(drawing.height);
    trace::write(QStringLiteral("RTF object width=") + QString::number(shapeWidth)
        + QStringLiteral(" height=") + QString::number(shapeHeight) + QStringLiteral("\n"));

    const QByteArray cw = num(shapeWidth);
    const QByteArray ch = num(shapeHeight);
    // These are half-points without the scale. They size only the Normal Table style; each text
    // box sets its own scaled size.
    const QByteArray styleSize = num(style.otherPointSize * 2);

    QByteArray doc;
    doc += R"({\rtf1\adeflang1025\ansi\ansicpg1252\uc1\adeff0\deff0\stshfdbch0\stshfloch31506\stshfhich31506\stshfbi31506\deflang4105\deflangfe4105\themelang4105\themelangfe0)";
    doc += LF;
    doc += R"(\themelangcs1025{\fonttbl{\f0\fbidi \froman\fcharset0\fprq2{\*\panose 02020603050405020304}Times New Roman;})";
    doc += LF;
    // The font numbers are a contract with rtfTextShape and textToRTF: \f1 is the other nodes'
    // font and \f2 the words' font.
    doc += R"({\f1\fbidi \fswiss\fcharset0\fprq2{\*\panose 020b0604020202020204})"
        + fontNameToRTF(style.otherFontFamily) + ";}";
    doc += LF;
    // The \falt entry names the font a reader may take when the words' font is not installed.
    doc += R"({\f2\fbidi \fnil\fcharset0\fprq2{\*\panose 01000506020000020003})"
        + fontNameToRTF(style.languageFontFamily) + R"({\*\falt Arial};})";
    doc += LF;
    doc += "}";
    doc += LF;
    // Entry 0 is the empty one before the first semicolon and 1 is black, so the other nodes'
    // colour is \cf2 and the words' colour \cf3. Adding an entry before these would recolour all
    // text boxes.
    doc += R"({\colortbl;\red0\green0\blue0;)" + colourEntry(style.otherNodeColor)
        + colourEntry(style.terminalNodeColor) + "}";
    doc += LF;
    doc += R"(\noqfpromote {\stylesheet{\ql \li0\ri0\widctlpar\wrapdefault\aspalpha\aspnum\faauto\adjustright\rin0\lin0\itap0 \rtlch\fcs1 \af0\afs20\alang1025 \ltrch\fcs0 )";
    doc += CRLF;
    doc += LF;
    doc += R"(\fs24\lang1033\langfe1033\loch\f1\hich\af1\dbch\af13\cgrid\langnp1033\langfenp1033 \snext0 \sqformat \spriority0 \styrsid4528624 Normal;}{\*\cs10 \additive \ssemihidden \sunhideused \spriority1 \styrsid4528624 Default Paragraph Font;}{\*)";
    doc += CRLF;
    doc += LF;
    doc += R"(\ts11\tsrowd\trftsWidthB3\trpaddl108\trpaddr108\trpaddfl3\trpaddft3\trpaddfb3\trpaddfr3\tblind0\tblindtype3\tsvertalt\tsbrdrt\tsbrdrl\tsbrdrb\tsbrdrr\tsbrdrdgl\tsbrdrdgr\tsbrdrh\tsbrdrv \ql \li0\ri0\sa160\sl259\slmult1)";
    doc += CRLF;
    doc += LF;
    doc += R"(\widctlpar\wrapdefault\aspalpha\aspnum\faauto\adjustright\rin0\lin0\itap0 \rtlch\fcs1 \af31506\afs)"
        + styleSize + R"(\alang1025 \ltrch\fcs0 \f31506\fs)" + styleSize
        + R"(\lang4105\langfe1033\cgrid\langnp4105\langfenp1033 \snext11 \ssemihidden \sunhideused Normal Table;}})";
    doc += CRLF;
    doc += LF;
    doc += LF;
    doc += R"(\pard\plain \ltrpar\ql \li0\ri0\widctlpar\wrapdefault\aspalpha\aspnum\faauto\adjustright\rin0\lin0\itap0\pararsid4528624 \rtlch\fcs1 \af0\afs20\alang1025 \ltrch\fcs0 \fs24\lang1033\langfe1033\loch\af1\hich\af1\dbch\af13\cgrid\langnp1033\langfenp1033 )";
    doc += CRLF;
    // The field and its result stay open across the whole drawing; the closing braces after the
    // shapes must match the groups opened from here on.
    doc += R"({\field\fldedit\fldlock{\*\fldinst {\rtlch\fcs1 \af0 \ltrch\fcs0 \insrsid4528624 \hich\af1\dbch\af13\loch\f1  SHAPE  \\* MERGEFORMAT }})";
    doc += LF;
    doc += R"({\fldrslt {\rtlch\fcs1 \af0 \ltrch\fcs0 \lang1024\langfe1024\noproof\insrsid4528624 )";
    doc += LF;
    doc += LF;
    // Opens the shape group and its instruction group. The shapes have to be written inside both,
    // so neither is closed until after rtf has been added.
    doc += R"({\shpgrp{\*\shpinst\shpleft0\shptop0\shpright)" + cw + R"(\shpbottom)" + ch
        + R"(\shpfhdr0\shpbxcolumn\shpbxignore\shpbypara\shpbyignore\shpwr1\shpwrk0\shpfblwtxt0\shpz0\shplockanchor\shplid1026)";
    doc += CRLF;
    doc += LF;
    doc += R"({\sp{\sn groupLeft}{\sv 0}}{\sp{\sn groupTop}{\sv 0}}{\sp{\sn groupRight}{\sv )" + cw
        + R"(}}{\sp{\sn groupBottom}{\sv )" + ch + "}}";
    doc += LF;
    doc += R"({\sp{\sn fFlipH}{\sv 0}}{\sp{\sn fFlipV}{\sv 0}}{\sp{\sn rotation}{\sv 0}})";
    doc += LF;
    doc += R"({\sp{\sn wzName}{\sv Canvas 26}}{\sp{\sn lidRegroup}{\sv 0}})";
    doc += LF;
    doc += R"({\sp{\sn posh}{\sv 0}}{\sp{\sn posrelh}{\sv 3}}{\sp{\sn posv}{\sv 0}}{\sp{\sn posrelv}{\sv 3}}{\sp{\sn dhgt}{\sv 0}})";
    doc += LF;
    doc += R"({\sp{\sn fLayoutInCell}{\sv 1}}{\sp{\sn fAllowOverlap}{\sv 0}}{\sp{\sn fBehindDocument}{\sv 0}}{\sp{\sn fHidden}{\sv 0}})";
    doc += LF;
    doc += R"({\sp{\sn dgmt}{\sv 0}}{\sp{\sn fPseudoInline}{\sv 0}})";
    doc += LF;
    doc += R"({\sp{\sn pctHorizPos}{\sv -10001}}{\sp{\sn pctVertPos}{\sv -10001}})";
    doc += LF;
    // The first member of the group is the canvas itself, covering the full group area. Its own
    // two groups are closed again before the other shapes follow as its siblings.
    doc += R"({\sp{\sn fLayoutInCell}{\sv 1}}{\sp{\sn fLockPosition}{\sv 1}}{\sp{\sn fLockRotation}{\sv 1}}{\shp{\*\shpinst\shplid1027{\sp{\sn relLeft}{\sv 0}}{\sp{\sn relTop}{\sv 0}}{\sp{\sn relRight}{\sv )"
        + cw + R"(}}{\sp{\sn relBottom}{\sv )" + ch + "}}";
    doc += LF;
    doc += R"({\sp{\sn fRelFlipH}{\sv 0}}{\sp{\sn fRelFlipV}{\sv 0}})";
    doc += LF;
    // Shape type 1 is a rectangle and 75 a picture frame; fittedRtfDocument asks for the
    // rectangle.
    doc += (style.plainCanvas ? QByteArray(R"({\sp{\sn shapeType}{\sv 1}})")
                              : QByteArray(R"({\sp{\sn shapeType}{\sv 75}})"));
    doc += R"({\sp{\sn cxk}{\sv 0}}{\sp{\sn fFilled}{\sv 0}}{\sp{\sn fNoFillHitTest}{\sv 1}}{\sp{\sn fLine}{\sv 0}})";
    doc += LF;
    doc += R"({\sp{\sn wzName}{\sv Canvas 26}}{\sp{\sn dhgt}{\sv 251659264}}{\sp{\sn fLayoutInCell}{\sv 1}}{\sp{\sn fHidden}{\sv 0}})";
    doc += LF;
    doc += R"({\sp{\sn fLayoutInCell}{\sv 1}}}})";
    doc += CRLF;
    doc += rtf;
    // The first two braces close the instruction group and the shape group. The run opened here is
    // closed by the next three braces together with the field result and its inner group; the last
    // two end the field and the document.
    doc += R"(}}{\rtlch\fcs1 \af0 \ltrch\fcs0 \insrsid4528624 )";
    doc += CRLF;
    doc += LF;
    doc += "}}}";
    doc += LF;
    doc += R"(\sectd \ltrsect\linex0\endnhere\sectdefaultcl\sftnbj \sectd )";
    doc += CRLF;
    doc += LF;
    doc += "}}";
    return doc;
}

// Picks the writer for one shape by its kind and converts units on the way. Labels, glosses,
// translations, roof words and lines arrive in pixels, while index boxes and arrows are passed on
// as they are and so must already be in twips. Converting those again would scale them twice.
QByteArray RtfDrawing::shapeToRTF(const PlacedShape& shape)
{
    const QRect& box = shape.box;
    const int otherHalfPoints = halfPoints(style.otherPointSize);
    switch (shape.kind) {
    case PlacedShape::Label: {
        const NODE* node = shape.node;
        trace::write(QStringLiteral("add node ") + node->str + QStringLiteral(" at ")
            + QString::number(twips(box.x())) + QStringLiteral(",")
            + QString::number(twips(box.y())) + QStringLiteral(" width ")
            + QString::number(twips(node->width)) + QStringLiteral(" level ")
            + QString::number(node->level) + QStringLiteral("\n"));
        // An empty list gives a default-built word here instead of an access out of range.
        const PlacedWord& word = shape.words.value(0);
        // Without marks typeFace is empty: the box is the plain label's.
        return rtfTextShape(box, typeFace(word) + textToRTF(word.text, shape.terminal),
            shape.terminal,
            halfPoints(shape.terminal ? style.terminalPointSize : style.otherPointSize), "\\ql");
    }
    case PlacedShape::Index:
        // The box is in twips and the size in half-points already, so this takes the overload that
        // converts nothing.
        return rtfTextShape(box.x(), box.y(), box.x() + box.width(), box.y() + box.height(),
            plainText(shape.text), shape.terminal, shape.halfPoints, "\\ql");
    // The glosses and the translation speak of the words, and take their
    // colour, in the labels' smaller font.
    case PlacedShape::Gloss:
        // The final true gives the words' colour although terminal is false, which keeps the other
        // nodes' font.
        return rtfTextShape(box, glossToRTF(shape.text), false, otherHalfPoints, "\\qc", true);
    case PlacedShape::Translation:
        return rtfTextShape(box, plainText(shape.text), false, otherHalfPoints, "\\qc", true);
    case PlacedShape::RoofWords: {
        // In reading order: a right-to-left phrase's runs join into one.
        QByteArray content;
        for (const PlacedWord& word : shape.words) {
            if (!content.isEmpty())
                content += ' ';
            // The braces keep one word's italics or strike-through from running on into the next
            // word.
            content += '{' + typeFace(word) + textToRTF(word.text, true) + '}';
        }
        return rtfTextShape(box, content, true, halfPoints(style.terminalPointSize), "\\qc");
    }
    case PlacedShape::Line: {
        // Ends are converted one by one with the same function as the boxes, so a pixel shared by
        // a line and a label lands on the same twip.
        const int x1 = twips(shape.from.x()), y1 = twips(shape.from.y());
        const int x2 = twips(shape.to.x()), y2 = twips(shape.to.y());
        return shape.dashed ? rtfDashedLine(x1, y1, x2, y2) : rtfLine(x1, y1, x2, y2);
    }
    case PlacedShape::Arrow:
        return rtfArrow(shape.points, shape.box);
    }
    return QByteArray();
}

QByteArray RtfDrawing::rtfTextShape(const QRect& box, const QByteArray& content, bool terminal,
    int halfPointSize, const QByteArray& align, bool wordColour)
{
    // The right and bottom edges are converted as places, not as sizes, so boxes that share an
    // edge in pixels still share it after rounding.
    return rtfTextShape(twips(box.x()), twips(box.y()), twips(box.x() + box.width()),
        twips(box.y() + box.height()), content, terminal, halfPointSize, align, wordColour);
}

// Writes one text box as a shape of the group. The content goes in unescaped because it may hold
// control words, so callers pass it through textToRTF, plainText or glossToRTF first; a stray
// brace would end the shape early. The size is in half-points and already scaled.
QByteArray RtfDrawing::rtfTextShape(int left, int top, int right, int bottom,
    const QByteArray& content, bool terminal, int halfPointSize, const QByteArray& align,
    bool wordColour)
{
    // Both counters go up before use: after a reset the first box is named Rectangle 5 and has the
    // id 1028.
    ++shapeNbr;
    ++shapeID;
    const QByteArray id = num(shapeID);
    const QByteArray size = num(halfPointSize);

    QByteArray box;
    box += R"({\shp{\*\shpinst\shplid)" + id + R"({\sp{\sn relLeft}{\sv )" + num(left)
        + R"(}}{\sp{\sn relTop}{\sv )" + num(top) + R"(}}{\sp{\sn relRight}{\sv )" + num(right)
        + R"(}}{\sp{\sn relBottom}{\sv )" + num(bottom) + R"(}}{\sp{\sn fRelFlipH}{\sv 0}})";
    box += CRLF;
    box += LF;
    box += R"({\sp{\sn fRelFlipV}{\sv 0}}{\sp{\sn shapeType}{\sv 1}}{\sp{\sn fLockRotation}{\sv 0}}{\sp{\sn fLockAspectRatio}{\sv 0}}{\sp{\sn fLockPosition}{\sv 0}}{\sp{\sn fLockAgainstSelect}{\sv 0}}{\sp{\sn fLockVerticies}{\sv 0}})";
    box += CRLF;
    box += LF;
    // The inner margins are set to zero, here and in the next piece, because a reader's default
    // margins would take room from the measured box and shift the text.
    box += R"({\sp{\sn fLockText}{\sv 0}}{\sp{\sn fLockAdjustHandles}{\sv 0}}{\sp{\sn fLockAgainstGrouping}{\sv 0}}{\sp{\sn lTxid}{\sv )"
        + num(shapeTxtID) + R"(}}{\sp{\sn dxTextLeft}{\sv 0}}{\sp{\sn dyTextTop}{\sv 0}})";
    box += CRLF;
    box += LF;
    box += R"({\sp{\sn dxTextRight}{\sv 0}}{\sp{\sn dyTextBottom}{\sv 0}}{\sp{\sn WrapText}{\sv 2}}{\sp{\sn hspNext}{\sv )"
        + id
        + R"(}}{\sp{\sn fRotateText}{\sv 0}}{\sp{\sn fFitShapeToText}{\sv 1}}{\sp{\sn fFilled}{\sv 0}}{\sp{\sn fArrowheadsOK}{\sv 0}}{\sp{\sn fLine}{\sv 0}})";
    box += CRLF;
    box += LF;
    box += R"({\sp{\sn fLockShapeType}{\sv 0}}{\sp{\sn wzName}{\sv Rectangle )" + num(shapeNbr)
        + R"(}}{\sp{\sn dhgt}{\sv 251659264}}{\sp{\sn fLayoutInCell}{\sv 1}}{\sp{\sn fHidden}{\sv 0}}{\sp{\sn fLayoutInCell}{\sv 1}}{\shptxt \ltrpar \pard\plain \ltrpar)";
    box += CRLF;
    box += LF;
    // The size is written twice since RTF keeps separate settings for right-to-left text (\afs)
    // and left-to-right text (\fs).
    box += align
        + R"( \li0\ri0\widctlpar\wrapdefault\aspalpha\aspnum\faauto\adjustright\rin0\lin0\itap0\pararsid11291879 \rtlch\fcs1 \af0\afs)"
        + size + R"(\alang1025 \ltrch\fcs0 \fs)" + size
        + R"(\lang1033\langfe1033\loch\af1\hich\af1\dbch\af13\cgrid\langnp1033\langfenp1033 {\rtlch\fcs1 \af0 )";
    box += CRLF;
    box += LF;
    // Words get \cf3 with \f2, glosses and translations \cf3 with \f1, and other nodes \cf2 with
    // \f1.
    box += R"(\ltrch\fcs0 \cf)" + num(terminal || wordColour ? 3 : 2)
        + R"(\insrsid4528624 \hich\af1\dbch\af13\loch\f)" + num(terminal ? 2 : 1) + " " + content
        + R"(}{\rtlch\fcs1 \af0 \ltrch\fcs0 \insrsid4528624 )";
    box += CRLF;
    box += LF;
    box += R"(\par }}}})";
    return box;
}

// Writes a straight line as the diagonal of its box. Only left and right are put in order here, so
// top must not lie below bottom when the call is made.
QByteArray RtfDrawing::rtfLine(int left, int top, int right, int bottom)
{
    ++shapeNbr;
    ++shapeID;
    int flip = 0;
    // A line from (900, 100) to (300, 400) becomes the box 300 to 900 with flip 1, which draws the
    // diagonal from lower left to upper right. A vertical line needs no flip.
    if (left > right) {
        std::swap(left, right);
        flip = 1;
    }
    const QColor& colour = style.lineColor;
    // Drawing properties hold a colour as one number with red in the lowest byte: pure red is 255,
    // pure blue 16711680.
    const int lineColour = colour.blue() * 65536 + colour.green() * 256 + colour.red();

    // Flipping the box vertically draws the same diagonal as flipping it
    // horizontally; Writer ignores the horizontal flip of a grouped line.
    QByteArray line;
    line += R"({\shp{\*\shpinst\shplid)" + num(shapeID) + R"({\sp{\sn relLeft}{\sv )" + num(left)
        + R"(}}{\sp{\sn relTop}{\sv )" + num(top) + R"(}}{\sp{\sn relRight}{\sv )" + num(right)
        + R"(}}{\sp{\sn relBottom}{\sv )" + num(bottom) + R"(}}{\sp{\sn fRelFlipH}{\sv 0}})";
    line += CRLF;
    line += LF;
    line += R"({\sp{\sn fRelFlipV}{\sv )" + num(flip)
        + R"(}}{\sp{\sn shapeType}{\sv 20}}{\sp{\sn fLockRotation}{\sv 0}}{\sp{\sn fLockAspectRatio}{\sv 0}}{\sp{\sn fLockPosition}{\sv 0}}{\sp{\sn fLockAgainstSelect}{\sv 0}}{\sp{\sn fLockVerticies}{\sv 0}})";
    line += CRLF;
    line += LF;
    line
        += R"({\sp{\sn fLockAdjustHandles}{\sv 0}}{\sp{\sn fLockAgainstGrouping}{\sv 0}}{\sp{\sn fFillOK}{\sv 0}}{\sp{\sn fFilled}{\sv 0}}{\sp{\sn fNoFillHitTest}{\sv 0}}{\sp{\sn lineWidth}{\sv 10160}}{\sp{\sn fArrowheadsOK}{\sv 1}}{\sp{\sn fLine}{\sv 1}})";
    line += CRLF;
    line += LF;
    line += R"({\sp{\sn cxstyle}{\sv 0}}{\sp{\sn fLockShapeType}{\sv 1}}{\sp{\sn lineColor}{\sv )"
        + num(lineColour) + R"(}}{\sp{\sn wzName}{\sv Line )" + num(shapeNbr)
        + R"(}}{\sp{\sn dhgt}{\sv 251659264}}{\sp{\sn fLayoutInCell}{\sv 1}}{\sp{\sn fHidden}{\sv 0}}{\sp{\sn fLayoutInCell}{\sv 1}}}})";
    line += CRLF;
    return line;
}

// ASCII text comes back without any formatting and takes font, colour and size from the run around
// it. Other text comes back as a group that states all three itself, so its size has to be worked
// out from the same flag the caller uses for the box.
QByteArray RtfDrawing::textToRTF(const QString& txt, bool terminal) const
{
    QByteArray out;
    if (isAscii(txt)) {
        for (const QChar ch : txt)
            out += escapeAsciiChar(ch.unicode());
        return out;
    }
    // \uc0 because no fallback characters follow. No character style here:
    // LibreOffice resets a group naming \cs10 to plain text, and the label
    // would lose its colour, font and size.
    const QByteArray size
        = num(halfPoints(terminal ? style.terminalPointSize : style.otherPointSize));
    const QByteArray colourAndFont
        = R"(\cf)" + num(terminal ? 3 : 2) + R"(\f)" + num(terminal ? 2 : 0);
    QByteArray escaped;
    for (const QChar ch : txt)
        escaped += unicodeEscape(ch.unicode());
    // A right-to-left language's label is a right-to-left run between two
    // right-to-left marks. A left-to-right language gets no marks: they
    // would be pasted into the user's document and break searching there.
    if (style.rtl) {
        out += R"({\uc0\rtlch\f643\fs)" + size + colourAndFont + R"(\lang1025\u8207)" + escaped
            + R"(\u8207})";
    } else {
        out += R"({\uc0\ltrch\fs)" + size + colourAndFont + escaped + "}";
    }
    return out;
}

int RtfDrawing::twips(int pixels) const
{
    return scaledTwips(pixels, style.scale);
}

int RtfDrawing::halfPoints(int pointSize) const
{
    return scaledHalfPoints(pointSize, style.scale);
}

QByteArray RtfDrawing::fontNameToRTF(const QString& name)
{
    // The header declares \uc1, so every \u escape here carries one fallback.
    QByteArray out;
    for (const QChar ch : name) {
        const ushort unit = ch.unicode();
        out += unit < 128 ? escapeAsciiChar(unit) : unicodeEscape(unit) + "?";
    }
    return out;
}
