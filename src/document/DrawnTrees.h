#pragma once

#include "storage/LanguageSidecar.h"

// Which tree each clause of a language draws, in <Language>Drawn.txt: one
// line per clause in the clause file's order, "expected" where the clause's
// expected parse is drawn, empty where the rules' parse is. A file of its
// own, so the expected parses' file stays as `check` and `import` read and
// write it. Written only once a clause draws its expected tree, or when it
// was there already; a line of another content is kept as it is and draws
// the rules' parse.
class DrawnTrees : public LanguageSidecar {
public:
    explicit DrawnTrees(FileStore& store)
        : LanguageSidecar(store, suffix(), QStringLiteral("drawn trees"))
    {
    }

    static QString suffix() { return QStringLiteral("Drawn.txt"); }
    static QString fileName(const QString& lang) { return lang + suffix(); }

    bool drawsExpected(int clause) const { return lineText(clause) == expectedWord(); }
    bool setDrawsExpected(int clause, bool expected)
    {
        return setLineText(clause, expected ? expectedWord() : QString());
    }

private:
    static QString expectedWord() { return QStringLiteral("expected"); }
};
