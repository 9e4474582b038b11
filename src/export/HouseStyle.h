#pragma once

#include "tree/DiagramPainter.h"

#include <QColor>
#include <QString>

// A journal's or a thesis's wishes for an exported figure. Every field left
// unset keeps what the window draws with.
struct HouseStyle {
    bool monochrome = false; // words, labels and lines black, whatever the colours say
    QColor wordColor; // invalid: the window's
    QColor labelColor;
    QColor lineColor;
    QString fontFamily; // of words and labels; empty: the window's fonts
    double wordSizePt = 0; // 0: the window's
    double labelSizePt = 0;
    double lineWidthPt = 0; // 0: the window's one-pixel line

    bool operator==(const HouseStyle& other) const;
    bool operator!=(const HouseStyle& other) const { return !(*this == other); }
};

// The window's style with the house style's wishes laid over it.
DiagramStyle withHouseStyle(DiagramStyle style, const HouseStyle& house);

// The WCAG contrast ratio of a colour against white paper: 21 for black,
// 1 for white.
double contrastAgainstWhite(const QColor& color);
// The same between any two colours, the lighter over the darker: 1 to 21.
double contrastBetween(const QColor& a, const QColor& b);
// Below this ratio a colour prints as a pale grey that readers miss.
constexpr double greyPrintContrast = 3.0;
