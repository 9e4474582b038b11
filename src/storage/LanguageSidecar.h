#pragma once

#include "storage/ClauseSidecar.h"

#include <functional>

// One language's sidecar file (marks, glosses) as the window keeps it: one
// line per clause in the clause file's order, kept in step as clauses are
// added, removed and brought back. The file is written only once a line
// holds something or when it was there already, so a language that never
// uses it gets no file.
class LanguageSidecar {
public:
    // `suffix` ends the file name ("Marks.txt"); `what` names the content in
    // messages ("marks").
    LanguageSidecar(FileStore& store, const QString& suffix, const QString& what);
    virtual ~LanguageSidecar() = default;

    // Reads the language's file; a file that cannot be read in full is
    // reported.
    virtual void load(const QString& lang);
    void clear();
    const QString& language() const { return lang; }

    QString lineText(int clause) const { return lines.at(clause); }
    // Replaces a clause's line and saves the file; false without a language.
    bool setLineText(int clause, const QString& line);

    void clauseInserted(int clause);
    // Returns the removed clause's line, for an undo to bring back.
    QString clauseRemoved(int clause);
    void clauseRestored(int clause, const QString& line);

    // A message for the user: a file that could not be read or written.
    std::function<void(const QString&)> report;

protected:
    const QStringList& allLines() const { return lines.lines(); }

private:
    void save();

    ClauseSidecar file;
    SidecarLines lines;
    QString lang;
    bool found = false; // the file is there, so it is kept in step
};
