#pragma once

#include "marks/Marks.h"
#include "storage/LanguageSidecar.h"

// The marks of one language, in <Language>Marks.txt: one line per clause in
// the clause file's order, kept in step as clauses are added, removed and
// brought back. A line is never dropped or rewritten because a mark in it
// cannot be placed or read; the file is written only once it holds a mark
// or was there already.
class LanguageMarks : public LanguageSidecar {
public:
    explicit LanguageMarks(FileStore& store)
        : LanguageSidecar(store, suffix(), QStringLiteral("marks"))
    {
    }

    static QString suffix() { return QStringLiteral("Marks.txt"); }
    static QString fileName(const QString& lang) { return lang + suffix(); }

    // Reads the language's file; besides what the file itself reports, a
    // part of a line that is not a mark is reported.
    void load(const QString& lang) override;

    MarksLine line(int clause) const { return MarksLine::fromText(lineText(clause)); }
    // Replaces a clause's marks and saves the file.
    bool setLine(int clause, const MarksLine& marks) { return setLineText(clause, marks.text()); }
};
