#include "tree/DiagramMarks.h"

#include "tree/DiagramGlosses.h"

#include <QFontMetrics>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// An index is set this much smaller than its label and sunk by this part
// of the label's ascent.
constexpr double subscriptScale = 0.7;
constexpr double subscriptDrop = 0.35;

QSet<const NODE*> below(const NODE* node)
{
    QSet<const NODE*> found;
    std::vector<const NODE*> stack { node };
    while (!stack.empty()) {
        const NODE* n = stack.back();
        stack.pop_back();
        for (const auto& c : n->child) {
            if (c) {
                found.insert(c.get());
                stack.push_back(c.get());
            }
        }
    }
    return found;
}

int labelIndexOf(const DiagramGeometry& g, const NODE* node)
{
    for (size_t i = 0; i < g.items.size(); ++i)
        if (g.items[i].kind == DiagramItem::Label && g.items[i].node == node)
            return int(i);
    return -1;
}

// Replaces the node's subtree by a triangle over its words, written
// together as one label on the row below the node.
void roof(DiagramGeometry& g, const PlacedMark& placed, const DiagramStyle& style, FontNumbers f)
{
    const NODE* top = placed.nodes.value(0);
    if (!top || top->child.empty())
        return;
    const QSet<const NODE*> hidden = below(top);
    QPoint apex;
    int baseY = 0;
    bool hasLine = false;
    QStringList words;
    bool allItalic = true;
    for (const DiagramItem& item : g.items) {
        if (item.kind == DiagramItem::Line && item.node && item.node->parent == top) {
            apex = item.from;
            baseY = item.to.y();
            hasLine = true;
        }
    }
    if (!hasLine)
        return;
    // The words in reading order: the tree's order, whatever the direction.
    std::vector<const NODE*> stack { top };
    while (!stack.empty()) {
        const NODE* n = stack.back();
        stack.pop_back();
        if (n != top && n->child.empty()) {
            words << n->str;
            const int at = labelIndexOf(g, n);
            allItalic = allItalic && at >= 0 && g.items[size_t(at)].italic;
        }
        for (auto c = n->child.rbegin(); c != n->child.rend(); ++c)
            if (*c)
                stack.push_back(c->get());
    }
    g.items.erase(std::remove_if(g.items.begin(), g.items.end(),
                      [&](const DiagramItem& item) {
                          return item.kind != DiagramItem::Arrow && item.node
                              && hidden.contains(item.node);
                      }),
        g.items.end());

    DiagramItem text { DiagramItem::Label, words.join(QLatin1Char(' ')), true, {}, {}, {}, 0 };
    text.italic = allItalic;
    text.node = top; // a click on the words is a click on the triangle's node
    text.width = QFontMetrics(labelFont(text, style)).horizontalAdvance(text.text);
    const int y = f.H * 2 * top->level + f.H;
    text.at = QPoint(apex.x() - text.width / 2, y + f.Dt);
    const int pad = f.H / 4;
    const QPoint left(apex.x() - text.width / 2 - pad, baseY);
    const QPoint right(apex.x() + (text.width + 1) / 2 + pad, baseY);
    for (const auto& [from, to] : { std::pair { apex, left }, { apex, right }, { left, right } })
        g.items.push_back({ DiagramItem::Line, QString(), false, {}, from, to });
    g.items.push_back(text);
}

// The subscript after the label in its reading direction.
void index(DiagramGeometry& g, const PlacedMark& placed, const DiagramStyle& style)
{
    const int at = labelIndexOf(g, placed.nodes.value(0));
    if (at < 0)
        return;
    const DiagramItem& label = g.items[size_t(at)];
    DiagramItem sub { DiagramItem::Label, placed.mark.index, label.terminal, {}, {}, {}, 0 };
    sub.subscript = true;
    const QFont font = labelFont(sub, style);
    sub.width = QFontMetrics(font).horizontalAdvance(sub.text);
    const int ascent = QFontMetrics(labelFont(label, style)).ascent();
    const int drop = int(std::lround(ascent * subscriptDrop));
    const int x = style.rtl ? label.at.x() - sub.width : label.at.x() + label.width;
    sub.at = QPoint(x, label.at.y() + drop);
    g.items.push_back(sub);
}

