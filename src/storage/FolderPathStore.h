#pragma once

#include "storage/FileStore.h"

#include <QString>

// The files of a named folder under the names they have in it, as if it were
// the working directory: a command given --dir reads and writes that folder
// without moving the process there. Every message names a file as the
// readers know it, so it reads the same either way.
class FolderPathStore : public FileStore {
public:
    // An empty `folder` is the working directory: names pass through as they are.
    FolderPathStore(FileStore& inner, const QString& folder);

    ReadResult read(const QString& path) override;
    bool write(const QString& path, const QByteArray& bytes, QString* error) override;
    bool writeAfterOpen(const QString& path, const QByteArray& bytes, QString* error,
        const std::function<void()>& opened) override;
    bool rename(const QString& from, const QString& to, QString* error) override;
    bool exists(const QString& path) override { return inner.exists(placed(path)); }
    bool writable() const override { return inner.writable(); }

    // Where `name` is, for what works on paths rather than through a store.
    QString placed(const QString& name) const;

private:
    void named(QString* error, const QString& name) const;

    FileStore& inner;
    const QString folder;
};
