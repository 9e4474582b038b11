#include "export/RtfDrawing.h"

#include "export/NodeMarks.h"

#include <algorithm>
#include <cmath>

namespace {

QByteArray num(int value)
{
    return QByteArray::number(value);
}

} // namespace

// An index is a letter or a number, a gloss mostly so; anything else still
// reaches the page.
QByteArray RtfDrawing::plainText(const QString& text)
{
    QByteArray out;
    bool wide = false;
    for (const QChar ch : text) {
        const ushort unit = ch.unicode();
        if (unit >= 128 || unit < 0x20 || unit == 0x7f) {
            out += "\\u" + num(QChar::isSurrogate(unit) ? int(unit) - 65536 : int(unit)) + " ";
            wide = true;
        } else if (unit == '\\' || unit == '{' || unit == '}') {
            out += '\\';
            out += char(unit);
        } else {
            out += char(unit);
        }
    }
    return wide ? "{\\uc0 " + out + "}" : out;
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

// A line shape's box runs downwards: a piece that rises is written from its
// lower end.
QByteArray RtfDrawing::rtfSegment(QPoint a, QPoint b)
{
    if (a.y() > b.y())
        std::swap(a, b);
    return rtfLine(a.x(), a.y(), b.x(), b.y());
}

QByteArray RtfDrawing::typeFace(const PlacedWord& word)
{
    QByteArray face;
    if (word.italic)
        face += "\\i";
    if (word.struck)
        face += "\\strike";
    return face.isEmpty() ? face : face + " ";
}

QByteArray RtfDrawing::rtfDashedLine(int x1, int y1, int x2, int y2)
{
    // Four pixels drawn, three left out, as the window's dashes roughly are.
    const double dash = twips(markDashPixels);
    const double period = dash + twips(markGapPixels);
    const double length = std::hypot(x2 - x1, y2 - y1);
    if (length <= 0 || period <= 0)
        return rtfLine(x1, y1, x2, y2);
    QByteArray dashes;
    for (double from = 0; from < length; from += period) {
        const double to = std::min(from + dash, length);
        const auto at = [&](double along) {
            return QPoint(
                qRound(x1 + (x2 - x1) * along / length), qRound(y1 + (y2 - y1) * along / length));
        };
        dashes += rtfSegment(at(from), at(to));
    }
    return dashes;
}

QByteArray RtfDrawing::rtfArrow(const QVector<QPoint>& curve, const QRect& headBox)
{
    QByteArray arrow;
    for (int i = 1; i < curve.size(); ++i)
        arrow += rtfSegment(curve[i - 1], curve[i]);

    // The handle below the head makes the curve end going straight up: the
    // head is an upright triangle with its point at the label, sized as the
    // window's.
    ++shapeNbr;
    ++shapeID;
    const QColor& colour = style.lineColor;
    const int fillColour = colour.blue() * 65536 + colour.green() * 256 + colour.red();
    arrow += R"({\shp{\*\shpinst\shplid)" + num(shapeID) + R"({\sp{\sn relLeft}{\sv )"
        + num(headBox.x()) + R"(}}{\sp{\sn relTop}{\sv )" + num(headBox.y())
        + R"(}}{\sp{\sn relRight}{\sv )" + num(headBox.x() + headBox.width())
        + R"(}}{\sp{\sn relBottom}{\sv )" + num(headBox.y() + headBox.height()) + "}}\r\n";
    arrow += R"({\sp{\sn shapeType}{\sv 5}}{\sp{\sn fFilled}{\sv 1}}{\sp{\sn fillColor}{\sv )"
        + num(fillColour) + R"(}}{\sp{\sn fLine}{\sv 0}})" + "\r\n";
    arrow += R"({\sp{\sn wzName}{\sv Arrowhead )" + num(shapeNbr)
        + R"(}}{\sp{\sn dhgt}{\sv 251659264}}{\sp{\sn fLayoutInCell}{\sv 1}}{\sp{\sn fHidden}{\sv 0}}}})"
        + "\r\n";
    return arrow;
}
