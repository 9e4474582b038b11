#include "export/RtfDrawing.h"

#include "grammar/NODE.h"

#include <QPointF>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

QByteArray num(int value)
{
    return QByteArray::number(value);
}

// An index is a letter or a number; anything else still reaches the page.
QByteArray plainText(const QString& text)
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

} // namespace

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
    const int labelSize = halfPoints(terminal ? style.terminalPointSize : style.otherPointSize);
    // Two thirds of the label's size, its top at the middle of the label's
    // line: it hangs below the label's line as a subscript does. A line is
    // about 1.15 of the font's size, 10 twips per half-point; a letter about
    // 0.6 of it wide.
    const int size = std::max(1, labelSize * 2 / 3);
    const int width = std::max(1, qRound(index.size() * size * 6.0));
    const int left = style.rtl ? twips(labelLeft) - width : twips(labelLeft + node->textWidth);
    const int top = twips(labelTop) + qRound(labelSize * 11.5 / 2);
    return rtfTextShape(left, top, left + width, top + qRound(size * 11.5), plainText(index),
        terminal, size, "\\ql");
}

QByteArray RtfDrawing::rtfRoof(const NODE* node, int centre, int top)
{
    const QVector<const NODE*> words = wordsUnder(node);
    if (words.isEmpty())
        return QByteArray();
    // The triangle's base spans the words as the layout placed them.
    int first = INT_MAX;
    int last = INT_MIN;
    for (const NODE* word : words) {
        const int middle = word->x + word->width / 2;
        first = std::min(first, middle - word->textWidth / 2);
        last = std::max(last, middle + word->textWidth / 2);
    }
    const int left = std::min(mirrored(first), mirrored(last));
    const int right = std::max(mirrored(first), mirrored(last));
    const int apexX = mirrored(centre);
    const int apexY = top + style.H;
    const int base = rowHeight * node->level;

    QByteArray shapes;
    shapes += rtfLine(twips(apexX), twips(apexY), twips(left), twips(base));
    shapes += rtfLine(twips(apexX), twips(apexY), twips(right), twips(base));
    shapes += rtfLine(twips(left), twips(base), twips(right), twips(base));

    // In reading order: a right-to-left phrase's runs join into one.
    QByteArray content;
    for (const NODE* word : words) {
        if (!content.isEmpty())
            content += ' ';
        content += '{' + typeFace(word) + textToRTF(word->str, true) + '}';
    }
    shapes += rtfTextShape(twips(left), twips(base), twips(right), twips(base + style.H), content,
        true, halfPoints(style.terminalPointSize), "\\qc");
    // The same canvas rule as for the labels: it ends at the top of the
    // deepest row.
    if (base + rowHeight > totalHeight)
        totalHeight = base;
    return shapes;
}

void RtfDrawing::addArrows()
{
    if (marks.arrows().isEmpty())
        return;
    // Below the deepest row, each arrow a little lower than the one before.
    // The words are set larger than the boxes the layout measured (see
    // halfPoints): their line is 11.5 twips per half-point, 20 twips a pixel.
    const int wordLine = int(std::ceil(style.terminalPointSize * 3 * 11.5 / 20));
    const int step = style.H;
    int depth = totalHeight + std::max(style.H, wordLine) + step;
    for (const auto& ends : marks.arrows()) {
        if (!labelFeet.contains(ends.first) || !labelFeet.contains(ends.second))
            continue;
        const QPoint tail = labelFeet.value(ends.first);
        const QPoint head = labelFeet.value(ends.second);
        // A cubic's handles at the same depth bring it three quarters of the
        // way down to them from its ends.
        const int start = std::max(tail.y(), head.y());
        const int dip = start + int(std::ceil((depth - start) / 0.75));
        rtf += rtfArrow(QPoint(twips(tail.x()), twips(tail.y())),
            QPoint(twips(head.x()), twips(head.y())), twips(dip));
        totalHeight = std::max(totalHeight, depth + style.H / 2);
        depth += step / 2;
    }
}

QByteArray RtfDrawing::rtfDashedLine(int x1, int y1, int x2, int y2)
{
    // Four pixels drawn, three left out, as the window's dashes roughly are.
    const double dash = twips(4);
    const double period = dash + twips(3);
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
    constexpr int pieces = 16;
    const QPointF p0(tail), p1(tail.x(), dip), p2(head.x(), dip), p3(head);
    QByteArray arrow;
    QPoint from = tail;
    for (int i = 1; i <= pieces; ++i) {
        const double t = double(i) / pieces;
        const double u = 1 - t;
        const QPointF on
            = u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
        const QPoint to = on.toPoint();
        arrow += rtfSegment(from, to);
        from = to;
    }

    // The handle below the head makes the curve end going straight up: the
    // head is an upright triangle with its point at the label, sized as the
    // window's.
    ++shapeNbr;
    ++shapeID;
    const int length = twips(std::max(4, style.H / 3));
    const int halfWidth = qRound(length / 2.5);
    const QColor& colour = style.lineColor;
    const int fillColour = colour.blue() * 65536 + colour.green() * 256 + colour.red();
    arrow += R"({\shp{\*\shpinst\shplid)" + num(shapeID) + R"({\sp{\sn relLeft}{\sv )"
        + num(head.x() - halfWidth) + R"(}}{\sp{\sn relTop}{\sv )" + num(head.y())
        + R"(}}{\sp{\sn relRight}{\sv )" + num(head.x() + halfWidth)
        + R"(}}{\sp{\sn relBottom}{\sv )" + num(head.y() + length) + "}}\r\n";
    arrow += R"({\sp{\sn shapeType}{\sv 5}}{\sp{\sn fFilled}{\sv 1}}{\sp{\sn fillColor}{\sv )"
        + num(fillColour) + R"(}}{\sp{\sn fLine}{\sv 0}})" + "\r\n";
    arrow += R"({\sp{\sn wzName}{\sv Arrowhead )" + num(shapeNbr)
        + R"(}}{\sp{\sn dhgt}{\sv 251659264}}{\sp{\sn fLayoutInCell}{\sv 1}}{\sp{\sn fHidden}{\sv 0}}}})"
        + "\r\n";
    return arrow;
}
