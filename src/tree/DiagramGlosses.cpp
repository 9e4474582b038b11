/*
 * Fits word glosses and a translation into a tree diagram in two stages around the layout. Before
 * it, glossedSpans works out wider places for the nodes, in the form layOutDiagram takes as its
 * spans; after it, glossDiagram appends gloss labels to the finished items and moves the arrows
 * down. Both number the words through wordsBelow, so a gloss is written under the same word whose
 * slot was widened for it. When a label is drawn, glossPieces cuts it into runs of one font and
 * centres them again for the device at hand.
 */
#include "tree/DiagramGlosses.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The words of the tree in reading order: its leaves, left to right in the
// tree whatever the direction it is drawn in.
std::vector<const NODE*> wordsBelow(const NODE* node)
{
    std::vector<const NODE*> words;
    std::vector<const NODE*> stack { node };
    while (!stack.empty()) {
        const NODE* n = stack.back();
        stack.pop_back();
        // The starting node is never a word, so a tree of one node gives an empty list.
        if (n != node && n->child.empty())
            words.push_back(n);
        // Pushed last to first, so the first child is popped next and the words come out left to
        // right.
        for (auto c = n->child.rbegin(); c != n->child.rend(); ++c)
            if (*c)
                stack.push_back(c->get());
    }
    return words;
}

int glossWidth(const QString& gloss, const DiagramStyle& style)
{
    double width = 0;
    for (const GlossPiece& piece : glossPieces(gloss, true, QPointF(), style))
        width += piece.width;
    // Rounded up once, after the sum: runs of 20.3 and 10.4 need 31 pixels, where rounding each
    // would give 32.
    return int(std::ceil(width));
}

// The gloss written under a label of words: the glosses of its words, which
// are more than one under a triangle.
QString glossUnder(const NODE* labelled, const std::unordered_map<const NODE*, int>& wordIndex,
    const ClauseGlosses& glosses)
{
    QStringList parts;
    const std::vector<const NODE*> words
        = labelled->child.empty() ? std::vector<const NODE*> { labelled } : wordsBelow(labelled);
    for (const NODE* word : words) {
        const auto found = wordIndex.find(word);
        const QString gloss = found == wordIndex.end() ? QString() : glosses.glossOf(found->second);
        // A word without a gloss adds no part, so the join leaves no doubled space.
        if (!gloss.isEmpty())
            parts << gloss;
    }
    return parts.join(QLatin1Char(' '));
}

DiagramItem glossLabel(const QString& text, bool abbreviations, QPoint at, int width)
{
    // Being terminal gives it the words' colour in paintDiagram, while the gloss flag makes the
    // font the other nodes' one.
    DiagramItem item { DiagramItem::Label, text, true, at, {}, {}, width };
    item.gloss = true;
    item.abbreviations = abbreviations;
    return item;
}

} // namespace

QFont glossFont(const DiagramStyle& style, bool smallCaps)
{
    QFont font = style.otherNodeFont;
    if (!smallCaps)
        return font;
    // A font set in pixels reports a point size of -1, so its pixel size is scaled instead: 12
    // pixels become 9.6, rounded to 10, and never less than 1.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * glossSmallCapsScale);
    else
        font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * glossSmallCapsScale))));
    return font;
}

QVector<GlossPiece> glossPieces(const QString& text, bool abbreviations, QPointF at,
    const DiagramStyle& style, QPaintDevice* device)
{
    QVector<GlossPiece> pieces;
    const QVector<GlossRun> runs
        = abbreviations ? glossRuns(text) : QVector<GlossRun> { GlossRun { text, false } };
    for (const GlossRun& run : runs) {
        QFont font = glossFont(style, run.smallCaps);
        const double width = (device ? QFontMetricsF(font, device) : QFontMetricsF(font))
                                 .horizontalAdvance(run.text);
        pieces.append({ run.text, font, at, width });
        // `at` is this function's own copy and serves as the pen position: each run starts where
        // the one before ended.
        at.rx() += width;
    }
    return pieces;
}

QVector<GlossPiece> glossPieces(
    const DiagramItem& item, const DiagramStyle& style, QPaintDevice* device)
{
    QVector<GlossPiece> pieces
        = glossPieces(item.text, item.abbreviations, QPointF(), style, device);
    // Centred where the layout centred the whole, as this device measures it.
    const double width = pieces.isEmpty() ? 0 : pieces.last().at.x() + pieces.last().width;
    // The runs were set from x 0, so the last one's end is their whole width. A label at x 100
    // laid out 31 wide but measuring 35 here starts at 100 + 15.5 - 17.5 = 98, which keeps its
    // centre at 115.5.
    const QPointF shift(item.at.x() + item.width / 2.0 - width / 2, item.at.y());
    for (GlossPiece& piece : pieces)
        piece.at += shift;
    return pieces;
}

