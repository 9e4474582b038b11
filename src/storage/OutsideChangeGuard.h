#pragma once

#include "storage/FileStore.h"

#include <QHash>
#include <QString>

#include <functional>
#include <mutex>
#include <optional>

// Remembers what this program last read or wrote of each file, so that a
// change made by another program (an editor, a sync tool, a checkout) is
// noticed and never written over: a write to a file that is no longer as it
// was left is refused. A file removed outside may be written again.
// Used from the writer's thread and the GUI thread alike.
class OutsideChangeGuard : public FileStore {
public:
    explicit OutsideChangeGuard(FileStore& inner);

    ReadResult read(const QString& path) override;
    bool write(const QString& path, const QByteArray& bytes, QString* error) override;
    bool writeAfterOpen(const QString& path, const QByteArray& bytes, QString* error,
        const std::function<void()>& opened) override;
    bool rename(const QString& from, const QString& to, QString* error) override;
    bool exists(const QString& path) override { return inner.exists(path); }
    bool writable() const override { return inner.writable(); }

    enum class Outside { Same, Changed, Removed };
    // The file as it is now beside what was last read or written here; a
    // file never seen here is the same.
    Outside compare(const QString& path);

    // Paths never guarded (the program's own settings file).
    QString unguarded;
    // Called with the path of a write refused because of an outside change,
    // on the thread that tried it.
    std::function<void(const QString& path)> refused;

private:
    // The content's fingerprint; nothing for a file known to be missing.
    using Seen = std::optional<QByteArray>;
    static Seen fingerprint(const ReadResult& file);
    bool changedSinceSeen(const QString& path, QString* error);
    void remember(const QString& path, const Seen& seen);

    FileStore& inner;
    std::mutex mutex;
    QHash<QString, Seen> seen;
};
