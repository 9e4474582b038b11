#pragma once

#include "glosses/Glosses.h"
#include "storage/ClauseSidecar.h"

#include <functional>

// The glosses and translations of one language, in <Language>Glosses.txt:
// one line per clause in the clause file's order, kept in step as clauses
// are added, removed and brought back. The file is written only once some
// clause has glosses or a translation, or when it was there already.
class LanguageGlosses {
public:
    explicit LanguageGlosses(FileStore& store);

    static QString suffix() { return QStringLiteral("Glosses.txt"); }
    static QString fileName(const QString& lang) { return lang + suffix(); }

    // Reads the language's file; a file that cannot be read in full is
    // reported.
    void load(const QString& lang);
    void clear();
    const QString& language() const { return lang; }

    ClauseGlosses line(int clause) const { return glossesFromLine(lines.at(clause)); }
    QString lineText(int clause) const { return lines.at(clause); }
    // Replaces a clause's glosses and translation and saves the file.
    bool setLine(int clause, const ClauseGlosses& glosses);

    void clauseInserted(int clause);
    // Returns the removed clause's line, for an undo to bring back.
    QString clauseRemoved(int clause);
    void clauseRestored(int clause, const QString& line);

    // A message for the user: a file that could not be read or written.
    std::function<void(const QString&)> report;

private:
    void save();

    ClauseSidecar file;
    SidecarLines lines;
    QString lang;
    bool found = false; // the file is there, so it is kept in step
};
