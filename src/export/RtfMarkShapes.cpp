#include "export/RtfDrawing.h"

#include "grammar/NODE.h"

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

// A line shape's box runs downwards: a piece that rises is written from its
// lower end.
QByteArray RtfDrawing::rtfSegment(QPoint a, QPoint b)
{
    if (a.y() > b.y())
        std::swap(a, b);
    return rtfLine(a.x(), a.y(), b.x(), b.y());
}

int RtfDrawing::mirrored(int x) const
{
    return style.rtl ? (topNode ? topNode->width : 0) - x : x;
}

QByteArray RtfDrawing::typeFace(const NODE* node) const
{
    QByteArray face;
    if (marks.italic(node))
        face += "\\i";
    if (marks.struck(node))
        face += "\\strike";
    return face.isEmpty() ? face : face + " ";
}

QByteArray RtfDrawing::rtfIndexBox(const NODE* node, int labelLeft, int labelTop)
{
    const QString index = marks.index(node);
    if (index.isEmpty())
        return QByteArray();
    const bool terminal = node->child.empty();
    const IndexBox box = indexBox(twips(labelLeft), twips(labelLeft + node->textWidth),
        twips(labelTop), halfPoints(terminal ? style.terminalPointSize : style.otherPointSize),
        index.size(), style.rtl);
    const QRect& at = box.twips;
    return rtfTextShape(at.x(), at.y(), at.x() + at.width(), at.y() + at.height(), plainText(index),
        terminal, box.halfPoints, "\\ql");
}

QByteArray RtfDrawing::rtfRoof(const NODE* node, int centre, int top)
{
    const std::optional<RoofCorners> corners = roofCorners(
        node, centre, top, style.H, rowHeight, topNode ? topNode->width : 0, style.rtl);
    if (!corners)
        return QByteArray();
    const int left = corners->left;
    const int right = corners->right;
    const int apexX = corners->apex.x();
    const int apexY = corners->apex.y();
    const int base = corners->base;

    QByteArray shapes;
    shapes += rtfLine(twips(apexX), twips(apexY), twips(left), twips(base));
    shapes += rtfLine(twips(apexX), twips(apexY), twips(right), twips(base));
    shapes += rtfLine(twips(left), twips(base), twips(right), twips(base));

    // In reading order: a right-to-left phrase's runs join into one.
    QByteArray content;
    for (const NODE* word : wordsUnder(node)) {
        if (!content.isEmpty())
            content += ' ';
        content += '{' + typeFace(word) + textToRTF(word->str, true) + '}';
    }
    shapes += rtfTextShape(twips(left), twips(base), twips(right), twips(base + style.H), content,
        true, halfPoints(style.terminalPointSize), "\\qc");
    shapes += rtfGlossBox(nullptr, glosses.under(node), (left + right) / 2, base);
    // The same canvas rule as for the labels: it ends at the top of the
    // deepest row.
    if (base + rowHeight > totalHeight)
        totalHeight = base;
    return shapes;
}

void RtfDrawing::addArrows()
{
    const QVector<ArrowCourse> courses
        = arrowCourses(marks, labelFeet, totalHeight, style.H, style.terminalPointSize);
    for (const ArrowCourse& course : courses) {
        rtf += rtfArrow(QPoint(twips(course.tail.x()), twips(course.tail.y())),
            QPoint(twips(course.head.x()), twips(course.head.y())), twips(course.dip));
    }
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

QByteArray RtfDrawing::rtfArrow(QPoint tail, QPoint head, int dip)
{
    // The cubic the window draws, in sixteen straight pieces.
    const QVector<QPoint> curve = arrowCurve(tail, head, dip);
    QByteArray arrow;
    for (int i = 1; i < curve.size(); ++i)
        arrow += rtfSegment(curve[i - 1], curve[i]);

    // The handle below the head makes the curve end going straight up: the
    // head is an upright triangle with its point at the label, sized as the
    // window's.
    ++shapeNbr;
    ++shapeID;
    const QRect headBox = arrowHeadBox(head, twips(std::max(4, style.H / 3)));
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
