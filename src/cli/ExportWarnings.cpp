/*
 * Words the doubts about a clause that was drawn, one function from its parse result and the other
 * from the text size after fitting. Both return an empty string when there is nothing to tell,
 * which is what the caller tests for.
 */
#include "cli/ExportWarnings.h"

#include <algorithm>

namespace {

// A font sized in pixels has no positive point size, so it is converted: 16 pixels at 96 dpi are
// 12 pt.
double pointSize(const QFont& font, double layoutDpi)
{
    if (font.pointSizeF() > 0)
        return font.pointSizeF();
    return font.pixelSize() * 72.0 / layoutDpi;
}

} // namespace

QString parseWarning(const ParseResult& run, const QStringList& ruleLines)
{
    QStringList what;
    if (!run.ruleErrors.isEmpty()) {
        // indexOf gives the first line with exactly this text, or -1, in which case no line is
        // named.
        const int line = ruleLines.indexOf(run.ruleErrors.first());
        what << (line >= 0 ? QStringLiteral("rules in error (first at line %1)").arg(line + 1)
                           : QStringLiteral("rules in error"));
    }
    if (run.limit == Parser::Limit::Steps)
        what << QStringLiteral("step limit reached");
    else if (run.limit == Parser::Limit::Levels)
        what << QStringLiteral("level limit reached");
    if (run.pieces > 1)
        what << QStringLiteral("in %1 pieces").arg(run.pieces);
    return what.join(QStringLiteral(", "));
}

QString smallTextWarning(const DiagramFigure& figure, const ExportOptions& options)
{
    // LaTeX is set by the reader's TeX at the document's sizes, not fitted.
    if (options.widthCm <= 0 || options.format == ExportFormat::Latex || figure.isEmpty())
        return QString();
    const double scale = figure.scale(options);
    const double labels = pointSize(figure.style.otherNodeFont, figure.layoutDpi) * scale;
    const double words = pointSize(figure.style.terminalNodeFont, figure.layoutDpi) * scale;
    // With 10 pt labels and 12 pt words at scale 0.5, the labels come to 5 pt and are named;
    // exactly 6 pt passes.
    const double smallest = std::min(labels, words);
    if (smallest >= smallestReadablePt)
        return QString();
    return QStringLiteral("fitted to %1 cm, the %2 are %3 pt, under %4 pt")
        .arg(options.widthCm)
        .arg(labels <= words ? QStringLiteral("labels") : QStringLiteral("words"))
        .arg(smallest, 0, 'f', 1)
        .arg(smallestReadablePt);
}
