#pragma once

#include "export/PlacedShapes.h"

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>

struct NODE;

// Turns a laid-out tree into an RTF document holding one drawing canvas: a
// text box per node and a straight line per parent-child link.
class RtfDrawing {
public:
    RtfDrawing() = default;
    explicit RtfDrawing(const RtfStyle& style);

    // The whole document, with its trace lines; starts from fresh working state.
    QByteArray build(const NODE* topNode, const RtfStyle& style);

    // Sets the working state to its start values for a new export.
    void reset(const RtfStyle& style);

    // The shape's RTF, its places turned into twips.
    QByteArray shapeToRTF(const PlacedShape& shape);

    // Coordinates in twips. A text box whose paragraph is `content`, set in
    // `halfPointSize`, aligned by `align` (\\ql, \\qc), in the words' font
    // and colour when `terminal`, else the other nodes'; `wordColour` gives
    // the words' colour to text in the other nodes' font (glosses).
    QByteArray rtfTextShape(int left, int top, int right, int bottom, const QByteArray& content,
        bool terminal, int halfPointSize, const QByteArray& align, bool wordColour = false);
    // The same for a box in pixels.
    QByteArray rtfTextShape(const QRect& box, const QByteArray& content, bool terminal,
        int halfPointSize, const QByteArray& align, bool wordColour = false);
    QByteArray rtfLine(int left, int top, int right, int bottom);
    QByteArray textToRTF(const QString& txt, bool terminal) const;

    // The shapes of the marks (RtfMarkShapes.cpp).
    // \\i and \\strike as the marks ask for the word, with a closing blank.
    static QByteArray typeFace(const PlacedWord& word);
    // Writer reads neither a line's dashing nor its arrowheads nor free
    // forms inside a drawing canvas, so dashes, curves and heads are built
    // from the shapes every reader draws: short lines and a triangle.
    QByteArray rtfSegment(QPoint a, QPoint b);
    // A line from (x1, y1) to (x2, y2) in dashes (twips).
    QByteArray rtfDashedLine(int x1, int y1, int x2, int y2);
    // Short lines through `curve`, and a filled upright triangle filling
    // `headBox` (twips).
    QByteArray rtfArrow(const QVector<QPoint>& curve, const QRect& headBox);
    // A node's index or a gloss as RTF text: escaped, non-ASCII as \u escapes.
    static QByteArray plainText(const QString& text);
    // A gloss's runs, the abbreviations in small capitals.
    static QByteArray glossToRTF(const QString& gloss);

    // Pixels to twips, and point sizes to the half-points of \fs, both scaled.
    int twips(int pixels) const;
    int halfPoints(int pointSize) const;

    // A name for the font table: backslash and braces escaped, non-ASCII as \u escapes.
    static QByteArray fontNameToRTF(const QString& name);

    RtfStyle style;
    int shapeNbr = 4;
    int shapeID = 1027;
    int shapeTxtID = 720896;
    QByteArray rtf;
    int shapeWidth = 0;
    int shapeHeight = 0;
};
