/*
 * Writes files on a worker thread, in the order they were queued, with at most one waiting job per
 * path. save() adds to waiting, run() takes from the front and writes with the mutex released, and
 * a failure goes into reports for deliver() to hand out. Jobs that met a full disk move to
 * unsavedJobs and go back in line with the next save, on retryUnsaved() or at destruction. The
 * mutex guards all of these lists and flags.
 */
#include "storage/SaveQueue.h"

#include <QMetaObject>

#include <algorithm>
#include <utility>

SaveQueue::SaveQueue(FileStore& store)
    : files(store)
    , ownerThread(std::this_thread::get_id())
{
    // Started in the body, when the members run() uses have been built.
    worker = std::thread([this] { run(); });
}

SaveQueue::~SaveQueue()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        // A last try: space may have been freed since.
        requeueUnsaved();
        // run() ends only when the line is empty, so jobs still queued are tried before join()
        // returns.
        stopping = true;
    }
    wake.notify_one();
    worker.join();
}

void SaveQueue::save(const QString& path, const QByteArray& bytes, const void* owner, Failed failed)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        // The newer text replaces the one kept after a full disk.
        unsavedJobs.erase(std::remove_if(unsavedJobs.begin(), unsavedJobs.end(),
                              [&](const Job& job) { return job.path == path; }),
            unsavedJobs.end());
        requeueUnsaved();
        const auto same = std::find_if(
            waiting.begin(), waiting.end(), [&](const Job& job) { return job.path == path; });
        if (same != waiting.end()) {
            // The older text would be overwritten at once; only the newest
            // is written, in the older one's place in the line.
            same->bytes = bytes;
            same->owner = owner;
            same->failed = std::move(failed);
            // No wake is needed: the job already in line was announced when it was queued.
            return;
        }
        waiting.push_back(Job { path, bytes, owner, std::move(failed) });
    }
    wake.notify_one();
}

void SaveQueue::run()
{
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || !waiting.empty(); });
        // An empty line here means stopping is set; otherwise the wait would go on.
        if (waiting.empty())
            return;
        running = std::move(waiting.front());
        waiting.pop_front();
        // Set under the same lock as the pop, so flush() never finds the job neither waiting nor
        // busy.
        busy = true;
        const QString path = running.path;
        // The write uses local copies, while running stays in place for isWaiting() and forget()
        // to look at.
        const QByteArray bytes = std::exchange(running.bytes, QByteArray());
        lock.unlock();

        QString error;
        const bool written = files.write(path, bytes, &error);

        lock.lock();
        busy = false;
        if (!written && FileStore::isNoSpace(error)) {
            // Kept unless a newer save of the file came meanwhile.
            const bool newer = std::any_of(
                waiting.begin(), waiting.end(), [&](const Job& job) { return job.path == path; });
            // It goes to unsavedJobs, not back to waiting, or a full disk would keep this loop
            // spinning. The callback is copied because the report below moves it away, and a
            // failed retry has to report again.
            if (!newer)
                unsavedJobs.push_back(Job { path, bytes, running.owner, running.failed });
        }
        // forget() may have taken the report away while the file was written.
        bool post = false;
        if (!written && running.failed) {
            reports.push_back(Report { running.owner, std::move(running.failed), error });
            // One posted call delivers every report gathered until it runs, so a second is not
            // posted meanwhile.
            post = !deliveryPosted;
            deliveryPosted = true;
        }
        running = Job();
        if (waiting.empty())
            settled.notify_all();
        if (post) {
            lock.unlock();
            QMetaObject::invokeMethod(
                &receiver, [this] { deliver(); }, Qt::QueuedConnection);
            lock.lock();
        }
    }
}

void SaveQueue::flush()
{
    {
        std::unique_lock<std::mutex> lock(mutex);
        settled.wait(lock, [this] { return waiting.empty() && !busy; });
    }
    // Callbacks run on the owner's thread; a flush from another thread leaves them to the posted
    // call.
    if (std::this_thread::get_id() == ownerThread)
        deliver();
}

void SaveQueue::deliver()
{
    std::vector<Report> now;
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Taken out under the lock but called without it: a callback may come back here, as
        // GuardedFiles does for unsavedPaths(), and would block on the mutex.
        now.swap(reports);
        deliveryPosted = false;
    }
    for (Report& report : now)
        report.failed(report.error);
}

// The caller must hold the mutex. A path with a newer job in line drops its kept text.
void SaveQueue::requeueUnsaved()
{
    for (Job& job : unsavedJobs) {
        const bool newer = std::any_of(
            waiting.begin(), waiting.end(), [&](const Job& w) { return w.path == job.path; });
        if (!newer)
            waiting.push_back(std::move(job));
    }
    if (!unsavedJobs.empty())
        wake.notify_one();
    unsavedJobs.clear();
}

void SaveQueue::retryUnsaved()
{
    std::lock_guard<std::mutex> lock(mutex);
    // This only queues the jobs; to know how they went, call flush() next.
    requeueUnsaved();
}

bool SaveQueue::unsaved(const QString& path, QByteArray* bytes)
{
    // When nothing is kept for the path, bytes is left untouched.
    std::lock_guard<std::mutex> lock(mutex);
    for (const Job& job : unsavedJobs) {
        if (job.path == path) {
            *bytes = job.bytes;
            return true;
        }
    }
    return false;
}

QStringList SaveQueue::unsavedPaths()
{
    std::lock_guard<std::mutex> lock(mutex);
    QStringList paths;
    for (const Job& job : unsavedJobs)
        paths << job.path;
    return paths;
}

bool SaveQueue::isWaiting(const QString& path)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (busy && running.path == path)
        return true;
    return std::any_of(
        waiting.begin(), waiting.end(), [&](const Job& job) { return job.path == path; });
}

void SaveQueue::forget(const void* owner)
{
    // Takes the owner's callback out of every stage a job can be in; the writes themselves still
    // happen.
    std::lock_guard<std::mutex> lock(mutex);
    for (Job& job : waiting) {
        if (job.owner == owner)
            job.failed = nullptr;
    }
    if (busy && running.owner == owner)
        running.failed = nullptr;
    for (Job& job : unsavedJobs) {
        if (job.owner == owner)
            job.failed = nullptr;
    }
    reports.erase(std::remove_if(reports.begin(), reports.end(),
                      [&](const Report& r) { return r.owner == owner; }),
        reports.end());
}
