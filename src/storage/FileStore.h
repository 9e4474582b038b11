#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Every stored file is read and written through this seam, so tests can put
// a full disk, an unreadable file or a folder in the way.
class FileStore {
public:
    virtual ~FileStore() = default;

    struct ReadResult {
        enum Status { Ok, Missing, Failed } status = Ok;
        QByteArray bytes;
        QString error;
    };

    virtual ReadResult read(const QString& path) = 0;
    // Replaces the file atomically: a failed or interrupted write leaves the
    // old file whole.
    virtual bool write(const QString& path, const QByteArray& bytes, QString* error) = 0;
    // Never replaces an existing file at `to`.
    virtual bool rename(const QString& from, const QString& to, QString* error) = 0;
    virtual bool exists(const QString& path) = 0;
    // False for a store that refuses every write: its owners then stay
    // quiet about saves that were never meant to happen.
    virtual bool writable() const { return true; }

    // As write(), but calls `opened` once the file could be opened for
    // writing, before its content goes out; lets callers trace the two steps.
    virtual bool writeAfterOpen(const QString& path, const QByteArray& bytes, QString* error,
        const std::function<void()>& opened);

    // The real file system, relative to the working directory.
    static FileStore& disk();

    // The reason a write failed for want of space (a full disk or quota), in
    // the same words whatever the system's language, so that the one fault
    // the user can mend by freeing space is told apart from the others.
    static QString noSpaceReason() { return QStringLiteral("No space left on device"); }
    static bool isNoSpace(const QString& error)
    {
        return error.endsWith(QLatin1String(" (") + noSpaceReason() + QLatin1Char(')'));
    }
};

// The real file system; rewrites go through QSaveFile, and the file replaced
// keeps its mode and, where the system allows, its owner.
class DiskFileStore : public FileStore {
public:
    ReadResult read(const QString& path) override;
    bool write(const QString& path, const QByteArray& bytes, QString* error) override;
    bool rename(const QString& from, const QString& to, QString* error) override;
    bool exists(const QString& path) override;
    bool writeAfterOpen(const QString& path, const QByteArray& bytes, QString* error,
        const std::function<void()>& opened) override;
};
