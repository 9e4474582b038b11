#pragma once

#include <QHash>
#include <QString>

class FileStore;

// A file that could be read only in part must not be written over before the
// user knows: the first save after such a reading moves the original aside to
// name + ".unreadable" (".unreadable.1", ... when taken) and says so.
class UnreadableFiles {
public:
    explicit UnreadableFiles(FileStore& store);

    void markUnread(const QString& path, const QString& reason);
    void markRead(const QString& path);
    bool isMarked(const QString& path) const { return pending.contains(path); }

    // Call before writing `path`. Returns false when the original could not
    // be moved aside; then the file must not be written. `message` is set for
    // the user whenever something was moved or failed to move.
    bool keepAside(const QString& path, QString* message);

private:
    FileStore& store;
    QHash<QString, QString> pending; // path -> why it could not be read
};
