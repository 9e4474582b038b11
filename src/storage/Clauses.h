#pragma once

#include "storage/FileStore.h"
#include "storage/GuardedFile.h"

#include <QString>
#include <QStringList>

#include <functional>

// The clause store: the current language's bracketed clauses, and the UTF-8
// clause files they are read from and written to.
class Clauses {
public:
    explicit Clauses(FileStore& store = FileStore::disk());

    QStringList clauses;

    // The clauses of `lang`'s file; leaves `clauses` alone. Creates a file
    // without clauses when there is none.
    QStringList readClauses(const QString& lang);
    // Writes `clauses` as the whole clause file of `lang`.
    bool writeClauses(const QString& lang);

    static QString fileName(const QString& lang) { return lang + "Clauses.txt"; }
    // False also for a name that cannot be a file name here.
    bool fileExists(const QString& lang) const;

    // Saves go through `writer` from now on; null writes them at once.
    void setWriter(SaveQueue* writer) { files.setWriter(writer); }

    // Called with a message for the user when a file could not be read in
    // full, was kept aside, or could not be written.
    std::function<void(const QString&)> report;

private:
    void tell(const QString& message) const;

    GuardedFiles files;
};
