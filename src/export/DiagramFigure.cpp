#include "export/DiagramFigure.h"

#include "grammar/Trace.h"
#include "tree/LabelMetrics.h"
#include "tree/TreeBuilder.h"
#include "tree/TreeTeardown.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace {

// Widths and heights come from font metrics made without a paint device, which
// measure at the primary screen's logical dpi.
double screenDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

QRectF labelBox(const DiagramItem& item, const DiagramStyle& style)
{
    const QFontMetricsF m(item.terminal ? style.terminalNodeFont : style.otherNodeFont);
    const QPointF at(item.at);
    const QRectF cell(
        at.x(), at.y() - m.ascent(), m.horizontalAdvance(item.text), m.ascent() + m.descent());
    return cell.united(m.boundingRect(item.text).translated(at));
}

// The tree's shape without its measures, so it can be measured anew.
std::unique_ptr<NODE> copyOfTree(const NODE* top)
{
    auto copy = std::make_unique<NODE>(top->level, nullptr, top->str);
    std::vector<std::pair<const NODE*, NODE*>> stack { { top, copy.get() } };
    while (!stack.empty()) {
        const auto [from, to] = stack.back();
        stack.pop_back();
        for (const auto& c : from->child) {
            if (!c) {
                to->child.push_back(nullptr);
                continue;
            }
            NODE* made = NODE::addTo(to, c->level, c->str);
            made->replacement = c->replacement;
            made->psr = c->psr;
            stack.push_back({ c.get(), made });
        }
    }
    return copy;
}

} // namespace

DiagramFigure makeDiagramFigure(const NODE* topNode, const DiagramStyle& style)
{
    DiagramFigure figure;
    figure.style = style;
    figure.layoutDpi = screenDpi();
    if (!topNode)
        return figure;
    const QFontMetrics other(style.otherNodeFont);
    const FontNumbers f { other.height(), other.ascent(),
        QFontMetrics(style.terminalNodeFont).descent() };
    {
        // The log tells of what the screen painted, not of exports.
        trace::Silence quiet;
        // Widths come from the style's fonts, which a house style may have
        // changed from those the tree was measured with.
        std::unique_ptr<NODE> measured = copyOfTree(topNode);
        const FontLabelMetrics metrics(style.terminalNodeFont, style.otherNodeFont);
        TreeBuilder::traverseNodesWidth(measured.get(), metrics, metrics.spacer());
        TreeBuilder::traverseNodesX(measured.get(), 0, metrics.spacer());
        figure.geometry = layOutDiagram(measured.get(), measured->width, f, style.rtl, {});
        destroyTree(std::move(measured));
    }

    const double halfLine = qMax(0.5, style.lineWidthPt / 72.0 * figure.layoutDpi / 2);
    QRectF box;
    for (const DiagramItem& item : figure.geometry.items) {
        const QRectF part = item.kind == DiagramItem::Label
            ? labelBox(item, style)
            : QRectF(QPointF(item.from), QPointF(item.to))
                  .normalized()
                  .adjusted(-halfLine, -halfLine, halfLine, halfLine);
        box = box.isNull() ? part : box.united(part);
    }
    if (box.isNull())
        return figure;
    const double margin = figureMarginMm / 25.4 * figure.layoutDpi;
    figure.bounds = box.adjusted(-margin, -margin, margin, margin);
    return figure;
}

double DiagramFigure::scale(const ExportOptions& options) const
{
    if (options.widthCm <= 0 || bounds.width() <= 0)
        return 1.0;
    const double naturalCm = bounds.width() / layoutDpi * 2.54;
    return options.widthCm / naturalCm;
}

QSizeF DiagramFigure::sizeMm(const ExportOptions& options) const
{
    return bounds.size() * (scale(options) / layoutDpi * 25.4);
}

void DiagramFigure::paint(QPainter& painter, double scale, const LabelTextDrawer& drawText) const
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    painter.translate(-bounds.topLeft());
    paintDiagram(painter, geometry, style, QRect(), drawText);
}
