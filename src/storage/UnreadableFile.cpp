/*
 * Remembers for each path why its reading fell short, and has a save move that file aside first;
 * the entry goes once the move succeeds or the file is gone, but outlasts a failed move, so the
 * next save tries again.
 */
#include "storage/UnreadableFile.h"

#include "storage/FileStore.h"

UnreadableFiles::UnreadableFiles(FileStore& store)
    : store(store)
{
}

void UnreadableFiles::markUnread(const QString& path, const QString& reason)
{
    pending.insert(path, reason);
}

void UnreadableFiles::markRead(const QString& path)
{
    pending.remove(path);
}

bool UnreadableFiles::keepAside(const QString& path, QString* message)
{
    const auto found = pending.constFind(path);
    if (found == pending.constEnd())
        return true;
    // Copied because the message still needs it after the entry is removed.
    const QString reason = found.value();
    if (!store.exists(path)) {
        pending.remove(path);
        return true;
    }
    QString aside = path + ".unreadable";
    for (int n = 1; store.exists(aside); ++n) {
        // Reached with n at 1000 only when .unreadable and .unreadable.1 to .unreadable.999 are
        // all taken.
        if (n > 999) {
            *message = path + " could not be read in full (" + reason
                + ") and there is no free name to keep it under; it was not saved over.";
            return false;
        }
        aside = path + ".unreadable." + QString::number(n);
    }
    QString error;
    if (!store.rename(path, aside, &error)) {
        *message = path + " could not be read in full (" + reason
            + ") and could not be kept aside: " + error + ". It was not saved over.";
        return false;
    }
    pending.remove(path);
    *message = path + " could not be read in full (" + reason + "); the original was kept as "
        + aside + ".";
    return true;
}
