/*
 * Turns a diagram's fonts, colours and line width into LaTeX text: colour definitions, and option
 * lists for the forest package. The two are tied by the colour names below, so the definitions
 * must come before the tree that uses them.
 */
#include "export/LatexStyle.h"

namespace {

const QString wordColour = QStringLiteral("quorvaneword");
const QString labelColour = QStringLiteral("quorvanelabel");
const QString lineColour = QStringLiteral("quorvaneline");

// Four significant digits, trailing zeros dropped: a 12 pt font gives 12pt and its leading 14.4pt.
QString points(double value)
{
    return QString::number(value, 'g', 4) + QStringLiteral("pt");
}

// The family's command, then the size with LaTeX's usual 1.2 leading; a font
// sized in pixels keeps the document's size.
QString fontOption(const QFont& font, const QString& fontCommand)
{
    QString option = fontCommand;
    if (font.pointSizeF() > 0)
        option += QStringLiteral("\\fontsize{%1}{%2}\\selectfont")
                      .arg(points(font.pointSizeF()), points(font.pointSizeF() * 1.2));
    // With neither a family command nor a size, the empty result lets the callers leave the option
    // out.
    return option.isEmpty() ? QString() : QStringLiteral("font=") + option;
}

QString definition(const QString& name, const QColor& colour)
{
    // QColor gives #1a2b3c; the HTML model takes the digits without the hash, hence 1A2B3C.
    return QStringLiteral("\\definecolor{%1}{HTML}{%2}\n")
        .arg(name, colour.name().mid(1).toUpper());
}

} // namespace

QString latexColourDefinitions(const DiagramStyle& look)
{
    return definition(wordColour, look.terminalNodeColor)
        + definition(labelColour, look.otherNodeColor) + definition(lineColour, look.lineColor);
}

QStringList forestLabelOptions(const DiagramStyle& look, const QString& fontCommand)
{
    QStringList options;
    const QString font = fontOption(look.otherNodeFont, fontCommand);
    if (!font.isEmpty())
        options << font;
    options << QStringLiteral("text=") + labelColour;
    // The braces keep the comma before the line width from ending the edge option early.
    QString edge = QStringLiteral("edge={draw=") + lineColour;
    // 0 is the window's hairline; TeX's default rule is as thin.
    if (look.lineWidthPt > 0)
        edge += QStringLiteral(", line width=") + points(look.lineWidthPt);
    options << edge + QLatin1Char('}');
    return options;
}

QStringList forestWordOptions(const DiagramStyle& look, const QString& fontCommand)
{
    QStringList options;
    const QString font = fontOption(look.terminalNodeFont, fontCommand);
    if (!font.isEmpty())
        options << font;
    options << QStringLiteral("text=") + wordColour;
    return options;
}
