/*
 * Hands file operations on to FileStore::disk(), except reads and writes of paths listed in its
 * two sets, which fail with a system-like message. The sets are looked up on every call, so a test
 * can add or clear a fault midway. Paths match by exact spelling.
 */
#pragma once

#include "storage/FileStore.h"

#include <QSet>
#include <QString>

// The real disk, with faults put in the way of chosen files.
class FaultStore : public FileStore {
public:
    QSet<QString> unreadable; // reading fails part way
    QSet<QString> diskFull; // the disk fills up while the file is written

    ReadResult read(const QString& path) override
    {
        ReadResult result = FileStore::disk().read(path);
        // A read that already failed keeps its own status and error.
        if (unreadable.contains(path) && result.status == ReadResult::Ok) {
            result.status = ReadResult::Failed;
            result.bytes.clear();
            result.error = path + " (Input/output error)";
        }
        return result;
    }
    bool write(const QString& path, const QByteArray& bytes, QString* error) override
    {
        return writeAfterOpen(path, bytes, error, {});
    }
    bool writeAfterOpen(const QString& path, const QByteArray& bytes, QString* error,
        const std::function<void()>& opened) override
    {
        if (diskFull.contains(path)) {
            // The callback still runs, as the fault comes after opening; calling an empty
            // std::function would throw.
            if (opened)
                opened();
            *error = path + " (No space left on device)";
            return false;
        }
        return FileStore::disk().writeAfterOpen(path, bytes, error, opened);
    }
    bool rename(const QString& from, const QString& to, QString* error) override
    {
        return FileStore::disk().rename(from, to, error);
    }
    bool exists(const QString& path) override { return FileStore::disk().exists(path); }
};
