#pragma once

#include "storage/FileStore.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// The one ordered writer: durable rewrites leave the typing path and go to
// disk on a thread of their own, first in first out. Saves of one file are
// written in the order made and never two at once; a save still waiting
// takes the newer text of a later save of the same file, so a burst of
// keystrokes costs one write. Failures come back to the thread that made the
// queue, through its event loop or the next flush().
//
// A save that failed for want of space is kept and tried again with the next
// save asked for, before a file is read back and when the queue goes: one
// freed megabyte later, what was typed while the disk was full reaches it.
//
// Paths are resolved against the working directory when they are written.
class SaveQueue {
public:
    using Failed = std::function<void(const QString& error)>;

    explicit SaveQueue(FileStore& store);
    // Writes every save still waiting, then stops the thread. Failures not
    // reported by then are dropped: whoever would show them may be gone.
    virtual ~SaveQueue();
    SaveQueue(const SaveQueue&) = delete;
    SaveQueue& operator=(const SaveQueue&) = delete;

    // Queues `bytes` as the whole new content of `path`. `failed` is called
    // with the store's error if the write fails; `owner` names who asked, so
    // that forget() can drop its reports.
    virtual void save(
        const QString& path, const QByteArray& bytes, const void* owner, Failed failed);

    // Returns once every save made so far is on disk or has failed. On the
    // thread that made the queue, the failures are reported before it returns.
    void flush();

    // Drops the failure reports of `owner`, waiting or not yet delivered; its
    // saves are still written.
    void forget(const void* owner);

    // Whether a save of `path` is waiting or being written; a save kept
    // after a full disk is neither.
    bool isWaiting(const QString& path);

    // Queues the saves kept after a full disk again.
    void retryUnsaved();
    // The text of the save of `path` kept after a full disk, if there is one.
    bool unsaved(const QString& path, QByteArray* bytes);
    // The files of the saves kept after a full disk, in the order they failed.
    QStringList unsavedPaths();

    FileStore& store() const { return files; }

private:
    struct Job {
        QString path;
        QByteArray bytes;
        const void* owner;
        Failed failed;
    };
    struct Report {
        const void* owner;
        Failed failed;
        QString error;
    };

    void run();
    void deliver();
    // With the mutex held.
    void requeueUnsaved();

    FileStore& files;
    const std::thread::id ownerThread;
    // Receives the queued calls that deliver reports on the owner's thread.
    QObject receiver;

    std::mutex mutex;
    std::condition_variable wake; // the worker: work arrived or stop
    std::condition_variable settled; // flush(): nothing waiting or running
    std::deque<Job> waiting;
    Job running;
    bool busy = false;
    bool stopping = false;
    std::vector<Report> reports;
    std::vector<Job> unsavedJobs; // failed for want of space, at most one per path
    bool deliveryPosted = false;

    std::thread worker;
};
