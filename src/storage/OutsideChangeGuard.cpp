/*
 * Keeps a hash of each file as last read or written through this store and compares it with the
 * disk before a write. A write goes to the inner store only if the file is unguarded or compare()
 * does not find it changed; a successful one becomes the new remembered state. The mutex covers
 * the table of hashes, not the file access.
 */
#include "storage/OutsideChangeGuard.h"

#include <QCryptographicHash>

OutsideChangeGuard::OutsideChangeGuard(FileStore& inner)
    : inner(inner)
{
}

OutsideChangeGuard::Seen OutsideChangeGuard::fingerprint(const ReadResult& file)
{
    // Missing has to differ from empty: an empty file still gets a hash.
    if (file.status == ReadResult::Missing)
        return std::nullopt;
    return QCryptographicHash::hash(file.bytes, QCryptographicHash::Sha1);
}

void OutsideChangeGuard::remember(const QString& path, const Seen& fingerprint)
{
    std::lock_guard<std::mutex> lock(mutex);
    seen.insert(path, fingerprint);
}

FileStore::ReadResult OutsideChangeGuard::read(const QString& path)
{
    ReadResult file = inner.read(path);
    if (file.status == ReadResult::Failed) {
        // Only part of it is known: whatever is there may be written over,
        // once the readers have kept the original aside.
        std::lock_guard<std::mutex> lock(mutex);
        seen.remove(path);
    } else {
        remember(path, fingerprint(file));
    }
    return file;
}

OutsideChangeGuard::Outside OutsideChangeGuard::compare(const QString& path)
{
    Seen last;
    {
        // The entry is copied out so that the lock is free again before the disk is read.
        std::lock_guard<std::mutex> lock(mutex);
        const auto found = seen.constFind(path);
        if (found == seen.constEnd())
            return Outside::Same;
        last = found.value();
    }
    const ReadResult now = inner.read(path);
    // Without the full content there is nothing to compare, so the write is not held back.
    if (now.status == ReadResult::Failed)
        return Outside::Same;
    if (now.status == ReadResult::Missing)
        return last ? Outside::Removed : Outside::Same;
    // A file remembered as missing that has since appeared has no hash to match, so it counts as
    // Changed.
    return fingerprint(now) == last ? Outside::Same : Outside::Changed;
}

bool OutsideChangeGuard::changedSinceSeen(const QString& path, QString* error)
{
    if (path == unguarded || compare(path) != Outside::Changed)
        return false;
    if (error)
        *error = path + " (changed outside Quorvane since it was read; not written over)";
    if (refused)
        refused(path);
    return true;
}

bool OutsideChangeGuard::write(const QString& path, const QByteArray& bytes, QString* error)
{
    return writeAfterOpen(path, bytes, error, {});
}

bool OutsideChangeGuard::writeAfterOpen(const QString& path, const QByteArray& bytes,
    QString* error, const std::function<void()>& opened)
{
    if (changedSinceSeen(path, error))
        return false;
    const bool written = opened ? inner.writeAfterOpen(path, bytes, error, opened)
                                : inner.write(path, bytes, error);
    // After a failed write the old hash stays, and the next attempt is still compared with what
    // was last seen.
    if (written)
        remember(path, QCryptographicHash::hash(bytes, QCryptographicHash::Sha1));
    return written;
}

bool OutsideChangeGuard::rename(const QString& from, const QString& to, QString* error)
{
    // Only a file that could not be read is moved, to keep it aside.
    const bool renamed = inner.rename(from, to, error);
    // The old name is now known to be free, so a file that turns up there before the next write is
    // noticed.
    if (renamed)
        remember(from, std::nullopt);
    return renamed;
}
