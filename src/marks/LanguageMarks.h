#pragma once

#include "marks/Marks.h"
#include "storage/ClauseSidecar.h"

#include <functional>

// The marks of one language, in <Language>Marks.txt: one line per clause in
// the clause file's order, kept in step as clauses are added, removed and
// brought back. A line is never dropped or rewritten because a mark in it
// cannot be placed or read; the file is written only once it holds a mark
// or was there already.
class LanguageMarks {
public:
    explicit LanguageMarks(FileStore& store);

    static QString suffix() { return QStringLiteral("Marks.txt"); }
    static QString fileName(const QString& lang) { return lang + suffix(); }

    // Reads the language's file; its unreadable parts are reported.
    void load(const QString& lang);
    void clear();
    const QString& language() const { return lang; }

    MarksLine line(int clause) const { return MarksLine::fromText(lines.at(clause)); }
    QString lineText(int clause) const { return lines.at(clause); }
    // Replaces a clause's marks and saves the file.
    bool setLine(int clause, const MarksLine& marks);

    void clauseInserted(int clause);
    // Returns the removed clause's line, for an undo to bring back.
    QString clauseRemoved(int clause);
    void clauseRestored(int clause, const QString& line);

    // A message for the user: a file that could not be read or written, or
    // a part of a line that is not a mark.
    std::function<void(const QString&)> report;

private:
    void save();

    ClauseSidecar file;
    SidecarLines lines;
    QString lang;
    bool found = false; // the file is there, so it is kept in step
};
