#pragma once

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <functional>
#include <mutex>

// Keeps the logs out of the last space on the disk, which the files typed
// into the window need for their next save (a save needs room for a whole
// new copy before the old one goes). Below the reserve the logs are not
// written; one line in the log, and one call of the stop notice in a run,
// say so. Once there is room again they go on.
class LogSpace {
public:
    using FreeBytes = std::function<qint64()>;

    static constexpr qint64 defaultReserve = 4LL * 1024 * 1024;

    // `freeBytes` tells how much the logs' disk has free; -1 when unknown,
    // which never stops them.
    LogSpace(qint64 reserve, FreeBytes freeBytes);
    ~LogSpace();
    LogSpace(const LogSpace&) = delete;
    LogSpace& operator=(const LogSpace&) = delete;

    // Writes `bytes` to `stream` and flushes it, unless the disk is below the
    // reserve. Safe from any thread.
    void write(std::FILE* stream, const QByteArray& bytes);

    // The trace and Qt's messages go through write() from now on, to standard
    // output and standard error; until this object goes.
    void install();

    // Called once, the first time the logs stop (at once if they have
    // already), on the thread that wrote.
    void onStop(std::function<void()> notice);
    // What the window says when they stop, in the user's language.
    static QString stoppedMessage();

    // The space free to this user in the working directory's file system.
    static qint64 freeBytesHere();

private:
    bool allowed(qint64 size, std::FILE* stream);

    const qint64 reserve;
    const FreeBytes freeBytes;
    std::mutex mutex;
    qint64 lastFree = -1; // at the last look; -1 before it
    qint64 writtenSince = 0; // since that look
    qint64 lookedAt = 0; // milliseconds since the epoch
    bool stopped = false;
    bool told = false;
    std::function<void()> notice;
    bool installed = false;
};
