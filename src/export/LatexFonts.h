#pragma once

#include "grammar/NODE.h"

#include <QString>
#include <QStringList>

#include <vector>

// The fonts a xelatex document sets the labels in. A font named on one
// machine is often missing (or only an alias fontconfig resolves, which
// xelatex does not follow) on another, so each font is a list: the first
// installed one is used, the last is taken as it stands and named by
// fontspec's error should it be missing too.
struct LatexFont {
    QString command; // \quorvanefont, \quorvanemathfont ...
    QString script; // fontspec's Script=, empty for none
    QStringList candidates; // in order of preference; never empty

    // "[Script=Arabic]", or empty.
    QString scriptOption() const
    {
        return script.isEmpty() ? QString()
                                : QStringLiteral("[Script=") + script + QLatin1Char(']');
    }
};

struct LatexFonts {
    LatexFont labels; // every label
    // Characters beyond the basic plane are switched, a run at a time, to a
    // font of their own: the labels' fonts seldom have them.
    std::vector<LatexFont> wide;
};

// The fonts for these labels: the language's font first (when given), then
// free fonts that cover the labels' script.
LatexFonts latexFontsFor(const NODE* topNode, const QString& languageFont);

// The preamble lines that define the fonts' commands, each trying its
// candidates with \IfFontExistsTF.
QString latexFontPreamble(const LatexFonts& fonts);

// For a snippet's head: comment lines (each ending in a line end) naming the
// fonts the labels may fall back to and the commands for wide characters.
QString latexFontNeeds(const LatexFonts& fonts);

// An escaped label with each run of characters beyond the basic plane put in
// a group with its font's command.
QString withWideCharactersSwitched(const QString& escapedLabel);

// A font's name as fontspec reads it: the LaTeX specials and control
// characters that would break the preamble left out.
QString latexFontName(const QString& family);
