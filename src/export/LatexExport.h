#pragma once

#include "export/ExportOptions.h"
#include "grammar/NODE.h"
#include "tree/DiagramPainter.h"

#include <QString>

#include <optional>

// What the LaTeX writer needs beyond the tree.
struct LatexSetup {
    bool rtl = false; // the language's direction: children are drawn right to left
    QString fontFamily; // the language's font, named when the labels need xelatex
    // The window's style with the house style over it: what forest keeps
    // when ExportOptions::latexStyle asks.
    DiagramStyle look;
};

// Every LaTeX special character of a label made literal: \ { } $ & # ^ _ % ~;
// control characters, which LaTeX refuses, left out.
QString latexEscape(const QString& label);

// True when some label holds characters that pdflatex cannot set (beyond the
// Latin letters of T1) or runs right to left: the document is then for xelatex.
bool latexNeedsXetex(const NODE* topNode);

// The tree's structure as `forest`, `qtree` or `tikz-qtree` code: a snippet
// to paste (its first lines say what the preamble needs), or a whole
// document. Several top-level constituents become several trees side by
// side. Empty without a node to draw.
QString latexDocument(const NODE* topNode, const ExportOptions& options, const LatexSetup& setup);

// The names the command line and the settings use: "forest", "qtree",
// "tikz-qtree"; "none", "gb4e", "linguex", "expex".
QString latexPackageName(LatexPackage package);
std::optional<LatexPackage> latexPackageNamed(const QString& name);
QString latexExampleName(LatexExample example);
std::optional<LatexExample> latexExampleNamed(const QString& name);
