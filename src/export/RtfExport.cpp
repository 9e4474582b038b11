/*
 * Turns a diagram style and export options into an RTF drawing fitted to a width.
 * rtfExportDocument copies fonts and colours into an RtfStyle, adds marks and glosses, and hands
 * the tree from TreeForGlosses to fittedRtfDocument, which takes the scale from that tree's width
 * and builds the document.
 */
#include "export/RtfExport.h"

#include "export/GlossSpacedTree.h"
#include "export/WordGlosses.h"
#include "grammar/Trace.h"

#include <QFontMetrics>

namespace {

constexpr double twipsPerCm = 1440 / 2.54;

} // namespace

RtfStyle rtfStyleOf(const DiagramStyle& style)
{
    RtfStyle rtf;
    rtf.rtl = style.rtl;
    rtf.otherFontFamily = style.otherNodeFont.family();
    rtf.otherPointSize = style.otherNodeFont.pointSize();
    rtf.languageFontFamily = style.terminalNodeFont.family();
    rtf.terminalPointSize = style.terminalNodeFont.pointSize();
    rtf.terminalNodeColor = style.terminalNodeColor;
    rtf.otherNodeColor = style.otherNodeColor;
    rtf.lineColor = style.lineColor;
    rtf.H = QFontMetrics(style.otherNodeFont).height();
    const QFont glossFont = style.otherNodeFont;
    // The font is captured by value, so the function does not depend on the diagram style living
    // on.
    rtf.glossWidth = [glossFont](const QString& text) { return glossPixelWidth(text, glossFont); };
    rtf.wordFontHeight = QFontMetrics(style.terminalNodeFont).height();
    return rtf;
}

double rtfFitScale(const NODE* topNode, double widthCm)
{
    // The canvas is the top node's width at 20 twips per pixel.
    const int naturalTwips = topNode ? topNode->width * 20 : 0;
    if (naturalTwips <= 0 || widthCm <= 0)
        return 1.0;
    // A top node 500 pixels wide is 10,000 twips; 16 cm is about 9,071 twips, so the scale is
    // 0.907. A narrow tree is enlarged in the same way.
    return widthCm * twipsPerCm / naturalTwips;
}

QByteArray fittedRtfDocument(const NODE* topNode, RtfStyle style, double widthCm)
{
    style.scale = rtfFitScale(topNode, widthCm);
    style.plainCanvas = true;
    RtfDrawing drawing;
    return drawing.build(topNode, style);
}

QByteArray rtfExportDocument(
    const NODE* topNode, const DiagramStyle& style, const ExportOptions& options)
{
    // The trace tells of what the window did, not of files written.
    trace::Silence quiet;
    const double widthCm = options.widthCm > 0 ? options.widthCm : defaultRtfWidthCm;
    RtfStyle rtf = rtfStyleOf(style);
    rtf.marks = options.marks;
    rtf.glosses = options.glosses;
    const TreeForGlosses tree(topNode, options.glosses, style);
    return fittedRtfDocument(tree.get(), rtf, widthCm);
}
