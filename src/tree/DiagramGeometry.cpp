#include "tree/DiagramGeometry.h"

#include "grammar/Trace.h"
#include "tree/TreeBuilder.h"

#include <algorithm>

namespace {

struct Frame {
    const NODE* node;
    int c;
    int yTop;
    int yBottom;
    size_t next;
};

} // namespace

DiagramGeometry layOutDiagram(const NODE* topNode, int widgetWidth, FontNumbers f, bool rtl,
    const std::function<void(const QString&, const QString&)>& msg, const NodeSpans* spans)
{
    DiagramGeometry g;
    const int R = f.H * 2;
    g.rowHeight = R;
    if (!topNode)
        return g;
    const int W = widgetWidth;
    auto spanOf = [spans](const NODE& node) {
        if (spans) {
            const auto found = spans->find(&node);
            if (found != spans->end())
                return found->second;
        }
        return NodeSpan { node.x, node.width };
    };
    g.xOfst = (W - spanOf(*topNode).width) / 2;
    const int xOfst = g.xOfst;
    auto mirrored = [&](int p) { return rtl ? W - p : p; };
    {
        const NodeSpan top = spanOf(*topNode);
        g.middle = mirrored(top.x + top.width / 2 + xOfst);
    }

    // One "paint" line per node, straight into the batch.
    trace::Text t;
    auto enter = [&](const NODE* node) {
        t.add(u"paint ", node->str, u" level=", node->level, u'\n');
        const int L = node->level;
        const NodeSpan span = spanOf(*node);
        const int c = span.x + span.width / 2; // as nodeCentre
        const int y = R * (L - 1) + f.H;
        // Integer forms of y + H/4 and R*L + 0.9*H - A, both truncated toward
        // zero, so no rounding of 0.9 can move a line end by a pixel.
        const int yTop = (4 * y + f.H) / 4;
        const int yBottom = (10 * (R * L - f.A) + 9 * f.H) / 10;
        if (L > 0) {
            const bool terminal = node->child.empty();
            const int baseline = terminal ? y + f.Dt : y;
            const int h = node->textWidth / 2;
            const int left = rtl ? W - xOfst - c - h : c + xOfst - h;
            g.items.push_back({ DiagramItem::Label, node->str, terminal, QPoint(left, baseline), {},
                {}, node->textWidth });
            g.items.back().node = node;
            // Compares the line end but stores the label's bottom.
            if (yBottom > g.totalHeight)
                g.totalHeight = baseline + f.Dt;
        }
        return Frame { node, c, yTop, yBottom, 0 };
    };
    auto finishChild = [&](Frame& parent, int cc, const NODE* child) {
        if (parent.node->level > 0) {
            g.items.push_back({ DiagramItem::Line, QString(), false, {},
                QPoint(mirrored(parent.c + xOfst), parent.yTop),
                QPoint(mirrored(cc + xOfst), parent.yBottom) });
            g.items.back().node = child;
        }
        ++parent.next;
    };

    // An explicit stack: the text being drawn decides the depth.
    std::vector<Frame> stack;
    stack.push_back(enter(topNode));
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.next < top.node->child.size()) {
            const NODE* child = top.node->child[top.next].get();
            if (child) {
                stack.push_back(enter(child));
            } else {
                const QString text = QStringLiteral("Error: Problem traversing tree");
                t.add(text, u'\n');
                if (msg)
                    msg(QStringLiteral("paintNode"),
                        QStringLiteral("<p>") + text + QStringLiteral("</p>"));
                finishChild(top, 0, nullptr);
            }
            continue;
        }
        const int cc = top.c;
        const NODE* finished = top.node;
        stack.pop_back();
        if (!stack.empty())
            finishChild(stack.back(), cc, finished);
    }
    // A clause with no words reads back as (()): labels that show nothing,
    // and only the line between them would be drawn.
    const bool nothingToShow
        = std::all_of(g.items.begin(), g.items.end(), [](const DiagramItem& item) {
              return item.kind != DiagramItem::Label || item.text.isEmpty();
          });
    if (nothingToShow) {
        g.items.clear();
        g.totalHeight = 0;
    }
    return g;
}

QRect imageCopyRect(int widgetWidth, int topNodeWidth, int totalHeight)
{
    const int xo = (widgetWidth - topNodeWidth) / 2;
    return QRect(xo - 10, 0, topNodeWidth + 25, totalHeight);
}