NodeSpans glossedSpans(
    const NODE* topNode, const ClauseGlosses& glosses, const DiagramStyle& style, int spacer)
{
    NodeSpans spans;
    if (!topNode || glosses.isEmpty())
        return spans;
    std::unordered_map<const NODE*, int> least;
    const std::vector<const NODE*> words = wordsBelow(topNode);
    for (size_t i = 0; i < words.size(); ++i)
        least[words[i]] = glossWidth(glosses.glossOf(int(i)), style);
    // wordsBelow leaves the top node out, so this entry can't overwrite a word's.
    if (!glosses.translation.isEmpty())
        least[topNode] = QFontMetrics(glossFont(style))
                             .horizontalAdvance(quotedTranslation(glosses.translation));

    // Widths from the leaves up, as the tree was measured, with the least
    // widths added.
    std::vector<std::pair<const NODE*, bool>> stack { { topNode, false } };
    while (!stack.empty()) {
        const auto [n, childrenDone] = stack.back();
        stack.pop_back();
        if (!childrenDone) {
            // Put back beneath its children, the node is popped a second time only when they all
            // have their widths.
            stack.push_back({ n, true });
            for (const auto& c : n->child)
                if (c)
                    stack.push_back({ c.get(), false });
            continue;
        }
        int sum = 0;
        bool first = true;
        for (const auto& c : n->child) {
            if (!c)
                continue;
            // The spacer goes only between children: widths of 30 and 40 with a spacer of 10 make
            // 80.
            sum += spans[c.get()].width + (first ? 0 : spacer);
            first = false;
        }
        const auto wanted = least.find(n);
        spans[n].width
            = std::max({ n->textWidth, sum, wanted == least.end() ? 0 : wanted->second });
    }
    // Places from the top down; an only child takes its parent's width.
    std::vector<std::pair<const NODE*, int>> places { { topNode, 0 } };
    while (!places.empty()) {
        const auto [n, left] = places.back();
        places.pop_back();
        NodeSpan& span = spans[n];
        span.x = left;
        // Parents are popped before their children, so the parent's width is final here and passes
        // down a whole chain of only children. With no siblings to push aside, the widening can't
        // upset the places already given.
        if (n->parent && n->parent->child.size() == 1)
            span.width = std::max(span.width, spans[n->parent].width);
        int childX = left;
        for (const auto& c : n->child) {
            if (!c)
                continue;
            places.push_back({ c.get(), childX });
            childX += spans[c.get()].width + spacer;
        }
    }
    return spans;
}

int glossedWidth(const NODE* topNode, const NodeSpans& spans)
{
    if (!topNode)
        return 0;
    const auto found = spans.find(topNode);
    return found == spans.end() ? topNode->width : found->second.width;
}

void glossDiagram(DiagramGeometry& g, const NODE* topNode, const ClauseGlosses& glosses,
    const DiagramStyle& style, FontNumbers f)
{
    if (!topNode || glosses.isEmpty() || g.items.empty())
        return;
    const QFontMetrics roman(glossFont(style));
    std::unordered_map<const NODE*, int> wordIndex;
    const std::vector<const NODE*> words = wordsBelow(topNode);
    for (size_t i = 0; i < words.size(); ++i)
        wordIndex[words[i]] = int(i);

    // Kept apart until the end, since adding to g.items inside the loop over it would invalidate
    // the loop's iterators.
    std::vector<DiagramItem> added;
    int bottom = g.totalHeight;
    for (const DiagramItem& item : g.items) {
        // The words' labels: a word's own, or a triangle's words together.
        if (item.kind != DiagramItem::Label || !item.terminal || !item.node || item.subscript
            || item.gloss)
            continue;
        const QString gloss = glossUnder(item.node, wordIndex, glosses);
        if (gloss.isEmpty())
            continue;
        // The word's descent and then the gloss font's ascent put the top of the gloss at the
        // bottom of the word: a word's baseline at 100 with 4 and 12 gives 116.
        const int baseline = item.at.y() + f.Dt + roman.ascent();
        const int width = glossWidth(gloss, style);
        added.push_back(glossLabel(
            gloss, true, QPoint(item.at.x() + item.width / 2 - width / 2, baseline), width));
        bottom = std::max(bottom, baseline + roman.descent());
    }
    // Arrows leave from below the words: now from below their glosses.
    if (!added.empty()) {
        // One band for all arrows, even where a word has no gloss. An arrow's dip is a y like its
        // ends, so adding the same to all three moves the curve without bending it. A translation
        // alone leaves the arrows where they are.
        const int band = roman.ascent() + roman.descent();
        for (DiagramItem& item : g.items) {
            if (item.kind != DiagramItem::Arrow)
                continue;
            item.from.ry() += band;
            item.to.ry() += band;
            item.dip += band;
            // Counted from the height before glosses, which is still unchanged here, so several
            // arrows add the band once.
            bottom = std::max(bottom, g.totalHeight + band);
        }
    }
    if (!glosses.translation.isEmpty()) {
        const QString text = quotedTranslation(glosses.translation);
        const int width = roman.horizontalAdvance(text);
        // Half a node font's height is left free under the lowest thing so far: a bottom of 200, H
        // of 20 and ascent of 12 give a baseline of 222.
        const int baseline = bottom + f.H / 2 + roman.ascent();
        added.push_back(glossLabel(text, false, QPoint(g.middle - width / 2, baseline), width));
        bottom = baseline + roman.descent();
    }
    g.items.insert(g.items.end(), added.begin(), added.end());
    g.totalHeight = std::max(g.totalHeight, bottom);
}
