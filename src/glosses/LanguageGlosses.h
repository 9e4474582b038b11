#pragma once

#include "glosses/Glosses.h"
#include "storage/LanguageSidecar.h"

// The glosses and translations of one language, in <Language>Glosses.txt:
// one line per clause in the clause file's order, kept in step as clauses
// are added, removed and brought back. The file is written only once some
// clause has glosses or a translation, or when it was there already.
class LanguageGlosses : public LanguageSidecar {
public:
    explicit LanguageGlosses(FileStore& store)
        : LanguageSidecar(store, suffix(), QStringLiteral("glosses"))
    {
    }

    static QString suffix() { return QStringLiteral("Glosses.txt"); }
    static QString fileName(const QString& lang) { return lang + suffix(); }

    ClauseGlosses line(int clause) const { return glossesFromLine(lineText(clause)); }
    // Replaces a clause's glosses and translation and saves the file.
    bool setLine(int clause, const ClauseGlosses& glosses)
    {
        return setLineText(clause, glossesLine(glosses));
    }
};
