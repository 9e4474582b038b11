#pragma once

#include "storage/FileStore.h"

// The real disk for reading only: every write and rename is refused, so a
// reader that would create a missing file or keep a broken one aside leaves
// the working directory as it found it.
class ReadOnlyFileStore : public FileStore {
public:
    ReadResult read(const QString& path) override { return FileStore::disk().read(path); }
    bool write(const QString& path, const QByteArray&, QString* error) override
    {
        return refuse(path, error);
    }
    bool writeAfterOpen(const QString& path, const QByteArray&, QString* error,
        const std::function<void()>&) override
    {
        return refuse(path, error);
    }
    bool rename(const QString& from, const QString&, QString* error) override
    {
        return refuse(from, error);
    }
    bool exists(const QString& path) override { return FileStore::disk().exists(path); }

private:
    static bool refuse(const QString& path, QString* error)
    {
        if (error)
            *error = path + QStringLiteral(" (read only)");
        return false;
    }
};
