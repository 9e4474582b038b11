#include "export/NodeMarks.h"

#include <vector>

#include "grammar/NODE.h"
#include "marks/MarkPlacement.h"

#include <QPointF>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

bool isWord(const NODE* node)
{
    return node->level > 0 && node->child.empty();
}

bool insideAny(const NODE* node, const QSet<const NODE*>& roofs)
{
    for (const NODE* up = node ? node->parent : nullptr; up; up = up->parent)
        if (roofs.contains(up))
            return true;
    return false;
}

} // namespace

QVector<const NODE*> wordsUnder(const NODE* node)
{
    QVector<const NODE*> words;
    if (!node)
        return words;
    QVector<const NODE*> stack { node };
    while (!stack.isEmpty()) {
        const NODE* n = stack.takeLast();
        if (isWord(n)) {
            words.append(n);
            continue;
        }
        for (auto it = n->child.rbegin(); it != n->child.rend(); ++it)
            if (*it)
                stack.append(it->get());
    }
    return words;
}

NodeMarks::NodeMarks(const NODE* topNode, const QVector<Mark>& marks)
{
    const MarkPlacement placement = placeMarks(topNode, marks);
    for (const PlacedMark& placed : placement.placed)
        if (placed.mark.kind == Mark::Roof && placed.nodes.size() == 1
            && !isWord(placed.nodes.front()))
            roofs.insert(placed.nodes.front());
    // A triangle inside another is hidden by it.
    for (auto it = roofs.begin(); it != roofs.end();)
        it = insideAny(*it, roofs) ? roofs.erase(it) : std::next(it);

    for (const PlacedMark& placed : placement.placed) {
        for (const NODE* node : placed.nodes) {
            // Words keep their type faces under a triangle; nodes there are not drawn.
            const bool hidden = insideAny(node, roofs);
            switch (placed.mark.kind) {
            case Mark::Roof:
                break;
            case Mark::Italic:
                if (isWord(node))
                    italics.insert(node);
                break;
            case Mark::Strike:
                if (isWord(node))
                    strikes.insert(node);
                break;
            case Mark::Index:
                if (!hidden)
                    indices.insert(node, placed.mark.index);
                break;
            case Mark::Dashed:
                if (!hidden)
                    dashes.insert(node);
                break;
            case Mark::Arrow:
                if (!hidden && placed.head && !insideAny(placed.head, roofs))
                    arrowEnds.append(std::make_pair(node, placed.head));
                break;
            }
        }
    }
    auto nameOf = [this](const NODE* node) {
        if (!names.contains(node))
            names.insert(node, QStringLiteral("mark") + QString::number(names.size() + 1));
    };
    for (const auto& ends : arrowEnds) {
        for (const NODE* node : { ends.first, ends.second }) {
            nameOf(node);
            // An arrow ends below the lowest word of the node it meets, so
            // the curve does not cross that node's subtree; a word under a
            // triangle is not drawn on its own, and the node's foot serves.
            const NODE* lowest = node;
            std::vector<const NODE*> stack { node };
            while (!stack.empty()) {
                const NODE* n = stack.back();
                stack.pop_back();
                if (n->child.empty() && n->level > lowest->level)
                    lowest = n;
                for (const auto& c : n->child)
                    if (c)
                        stack.push_back(c.get());
            }
            if (lowest != node && !insideAny(lowest, roofs)) {
                nameOf(lowest);
                feet.insert(node, lowest);
            }
        }
    }
}

bool NodeMarks::isEmpty() const
{
    return roofs.isEmpty() && dashes.isEmpty() && italics.isEmpty() && strikes.isEmpty()
        && indices.isEmpty() && arrowEnds.isEmpty();
}

std::optional<RoofCorners> roofCorners(const NODE* node, int centre, int labelTop, int labelHeight,
    int rowHeight, int treeWidth, bool rtl)
{
    const QVector<const NODE*> words = wordsUnder(node);
    if (words.isEmpty())
        return std::nullopt;
    int first = INT_MAX;
    int last = INT_MIN;
    for (const NODE* word : words) {
        const int middle = word->x + word->width / 2;
        first = std::min(first, middle - word->textWidth / 2);
        last = std::max(last, middle + word->textWidth / 2);
    }
    const auto mirrored = [&](int x) { return rtl ? treeWidth - x : x; };
    RoofCorners corners;
    corners.left = std::min(mirrored(first), mirrored(last));
    corners.right = std::max(mirrored(first), mirrored(last));
    corners.apex = QPoint(mirrored(centre), labelTop + labelHeight);
    corners.base = rowHeight * node->level;
    return corners;
}

IndexBox indexBox(
    int labelLeft, int labelRight, int labelTop, int labelHalfPoints, int indexLength, bool rtl)
{
    // Two thirds of the label's size, its top at the middle of the label's
    // line: it hangs below the label's line as a subscript does. A line is
    // about 1.15 of the font's size, 10 twips per half-point; a letter about
    // 0.6 of it wide.
    IndexBox box;
    box.halfPoints = std::max(1, labelHalfPoints * 2 / 3);
    const int width = std::max(1, qRound(indexLength * box.halfPoints * 6.0));
    const int left = rtl ? labelLeft - width : labelRight;
    const int top = labelTop + qRound(labelHalfPoints * 11.5 / 2);
    box.twips = QRect(QPoint(left, top),
        QPoint(left + width, top + qRound(box.halfPoints * 11.5)) - QPoint(1, 1));
    return box;
}

QVector<ArrowCourse> arrowCourses(const NodeMarks& marks,
    const QHash<const NODE*, QPoint>& labelFeet, int& canvasBottom, int labelHeight,
    int terminalPointSize)
{
    QVector<ArrowCourse> courses;
    if (marks.arrows().isEmpty())
        return courses;
    // The words are set larger than the boxes the layout measured: their
    // line is 11.5 twips per half-point at three half-points a point, 20
    // twips a pixel.
    const int wordLine = int(std::ceil(terminalPointSize * 3 * 11.5 / 20));
    const int step = labelHeight;
    int depth = canvasBottom + std::max(labelHeight, wordLine) + step;
    for (const auto& ends : marks.arrows()) {
        if (!labelFeet.contains(ends.first) || !labelFeet.contains(ends.second))
            continue;
        ArrowCourse course;
        course.tail = labelFeet.value(ends.first);
        course.head = labelFeet.value(ends.second);
        // A cubic's handles at the same depth bring it three quarters of the
        // way down to them from its ends.
        const int start = std::max(course.tail.y(), course.head.y());
        course.dip = start + int(std::ceil((depth - start) / 0.75));
        courses.append(course);
        canvasBottom = std::max(canvasBottom, depth + labelHeight / 2);
        depth += step / 2;
    }
    return courses;
}

QVector<QPoint> arrowCurve(QPoint tail, QPoint head, int dip)
{
    constexpr int pieces = 16;
    const QPointF p0(tail), p1(tail.x(), dip), p2(head.x(), dip), p3(head);
    QVector<QPoint> points { tail };
    for (int i = 1; i <= pieces; ++i) {
        const double t = double(i) / pieces;
        const double u = 1 - t;
        const QPointF on
            = u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
        points.append(on.toPoint());
    }
    return points;
}

QRect arrowHeadBox(QPoint head, int length)
{
    const int halfWidth = qRound(length / 2.5);
    return QRect(QPoint(head.x() - halfWidth, head.y()),
        QPoint(head.x() + halfWidth, head.y() + length) - QPoint(1, 1));
}
