#pragma once

#include <QString>
#include <QStringList>

// A bracketed parse typed or pasted by hand as a clause's expected parse.
struct ExpectedParseText {
    QString parse; // in the program's own notation, as a parse is compared with it
    QString problem; // why the text was refused; empty when it was taken

    bool taken() const { return problem.isEmpty(); }
};

// Reads `text` as the expected parse of a clause with `clauseWords` (in
// clause order): it must be well formed and hold exactly those words in
// that order. Blanks and line ends next to a bracket are left out, so a
// parse given with room to read it is kept as the parser writes it. On refusal `problem` says what
// is wrong and where, e.g. "not well formed at column 12: ..." or "word 3 is \"cat\", the clause
// has \"dog\"".
ExpectedParseText readExpectedParseText(const QString& text, const QStringList& clauseWords);
