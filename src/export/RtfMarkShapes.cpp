#include "export/RtfDrawing.h"

#include "grammar/NODE.h"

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
    const int H = style.H;
    // Two thirds of the label's size, its top at the label's middle: it
    // hangs below the label's line as a subscript does.
    const int size = qMax(1, halfPoints(terminal ? style.terminalPointSize : style.otherPointSize) * 2 / 3);
    const int width = qMax(1, int(std::ceil(index.size() * H * 0.45)));
    const int left = style.rtl ? labelLeft - width : labelLeft + node->textWidth;
    const int top = labelTop + H / 2;
    return rtfTextShape(twips(left), twips(top), twips(left + width), twips(top + H * 2 / 3),
        plainText(index), terminal, size, "\\ql");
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
    const int step = style.H;
    int depth = totalHeight + style.H + step;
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

QByteArray RtfDrawing::rtfArrow(QPoint tail, QPoint head, int dip)
{
    ++shapeNbr;
    ++shapeID;
    const int left = std::min(tail.x(), head.x());
    const int right = std::max(std::max(tail.x(), head.x()), left + 1);
    const int top = std::min(tail.y(), head.y());
    const int width = right - left;
    const int height = std::max(dip - top, 1);
    const auto vertex = [&](int x, int y) { return '(' + num(x - left) + ',' + num(y - top) + ')'; };
    const QColor& colour = style.lineColor;
    const int lineColour = colour.blue() * 65536 + colour.green() * 256 + colour.red();

    // A free form of one cubic: move to the tail, curve through two handles
    // at the depth to the head, end.
    QByteArray arrow;
    arrow += R"({\shp{\*\shpinst\shplid)" + num(shapeID) + R"({\sp{\sn relLeft}{\sv )" + num(left)
        + R"(}}{\sp{\sn relTop}{\sv )" + num(top) + R"(}}{\sp{\sn relRight}{\sv )" + num(right)
        + R"(}}{\sp{\sn relBottom}{\sv )" + num(top + height) + "}}\r\n";
    arrow += R"({\sp{\sn shapeType}{\sv 0}}{\sp{\sn geoLeft}{\sv 0}}{\sp{\sn geoTop}{\sv 0}}{\sp{\sn geoRight}{\sv )"
        + num(width) + R"(}}{\sp{\sn geoBottom}{\sv )" + num(height) + "}}\r\n";
    arrow += R"({\sp{\sn pVertices}{\sv 8;4;)" + vertex(tail.x(), tail.y()) + ';'
        + vertex(tail.x(), dip) + ';' + vertex(head.x(), dip) + ';' + vertex(head.x(), head.y())
        + R"(}}{\sp{\sn pSegmentInfo}{\sv 2;3;16384;8193;32768}})" + "\r\n";
    arrow += R"({\sp{\sn fFilled}{\sv 0}}{\sp{\sn fLine}{\sv 1}}{\sp{\sn lineWidth}{\sv 10160}}{\sp{\sn lineColor}{\sv )"
        + num(lineColour)
        + R"(}}{\sp{\sn fArrowheadsOK}{\sv 1}}{\sp{\sn lineEndArrowhead}{\sv 1}})" + "\r\n";
    arrow += R"({\sp{\sn wzName}{\sv Arrow )" + num(shapeNbr)
        + R"(}}{\sp{\sn dhgt}{\sv 251659264}}{\sp{\sn fLayoutInCell}{\sv 1}}{\sp{\sn fHidden}{\sv 0}}}})"
        + "\r\n";
    return arrow;
}