void wordFlags(DiagramGeometry& g, const PlacedMark& placed)
{
    for (const NODE* word : placed.nodes) {
        const int at = labelIndexOf(g, word);
        if (at < 0)
            continue;
        DiagramItem& item = g.items[size_t(at)];
        if (placed.mark.kind == Mark::Italic)
            item.italic = true;
        else
            item.strike = true;
    }
}

void dashed(DiagramGeometry& g, const PlacedMark& placed)
{
    for (DiagramItem& item : g.items)
        if (item.kind == DiagramItem::Line && item.node == placed.nodes.value(0))
            item.dashed = true;
}

// Where an arrow ends at a node: under the middle of its label, below the
// lowest of its words, so the curve never crosses the subtree it points at.
std::optional<QPoint> arrowEnd(const DiagramGeometry& g, const NODE* node, FontNumbers f)
{
    const int at = labelIndexOf(g, node);
    if (at < 0)
        return std::nullopt;
    const DiagramItem& label = g.items[size_t(at)];
    QSet<const NODE*> subtree = below(node);
    subtree.insert(node);
    int bottom = 0;
    for (const DiagramItem& item : g.items) {
        if (item.kind == DiagramItem::Label && item.node && subtree.contains(item.node))
            bottom = std::max(bottom, item.at.y() + (item.terminal ? f.Dt : f.H - f.A));
    }
    return QPoint(label.at.x() + label.width / 2, bottom + 2);
}

int lowestLabel(const DiagramGeometry& g, FontNumbers f)
{
    int lowest = 0;
    for (const DiagramItem& item : g.items)
        if (item.kind == DiagramItem::Label)
            lowest = std::max(lowest, item.at.y() + (item.terminal ? f.Dt : f.H - f.A));
    return lowest;
}

} // namespace

QFont labelFont(const DiagramItem& item, const DiagramStyle& style)
{
    if (item.gloss)
        return glossFont(style);
    QFont font = item.terminal ? style.terminalNodeFont : style.otherNodeFont;
    if (item.italic)
        font.setItalic(true);
    if (item.strike)
        font.setStrikeOut(true);
    if (item.subscript) {
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * subscriptScale);
        else
            font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * subscriptScale))));
    }
    return font;
}

void markDiagram(
    DiagramGeometry& g, const MarkPlacement& placement, const DiagramStyle& style, FontNumbers f)
{
    if (placement.placed.isEmpty() || g.items.empty())
        return;
    // Word marks first, so a triangle can carry its words' italics; the
    // triangles next, so indices and arrows find the labels left.
    for (const PlacedMark& placed : placement.placed)
        if (placed.mark.kind == Mark::Italic || placed.mark.kind == Mark::Strike)
            wordFlags(g, placed);
    bool roofed = false;
    for (const PlacedMark& placed : placement.placed) {
        if (placed.mark.kind == Mark::Roof) {
            roof(g, placed, style, f);
            roofed = true;
        }
    }
    for (const PlacedMark& placed : placement.placed) {
        if (placed.mark.kind == Mark::Index)
            index(g, placed, style);
        else if (placed.mark.kind == Mark::Dashed)
            dashed(g, placed);
    }

    const int bottom = lowestLabel(g, f);
    // A triangle may have raised the lowest words.
    if (roofed)
        g.totalHeight = bottom;
    // Each arrow a little lower than the one before, so none hides another.
    const int step = f.H;
    int depth = bottom + step;
    for (const PlacedMark& placed : placement.placed) {
        if (placed.mark.kind != Mark::Arrow)
            continue;
        const auto tail = arrowEnd(g, placed.nodes.value(0), f);
        const auto head = arrowEnd(g, placed.head, f);
        if (!tail || !head)
            continue;
        DiagramItem arrow { DiagramItem::Arrow, QString(), false, {}, *tail, *head };
        // A cubic's handles at the same depth bring it three quarters of the
        // way down to them from its ends.
        const int start = std::max(tail->y(), head->y());
        arrow.dip = start + int(std::ceil((depth - start) / 0.75));
        g.items.push_back(arrow);
        g.totalHeight = std::max(g.totalHeight, depth + f.H / 2);
        depth += step / 2;
    }
}
