#include "app/platform/LogSpace.h"

#include "grammar/Trace.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QStorageInfo>

#ifdef Q_OS_UNIX
#include <sys/statvfs.h>
#endif

namespace {

LogSpace* current = nullptr;

void messageToStderr(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QByteArray line
        = (qFormatLogMessage(type, context, message) + QLatin1Char('\n')).toLocal8Bit();
    if (current)
        current->write(stderr, line);
    else
        std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
}

// Another look at the disk after this long, whatever was written: other
// programs fill it too.
const qint64 lookEveryMs = 1000;
const qint64 noteRoom = 64 * 1024;

} // namespace

LogSpace::LogSpace(qint64 reserve, FreeBytes freeBytes)
    : reserve(reserve)
    , freeBytes(std::move(freeBytes))
{
}

LogSpace::~LogSpace()
{
    if (installed) {
        trace::setSink({});
        qInstallMessageHandler(nullptr);
        current = nullptr;
    }
}

void LogSpace::install()
{
    installed = true;
    current = this;
    trace::setSink([this](const QString& text) { write(stdout, trace::utf8(text)); });
    qInstallMessageHandler(messageToStderr);
}

qint64 LogSpace::freeBytesHere()
{
#ifdef Q_OS_UNIX
    struct statvfs disk;
    if (::statvfs(".", &disk) != 0)
        return -1;
    return qint64(disk.f_bavail) * qint64(disk.f_frsize);
#else
    return QStorageInfo(QDir::currentPath()).bytesAvailable();
#endif
}

bool LogSpace::allowed(qint64 size, std::FILE* stream)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Looking costs a call to the system: with plenty of room, only after
    // half of what was left above the reserve could have been written.
    // Stopped, once a second is enough to find the room again.
    const bool look = lookedAt == 0 || now - lookedAt >= lookEveryMs
        || (!stopped && lastFree >= 0 && writtenSince + size >= (lastFree - reserve) / 2);
    if (look) {
        lastFree = freeBytes ? freeBytes() : -1;
        writtenSince = 0;
        lookedAt = now;
        if (lastFree < 0) {
            stopped = false;
        } else if (!stopped && lastFree - size < reserve) {
            stopped = true;
            // The note itself takes a block of the disk: not the last ones.
            if (lastFree >= noteRoom) {
                const QByteArray line = "\nLess than " + QByteArray::number(reserve / 1024)
                    + " KB is free on the disk: the logs stop here, so that the files can still be "
                      "saved.\n";
                std::fwrite(line.constData(), 1, size_t(line.size()), stream);
                std::fflush(stream);
            }
            if (!told && notice) {
                told = true;
                notice();
            }
        } else if (stopped && lastFree - size >= reserve + reserve / 4) {
            // A margin, so that a log at the edge does not stop and go on by turns.
            stopped = false;
            const QByteArray line = "\nThere is room on the disk again: the logs go on.\n";
            std::fwrite(line.constData(), 1, size_t(line.size()), stream);
        }
    }
    if (stopped)
        return false;
    writtenSince += size;
    return true;
}

void LogSpace::write(std::FILE* stream, const QByteArray& bytes)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (!allowed(bytes.size(), stream))
        return;
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

void LogSpace::onStop(std::function<void()> call)
{
    bool now = false;
    {
        std::lock_guard<std::mutex> lock(mutex);
        notice = std::move(call);
        now = stopped && !told && notice;
        told = told || now;
    }
    if (now)
        notice();
}

QString LogSpace::stoppedMessage()
{
    return QCoreApplication::translate("LogSpace",
        "The disk is nearly full: the logs are no longer written, so that your files can still be "
        "saved.");
}
