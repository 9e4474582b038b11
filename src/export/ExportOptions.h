#pragma once

#include "export/HouseStyle.h"
#include "glosses/Glosses.h"
#include "marks/Marks.h"

#include <QString>

#include <optional>

enum class ExportFormat { Svg, Pdf, Png, Latex, Rtf, Eps, Tiff };
enum class LatexPackage { Forest, Qtree, TikzQtree };
// The tree as a numbered example of a linguistics package.
enum class LatexExample { None, Gb4e, Linguex, Expex };

// How an exported figure looks. The defaults are what a paper needs.
struct ExportOptions {
    ExportFormat format = ExportFormat::Svg;
    // 0 keeps the natural size (the screen's pixels at the screen's dpi);
    // otherwise the figure, margins included, is scaled to this width.
    // RTF has no natural size on paper: 0 fits it to a text column.
    double widthCm = 0;
    int dpi = 300; // PNG and TIFF
    bool grey = false; // TIFF: 8-bit greyscale instead of 1-bit line art
    bool transparent = false; // PNG and SVG; PDF and LaTeX stay on paper white
    LatexPackage latexPackage = LatexPackage::Forest;
    bool latexStandalone = false; // a whole document instead of a snippet to paste
    HouseStyle house; // colours, fonts and line width over the window's
    bool latexStyle = false; // forest keeps the figure's colours, sizes and line width
    LatexExample latexExample = LatexExample::None;
    bool latexFit = false; // shrunk to the line's width where wider
    QVector<Mark> marks; // the clause's marks, drawn where the tree has their nodes
    ClauseGlosses glosses; // drawn under the words and the tree; none to leave them out
};

// "svg", "pdf", "png", "latex" (also "tex"), "rtf", "eps", "tiff" (also "tif"), any case.
std::optional<ExportFormat> exportFormatNamed(const QString& name);
// From the file name's suffix: .svg, .pdf, .png, .tex, .rtf, .eps, .tiff or .tif.
std::optional<ExportFormat> exportFormatOfPath(const QString& path);
QString exportFormatName(ExportFormat format);
// Without the dot.
QString exportSuffix(ExportFormat format);

// "English-03.svg": the language, the clause number counted from 1 and padded
// to the digits of the last number, so the files sort in clause order.
QString exportFileName(
    const QString& language, int clauseNumber, int clauseCount, ExportFormat format);
