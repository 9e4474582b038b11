#pragma once

#include "storage/ClauseSidecar.h"

// The expected parses of a language, in <Language>Expected.txt beside its
// other files: per clause the expected bracketed parse, or an empty line
// where none is set.
class ExpectedParses : public ClauseSidecar {
public:
    explicit ExpectedParses(FileStore& store = FileStore::disk())
        : ClauseSidecar(store, suffix(), QStringLiteral("expected parses"))
    {
    }

    static QString suffix() { return QStringLiteral("Expected.txt"); }
    static QString fileName(const QString& lang) { return lang + suffix(); }
};
