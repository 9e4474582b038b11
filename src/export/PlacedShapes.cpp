#include "export/PlacedShapes.h"

#include "export/NodeMarks.h"
#include "export/WordGlosses.h"
#include "grammar/NODE.h"

#include <QHash>

#include <algorithm>
#include <optional>

namespace {

class Placer {
public:
    Placer(const NODE* top, const RtfStyle& style)
        : style(style)
        , treeWidth(top ? top->width : 0)
        , rowHeight(style.H * 2)
        , lines(drawnLines(
              style.terminalPointSize, style.otherPointSize, style.H, style.wordFontHeight))
        , marks(top, style.marks)
        , glosses(top, style.glosses)
    {
        if (top)
            addNode(top);
        const int drawnBottom = std::max(
            canvasBottom + lines.word, glossRowsTop > 0 ? glossRowsTop + lines.gloss : 0);
        canvasBottom = std::max(canvasBottom, glossRowsTop);
        addArrows();
        addTranslation(drawnBottom);
        drawing.width = std::max(treeWidth, canvasRight);
        drawing.height = canvasBottom;
    }

    PlacedDrawing drawing;

private:
    int mirrored(int x) const { return style.rtl ? treeWidth - x : x; }
    int twips(int pixels) const { return scaledTwips(pixels, style.scale); }
    int halfPoints(int pointSize) const { return scaledHalfPoints(pointSize, style.scale); }

    PlacedWord word(const NODE* node) const
    {
        return PlacedWord { node->str, marks.italic(node), marks.struck(node) };
    }

    PlacedShape& add(PlacedShape::Kind kind, const QRect& box = QRect())
    {
        PlacedShape shape;
        shape.kind = kind;
        shape.box = box;
        drawing.shapes.push_back(shape);
        return drawing.shapes.back();
    }

    void addLine(QPoint from, QPoint to, bool dashed = false)
    {
        PlacedShape& line = add(PlacedShape::Line);
        line.from = from;
        line.to = to;
        line.dashed = dashed;
    }

    // Returns the node's centre, unmirrored.
    int addNode(const NODE* node)
    {
        const int H = style.H;
        const int L = node->level;
        const int c = node->x + node->width / 2;
        const int y = rowHeight * (L - 1);

        if (L > 0) {
            const bool terminal = node->child.empty();
            const int left = mirrored(c) - node->textWidth / 2;
            PlacedShape& label = add(PlacedShape::Label, QRect(left, y, node->textWidth, H));
            label.words = { word(node) };
            label.node = node;
            label.terminal = terminal;
            addIndex(node, left, y);
            labelFeet.insert(node, QPoint(left + node->textWidth / 2, y + H));
            if (terminal)
                addGloss(node, glosses.of(node), mirrored(c), y);
            // Compares the row bottom but keeps the row top: the canvas ends
            // where the deepest row of boxes begins.
            if (rowHeight * L > canvasBottom)
                canvasBottom = y;
        }
        if (marks.roofed(node)) {
            addRoof(node, c, y);
            return c;
        }
        for (const auto& child : node->child) {
            if (!child)
                continue;
            const int cc = addNode(child.get());
            if (L > 0)
                addLine(QPoint(mirrored(c), y + H), QPoint(mirrored(cc), rowHeight * L),
                    marks.dashed(child.get()));
        }
        return c;
    }

    // Smaller, lowered, after the label (before it right to left).
    void addIndex(const NODE* node, int labelLeft, int labelTop)
    {
        const QString index = marks.index(node);
        if (index.isEmpty())
            return;
        const bool terminal = node->child.empty();
        const IndexBox box = indexBox(twips(labelLeft), twips(labelLeft + node->textWidth),
            twips(labelTop), halfPoints(terminal ? style.terminalPointSize : style.otherPointSize),
            index.size(), style.rtl);
        PlacedShape& shape = add(PlacedShape::Index, box.twips);
        shape.text = index;
        shape.terminal = terminal;
        shape.halfPoints = box.halfPoints;
    }

