#pragma once

#include "storage/FileStore.h"

#include <QString>

// The program reads and writes only its working folder. A file there may
// still lead elsewhere, as a link to a file in another folder, or be one its
// owner made read-only: either is read as usual but never written.

enum class WriteRefusal { None, LinkOutOfFolder, ReadOnly };

// Why `path` must not be written. A link whose target stays in the link's
// own folder, or below it, may be written.
WriteRefusal writeRefusal(const QString& path);
// The reason in English, for errors and the trace.
QString refusalReason(WriteRefusal refusal);

// The store of a working folder: every write goes through writeRefusal()
// first, and a refused one fails with that reason.
class FolderBoundStore : public FileStore {
public:
    explicit FolderBoundStore(FileStore& inner)
        : inner(inner)
    {
    }

    ReadResult read(const QString& path) override { return inner.read(path); }
    bool write(const QString& path, const QByteArray& bytes, QString* error) override;
    bool writeAfterOpen(const QString& path, const QByteArray& bytes, QString* error,
        const std::function<void()>& opened) override;
    // Moving a link or a read-only file aside changes neither its target nor
    // its content.
    bool rename(const QString& from, const QString& to, QString* error) override
    {
        return inner.rename(from, to, error);
    }
    bool exists(const QString& path) override { return inner.exists(path); }
    bool writable() const override { return inner.writable(); }

private:
    bool refused(const QString& path, QString* error) const;

    FileStore& inner;
};
