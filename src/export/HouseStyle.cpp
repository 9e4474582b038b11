/*
 * Lays a house style's fonts, colours and line width over a drawing style, and computes contrast
 * ratios between colours. An empty family, a size or width of 0 and an invalid colour each leave
 * the drawing style's value in place.
 */
#include "export/HouseStyle.h"

#include <cmath>

bool HouseStyle::operator==(const HouseStyle& o) const
{
    return monochrome == o.monochrome && wordColor == o.wordColor && labelColor == o.labelColor
        && lineColor == o.lineColor && fontFamily == o.fontFamily && wordSizePt == o.wordSizePt
        && labelSizePt == o.labelSizePt && lineWidthPt == o.lineWidthPt;
}

namespace {

QFont restyled(const QFont& font, const QString& family, double pointSize)
{
    QFont result = font;
    if (!family.isEmpty()) {
        // A fresh font: the window's asks for fixed pitch, which could lead
        // the matcher away from the family the paper is set in.
        result = QFont(family);
        // The new font starts with a default size, so the old one is carried over; a requested
        // size replaces it below.
        result.setPointSizeF(font.pointSizeF());
    }
    if (pointSize > 0)
        result.setPointSizeF(pointSize);
    return result;
}

// Undoes the sRGB gamma for a channel from 0 to 1, as luminance is a weighted sum of linear light.
double linearChannel(double c)
{
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

DiagramStyle withHouseStyle(DiagramStyle style, const HouseStyle& house)
{
    style.terminalNodeFont = restyled(style.terminalNodeFont, house.fontFamily, house.wordSizePt);
    style.otherNodeFont = restyled(style.otherNodeFont, house.fontFamily, house.labelSizePt);
    // Monochrome wins: the house colours are not even looked at.
    if (house.monochrome) {
        style.terminalNodeColor = style.otherNodeColor = style.lineColor = Qt::black;
    } else {
        if (house.wordColor.isValid())
            style.terminalNodeColor = house.wordColor;
        if (house.labelColor.isValid())
            style.otherNodeColor = house.labelColor;
        if (house.lineColor.isValid())
            style.lineColor = house.lineColor;
    }
    if (house.lineWidthPt > 0)
        style.lineWidthPt = house.lineWidthPt;
    return style;
}

double relativeLuminance(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return 0.2126 * linearChannel(rgb.redF()) + 0.7152 * linearChannel(rgb.greenF())
        + 0.0722 * linearChannel(rgb.blueF());
}

double contrastBetween(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // Putting the lighter on top makes the order of the arguments irrelevant. Black and white give
    // 1.05 / 0.05 = 21, and the 0.05 keeps black from dividing by zero.
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

double contrastAgainstWhite(const QColor& color)
{
    return contrastBetween(color, Qt::white);
}
