/*
 * Keeps a map from path to bytes in place of the disk, and fails for the paths a test has put into
 * its sets. A test fills the public fields, hands the store to the code under test, then compares
 * `files` and `touched`. A call that fails leaves `files` as it was.
 */
#pragma once

#include "storage/FileStore.h"

#include <QMap>
#include <QSet>
#include <QStringList>

// Files in memory, with faults on demand.
class FakeFileStore : public FileStore {
public:
    QMap<QString, QByteArray> files;
    QSet<QString> unreadable; // reading fails though the file is there
    QSet<QString> failOpen; // the target cannot be opened for writing
    QSet<QString> failWrite; // the disk fills up after opening
    QStringList touched; // every path asked for, in order

    ReadResult read(const QString& path) override
    {
        touched << path;
        ReadResult result;
        // Missing wins over unreadable: a path listed only in `unreadable` is reported as Missing.
        if (!files.contains(path)) {
            result.status = ReadResult::Missing;
        } else if (unreadable.contains(path)) {
            result.status = ReadResult::Failed;
            result.error = path + " (Permission denied)";
        } else {
            result.bytes = files.value(path);
        }
        return result;
    }

    bool write(const QString& path, const QByteArray& bytes, QString* error) override
    {
        touched << path;
        if (failWrite.contains(path) || failOpen.contains(path)) {
            *error = path + " (No space left on device)";
            return false;
        }
        files[path] = bytes;
        return true;
    }

    bool writeAfterOpen(const QString& path, const QByteArray& bytes, QString* error,
        const std::function<void()>& opened) override
    {
        // Fails before `opened` is called. Other paths, those in `failWrite` included, go through
        // the base class.
        if (failOpen.contains(path)) {
            touched << path;
            *error = path + " (Permission denied)";
            return false;
        }
        return FileStore::writeAfterOpen(path, bytes, error, opened);
    }

    bool rename(const QString& from, const QString& to, QString* error) override
    {
        touched << from << to;
        // An existing target is refused, never overwritten.
        if (!files.contains(from) || files.contains(to)) {
            *error = from + " (cannot rename)";
            return false;
        }
        files[to] = files.take(from);
        // The mark does not follow the file, so its bytes can be read under the new name.
        unreadable.remove(from);
        return true;
    }

    bool exists(const QString& path) override
    {
        touched << path;
        return files.contains(path);
    }
};