    // Three lines, and the words under the node together in one box below.
    void addRoof(const NODE* node, int centre, int labelTop)
    {
        const std::optional<RoofCorners> corners
            = roofCorners(node, centre, labelTop, style.H, rowHeight, treeWidth, style.rtl);
        if (!corners)
            return;
        const int left = corners->left;
        const int right = corners->right;
        const int base = corners->base;
        addLine(corners->apex, QPoint(left, base));
        addLine(corners->apex, QPoint(right, base));
        addLine(QPoint(left, base), QPoint(right, base));
        PlacedShape& words = add(PlacedShape::RoofWords, QRect(left, base, right - left, style.H));
        for (const NODE* w : wordsUnder(node))
            words.words.append(word(w));
        addGloss(nullptr, glosses.under(node), (left + right) / 2, base);
        // The same canvas rule as for the labels: it ends at the top of the
        // deepest row.
        if (base + rowHeight > canvasBottom)
            canvasBottom = base;
    }

    // Centred under the word's box, which starts at `wordTop` (`centre`
    // mirrored already).
    void addGloss(const NODE* word, const QString& gloss, int centre, int wordTop)
    {
        if (gloss.isEmpty())
            return;
        const QRect box
            = glossBox(centre, wordTop, glossWidthOf(gloss), treeWidth, lines.word, lines.gloss);
        glossRowsTop = std::max(glossRowsTop, box.y());
        // An arrow to the word ends below its gloss.
        if (word && labelFeet.contains(word))
            labelFeet[word].setY(box.y() + box.height());
        add(PlacedShape::Gloss, box).text = gloss;
    }

    // Under all that is drawn, whose boxes end at `drawnBottom`, and under
    // the arrows.
    void addTranslation(int drawnBottom)
    {
        if (glosses.translation().isEmpty())
            return;
        const QString quoted = quotedTranslation(glosses.translation());
        const QRect box = translationBox(treeWidth, std::max(drawnBottom, canvasBottom),
            glossWidthOf(quoted), style.H, lines.gloss);
        add(PlacedShape::Translation, box).text = quoted;
        canvasBottom = box.y() + box.height();
        canvasRight = box.x() + box.width();
    }

    // The window's curve below the words, its head at the target; the
    // canvas grows to hold them.
    void addArrows()
    {
        const QVector<ArrowCourse> courses
            = arrowCourses(marks, labelFeet, canvasBottom, style.H, style.terminalPointSize);
        for (const ArrowCourse& course : courses) {
            const QPoint head(twips(course.head.x()), twips(course.head.y()));
            PlacedShape& arrow
                = add(PlacedShape::Arrow, arrowHeadBox(head, twips(std::max(4, style.H / 3))));
            arrow.points = arrowCurve(
                QPoint(twips(course.tail.x()), twips(course.tail.y())), head, twips(course.dip));
            arrow.to = head;
        }
    }

    int glossWidthOf(const QString& text) const
    {
        return drawnSize(style.glossWidth ? style.glossWidth(text) : text.size() * style.H / 2);
    }

    const RtfStyle& style;
    const int treeWidth;
    const int rowHeight;
    const DrawnLines lines;
    const NodeMarks marks;
    const WordGlosses glosses;
    // The middle of each drawn label's lower edge: where arrows end.
    QHash<const NODE*, QPoint> labelFeet;
    int canvasBottom = 0;
    // The top of the lowest gloss box.
    int glossRowsTop = 0;
    // The right edge of a translation wider than the tree.
    int canvasRight = 0;
};

} // namespace

PlacedDrawing placeShapes(const NODE* topNode, const RtfStyle& style)
{
    return Placer(topNode, style).drawing;
}

int scaledTwips(int pixels, double scale)
{
    return qRound(pixels * 20 * scale);
}

// Three half-points per point: the text comes out one and a half times its
// point size, as the clipboard's drawing has always had it.
int scaledHalfPoints(int pointSize, double scale)
{
    return qMax(1, qRound(pointSize * 3 * scale));
}
