#pragma once

#include "storage/FileStore.h"
#include "storage/GuardedFile.h"

#include <QString>
#include <QStringList>

#include <functional>

// The expected parses of a language, in <Language>Expected.txt beside its
// other files: UTF-8 without a byte-order mark, one line per clause in the
// clause file's order, each ended by LF; the expected bracketed parse, or an
// empty line where none is set.
class ExpectedParses {
public:
    explicit ExpectedParses(FileStore& store = FileStore::disk());

    static QString fileName(const QString& lang) { return lang + "Expected.txt"; }

    struct Read {
        QStringList lines;
        bool found = false; // the file is there (read in full or not)
        bool complete = true; // false when only part of it could be read
    };
    // The lines of `lang`'s file. A missing file means no expectations and is
    // not created. A file read only in part gives the lines before the fault
    // and is kept aside at the next write.
    Read read(const QString& lang);
    // Replaces the whole file atomically.
    bool write(const QString& lang, const QStringList& lines);

    static QByteArray bytesOf(const QStringList& lines);

    // Called with a message for the user when a file could not be read in
    // full, was kept aside, or could not be written.
    std::function<void(const QString&)> report;

private:
    void tell(const QString& message) const;

    GuardedFiles files;
};
