#pragma once

#include "storage/FileStore.h"
#include "storage/GuardedFile.h"

#include <QString>
#include <QStringList>

#include <functional>

// A file of one line per clause beside a language's clause file, in the
// clause file's order: <Language><suffix>, UTF-8 without a byte-order mark,
// each line ended by LF, an empty line where the clause has nothing. The
// expected parses, the marks and the glosses are kept this way.
class ClauseSidecar {
public:
    // `suffix` ends the file name ("Expected.txt"); `what` names the content
    // in messages ("expected parses").
    ClauseSidecar(FileStore& store, const QString& suffix, const QString& what);

    QString fileName(const QString& lang) const { return lang + suffix; }

    struct Read {
        QStringList lines;
        bool found = false; // the file is there (read in full or not)
        bool complete = true; // false when only part of it could be read
    };
    // The lines of `lang`'s file. A missing file means nothing is set and is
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

    const QString suffix;
    const QString what;
    GuardedFiles files;
};

// A sidecar's lines kept in step with the clauses as they are added, removed
// and brought back. The list may be shorter than the clauses (a file written
// before the last clauses were added): a missing line is an empty one, and
// the list grows only as far as a line that is set.
class SidecarLines {
public:
    SidecarLines() = default;
    explicit SidecarLines(const QStringList& lines)
        : list(lines)
    {
    }

    const QStringList& lines() const { return list; }
    QString at(int row) const { return list.value(row); }
    void set(int row, const QString& line);
    void clear() { list.clear(); }
    // Pads with empty lines up to `rows`.
    void padTo(int rows);

    // An empty line for a clause added at `row`.
    void insert(int row);
    // The line of the clause removed at `row`.
    QString remove(int row);
    // A removed clause's line put back at `row`.
    void restore(int row, const QString& line);
    // `removed` clauses from `row` on gave way to `inserted` new ones.
    void replaceRange(int row, int removed, int inserted);

private:
    QStringList list;
};
