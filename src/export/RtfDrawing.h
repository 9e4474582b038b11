#pragma once

#include "export/NodeMarks.h"
#include "export/WordGlosses.h"
#include "glosses/Glosses.h"
#include "marks/Marks.h"

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QPoint>
#include <QString>

#include <functional>

struct NODE;

// What the export reads from the settings, the node fonts and their metrics.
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

// Turns a laid-out tree into an RTF document holding one drawing canvas: a
// text box per node and a straight line per parent-child link.
class RtfDrawing {
public:
    RtfDrawing() = default;
    explicit RtfDrawing(const RtfStyle& style);

    // The whole document, with its trace lines; starts from fresh working state.
    QByteArray build(const NODE* topNode, const RtfStyle& style);

    // Sets the working state to its start values for a new export.
    void reset(const NODE* topNode, const RtfStyle& style);

    // Appends the shapes of the node and its subtree to `rtf`; returns the
    // node's centre in pixels.
    int addNode(const NODE* node);

    // Coordinates in twips; `text` is the plain label.
    QByteArray rtfTextBox(
        int left, int top, int right, int bottom, const QString& text, bool terminal);
    QByteArray rtfLine(int left, int top, int right, int bottom);
    QByteArray textToRTF(const QString& txt, bool terminal) const;

    // The shapes of the marks, in twips where coordinates are asked for
    // (RtfMarkShapes.cpp). A text box whose paragraph is `content`, set in
    // `halfPoints`, aligned by `align` (\\ql, \\qc).
    QByteArray rtfTextShape(int left, int top, int right, int bottom, const QByteArray& content,
        bool terminal, int halfPointSize, const QByteArray& align);
    // \\i and \\strike as the marks ask for the word, with a closing blank.
    QByteArray typeFace(const NODE* node) const;
    // The node's index as a smaller lowered box beside the label box given in
    // pixels: after it, or before it in a right-to-left tree.
    QByteArray rtfIndexBox(const NODE* node, int labelLeft, int labelTop);
    // The triangle under a node whose label box is at `top` (pixels), and its
    // words written together in one box a row below.
    QByteArray rtfRoof(const NODE* node, int centre, int top);
    // Writer reads neither a line's dashing nor its arrowheads nor free
    // forms inside a drawing canvas, so dashes, curves and heads are built
    // from the shapes every reader draws: short lines and a triangle.
    QByteArray rtfSegment(QPoint a, QPoint b);
    // A line from (x1, y1) to (x2, y2) in dashes (twips).
    QByteArray rtfDashedLine(int x1, int y1, int x2, int y2);
    // A curve of short lines from `tail` to `head` (twips), its handles at
    // depth `dip`, with a filled triangle pointing up at the head.
    QByteArray rtfArrow(QPoint tail, QPoint head, int dip);
    // Every arrow below the words; the canvas grows to hold them.
    void addArrows();
    int mirrored(int x) const;
    // A node's index or a gloss as RTF text: escaped, non-ASCII as \u escapes.
    static QByteArray plainText(const QString& text);

    // The glosses' shapes (RtfGlossShapes.cpp). The word's gloss centred
    // under its box, which starts at `top` (pixels, `centre` mirrored).
    QByteArray rtfGlossBox(const NODE* word, const QString& gloss, int centre, int top);
    // A gloss's runs, the abbreviations in small capitals.
    static QByteArray glossToRTF(const QString& gloss);
    // The quoted translation centred under all that is drawn, whose boxes
    // end at `drawnBottom` (pixels), and under the arrows.
    void addTranslation(int drawnBottom);
    int glossWidthOf(const QString& text) const;
    DrawnLines lines() const;

    // Pixels to twips, and point sizes to the half-points of \fs, both scaled.
    int twips(int pixels) const;
    int halfPoints(int pointSize) const;

    // A name for the font table: backslash and braces escaped, non-ASCII as \u escapes.
    static QByteArray fontNameToRTF(const QString& name);

    RtfStyle style;
    const NODE* topNode = nullptr;
    int shapeNbr = 4;
    int shapeID = 1027;
    int shapeTxtID = 720896;
    int toTwips = 20;
    int rowHeight = 0;
    int totalHeight = 0;
    QByteArray rtf;
    int shapeWidth = 0;
    int shapeHeight = 0;
    NodeMarks marks;
    // The middle of each drawn label's lower edge, in pixels: where arrows end.
    QHash<const NODE*, QPoint> labelFeet;
    WordGlosses glosses;
    // The top of the lowest gloss box, in pixels.
    int glossRowsTop = 0;
    // The right edge of a translation wider than the tree, in pixels.
    int canvasRight = 0;
};
