#pragma once

#include "storage/FileStore.h"

// Another store for reading only: every write and rename is refused, so a
// reader that would create a missing file or keep a broken one aside leaves
// the folder as it found it.
class ReadOnlyFileStore : public FileStore {
public:
    explicit ReadOnlyFileStore(FileStore& inner = FileStore::disk())
        : inner(inner)
    {
    }

    ReadResult read(const QString& path) override { return inner.read(path); }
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
    bool exists(const QString& path) override { return inner.exists(path); }
    bool writable() const override { return false; }

private:
    static bool refuse(const QString& path, QString* error)
    {
        if (error)
            *error = path + QStringLiteral(" (read only)");
        return false;
    }

    FileStore& inner;
};
