#pragma once

#include "storage/FileStore.h"

#include <QHash>
#include <QString>

#include <functional>

class SaveQueue;

// What the settings, the rule files and the clause files share about their
// files: reads wait for the saves queued before them; a file that could be
// read only in part is kept aside (name + ".unreadable", ".unreadable.1", ...)
// before the first save over it; every save is atomic; failures are traced
// and reported to the user.
class GuardedFiles {
public:
    // `what` names the content in messages ("The rules could not be saved");
    // `traceLead` starts the trace line of a failed save, none when empty.
    // `report` is the owner's channel to the user; it may be empty.
    GuardedFiles(FileStore& store, const QString& what, const QString& traceLead,
        const std::function<void(const QString&)>& report);
    ~GuardedFiles();
    GuardedFiles(const GuardedFiles&) = delete;
    GuardedFiles& operator=(const GuardedFiles&) = delete;

    // With a writer, saves go to its thread; without, they are written at
    // once. The writer must outlive this object.
    void setWriter(SaveQueue* writer);

    // The file as the store has it once every save queued so far is written.
    FileStore::ReadResult read(const QString& path);
    // Whether the file is there once every save queued so far is written.
    bool exists(const QString& path) const;

    void markUnread(const QString& path, const QString& reason);
    void markRead(const QString& path);

    // Keeps an unreadable original aside, then writes `bytes` as the whole
    // file. False when the save was refused or, written at once, failed; a
    // queued save's failure is reported when the writer has tried it.
    // `handedOver` runs once the file is open for writing, or once the save
    // is queued: the point from which the new text is on its way.
    bool save(
        const QString& path, const QByteArray& bytes, const std::function<void()>& handedOver = {});

    // Returns once every queued save is written and its failure reported.
    void finishSaves() const;

private:
    bool keepAside(const QString& path, QString* message);
    void failed(const QString& path, const QString& error);
    void tell(const QString& message) const;

    FileStore& store;
    SaveQueue* writer = nullptr;
    const QString what;
    const QString traceLead;
    const std::function<void(const QString&)>& report;
    QHash<QString, QString> unread; // path -> why it could not be read
};
