#include "export/DiagramFigure.h"

#include "grammar/Trace.h"
#include "tree/DiagramGlosses.h"
#include "tree/DiagramMarks.h"
#include "tree/LabelMetrics.h"
#include "tree/TreeBuilder.h"
#include "tree/TreeCopy.h"
#include "tree/TreeTeardown.h"
#include "tree/WordDescent.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace {

// The glyphs' own outlines: the margin is measured from the ink, and a
// label's cell (advance, ascent, descent) is wider and taller than its ink.
QRectF labelInk(const DiagramItem& item, const DiagramStyle& style)
{
    QPainterPath outline;
    if (item.gloss) {
        for (const GlossPiece& piece : glossPieces(item, style))
            outline.addText(piece.at, piece.font, piece.text);
        return outline.boundingRect();
    }
    outline.addText(QPointF(item.at), labelFont(item, style), item.text);
    return outline.boundingRect();
}

// The curve itself (its handles reach further down), and the head a little
// past its end.
QRectF arrowInk(const DiagramItem& item, double halfLine)
{
    const double head = std::max(4.0, halfLine * 4);
    QPainterPath curve(item.from);
    curve.cubicTo(QPointF(item.from.x(), item.dip), QPointF(item.to.x(), item.dip), item.to);
    return curve.boundingRect().adjusted(-head, -head, head, head);
}

QRectF lineInk(const DiagramItem& item, double halfLine)
{
    return QRectF(QPointF(item.from), QPointF(item.to))
        .normalized()
        .adjusted(-halfLine, -halfLine, halfLine, halfLine);
}

} // namespace

// Widths and heights come from font metrics made without a paint device.
// They measure at the application's default dpi, which is the screen's
// logical dpi rounded, or 96 when the application asks for that; a font of
// 720 points shows which, to a tenth.
double figureLayoutDpi()
{
    QFont probe;
    probe.setPointSize(720);
    const int pixels = QFontInfo(probe).pixelSize();
    return pixels > 0 ? pixels / 10.0 : 96.0;
}

DiagramFigure makeDiagramFigure(const NODE* topNode, const DiagramStyle& windowStyle,
    const QVector<Mark>& marks, const ClauseGlosses& glosses)
{
    DiagramFigure figure;
    figure.style = windowStyle;
    // A figure is measured at the screen's size and drawn at the output's:
    // hinted in height only, as the node fonts are (tree/NodeFonts), even
    // where a style's fonts came from elsewhere.
    figure.style.terminalNodeFont.setHintingPreference(QFont::PreferVerticalHinting);
    figure.style.otherNodeFont.setHintingPreference(QFont::PreferVerticalHinting);
    const DiagramStyle& style = figure.style;
    figure.layoutDpi = figureLayoutDpi();
    if (!topNode)
        return figure;
    const FontNumbers f = diagramFontNumbers(style.terminalNodeFont, style.otherNodeFont);
    {
        // The log tells of what the screen painted, not of exports.
        trace::Silence quiet;
        // Widths come from the style's fonts, which a house style may have
        // changed from those the tree was measured with.
        std::unique_ptr<NODE> measured = copyOfTree(topNode, TreeCopy::ShapeOnly);
        const FontLabelMetrics metrics(style.terminalNodeFont, style.otherNodeFont);
        TreeBuilder::traverseNodesWidth(measured.get(), metrics, metrics.spacer());
        TreeBuilder::traverseNodesX(measured.get(), 0, metrics.spacer());
        const NodeSpans spans = glossedSpans(measured.get(), glosses, style, metrics.spacer());
        figure.layoutWidth = glossedWidth(measured.get(), spans);
        figure.geometry = layOutDiagram(
            measured.get(), figure.layoutWidth, f, style.rtl, {}, spans.empty() ? nullptr : &spans);
        markDiagram(figure.geometry, placeMarks(measured.get(), marks), style, f);
        glossDiagram(figure.geometry, measured.get(), glosses, style, f);
        // The copy the items point into goes now.
        for (DiagramItem& item : figure.geometry.items)
            item.node = nullptr;
        destroyTree(std::move(measured));
    }

    const double halfLine = qMax(0.5, style.lineWidthPt / 72.0 * figure.layoutDpi / 2);
    QRectF box;
    for (const DiagramItem& item : figure.geometry.items) {
        const QRectF part = item.kind == DiagramItem::Label ? labelInk(item, style)
            : item.kind == DiagramItem::Arrow               ? arrowInk(item, halfLine)
                                                            : lineInk(item, halfLine);
        if (part.isEmpty())
            continue; // a blank label has no ink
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
