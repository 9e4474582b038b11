#include "storage/FileStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

void setError(QString* error, const QString& path, const QString& reason)
{
    if (error)
        *error = path + " (" + reason + ")";
}

bool outOfSpace(int errorNumber)
{
#ifdef EDQUOT
    if (errorNumber == EDQUOT)
        return true;
#endif
    return errorNumber == ENOSPC;
}

// Why the temporary file could not be written in full; `errorNumber` is the
// system's error of the step that failed.
QString writeFailure(const QSaveFile& file, int errorNumber)
{
    if (file.error() == QFileDevice::ResourceError || outOfSpace(errorNumber))
        return FileStore::noSpaceReason();
    return file.errorString();
}

#ifdef Q_OS_UNIX
// The new file takes the old one's owner, group and mode, so that a file
// written by an administrator stays its owner's, and a mode the user chose
// (private, group-writable) stays as chosen.
void keepOwnerAndMode(const QString& path, int handle)
{
    struct stat old;
    if (::stat(QFile::encodeName(path).constData(), &old) != 0)
        return;
    // Only an administrator may give a file away; for anyone else this is
    // the owner the file has already.
    if (::fchown(handle, old.st_uid, old.st_gid) != 0) {
        // Kept as made: the mode below still holds.
    }
    if (::fchmod(handle, old.st_mode & 07777) != 0) {
        // QSaveFile has given it the old permissions already.
    }
}
#endif

} // namespace

bool FileStore::writeAfterOpen(const QString& path, const QByteArray& bytes, QString* error,
    const std::function<void()>& opened)
{
    if (opened)
        opened();
    return write(path, bytes, error);
}

FileStore& FileStore::disk()
{
    static DiskFileStore store;
    return store;
}

FileStore::ReadResult DiskFileStore::read(const QString& path)
{
    ReadResult result;
    auto failed = [&](const QString& error) {
        result.status = ReadResult::Failed;
        result.error = error;
        return result;
    };
#ifdef Q_OS_UNIX
    // Opened without waiting: a named pipe in a file's place would hold the
    // open until something writes to it, and the window or the command line
    // with it. What is opened is then looked at, not the name, which may
    // have changed meanwhile.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT && !QFileInfo(path).isSymLink()) {
            result.status = ReadResult::Missing;
            return result;
        }
        return failed(path + " (" + qt_error_string(error) + ")");
    }
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return failed(path + " (" + qt_error_string(error) + ")");
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return failed(
            S_ISDIR(info.st_mode) ? path + " (Is a folder)" : path + " is not a regular file");
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return failed(path + " (" + file.errorString() + ")");
    }
#else
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        result.status = ReadResult::Missing;
        return result;
    }
    if (info.isDir())
        return failed(path + " (Is a folder)");
    if (info.exists() && !info.isFile())
        return failed(path + " is not a regular file");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(path + " (" + file.errorString() + ")");
#endif
    result.bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return failed(path + " (" + file.errorString() + ")");
    return result;
}

bool DiskFileStore::write(const QString& path, const QByteArray& bytes, QString* error)
{
    return writeAfterOpen(path, bytes, error, {});
}

bool DiskFileStore::writeAfterOpen(const QString& path, const QByteArray& bytes, QString* error,
    const std::function<void()>& opened)
{
    if (QFileInfo(path).isDir()) {
        setError(error, path, "Is a folder");
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        setError(error, path, file.errorString());
        return false;
    }
    if (opened)
        opened();
    // The writes are buffered, and on a full disk commit() has been seen to
    // put a temporary file that holds nothing in the original's place: so
    // each step is checked, and the size on disk, before the file may
    // replace the old one.
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush()
        || file.error() != QFileDevice::NoError) {
        setError(error, path, writeFailure(file, errno));
        file.cancelWriting();
        return false;
    }
    if (file.size() != bytes.size()) {
        setError(error, path,
            QStringLiteral("only %1 of %2 bytes could be written")
                .arg(file.size())
                .arg(bytes.size()));
        file.cancelWriting();
        return false;
    }
#ifdef Q_OS_UNIX
    keepOwnerAndMode(path, file.handle());
    // Some file systems find out that the space is gone only when the data
    // goes to the device.
    if (::fsync(file.handle()) != 0) {
        const int failure = errno;
        setError(error, path,
            outOfSpace(failure) ? noSpaceReason() : QString::fromLocal8Bit(std::strerror(failure)));
        file.cancelWriting();
        return false;
    }
#endif
    if (!file.commit()) {
        setError(error, path, writeFailure(file, errno));
        return false;
    }
    return true;
}

bool DiskFileStore::rename(const QString& from, const QString& to, QString* error)
{
    if (exists(to)) {
        setError(error, to, "A file of that name exists");
        return false;
    }
    if (!QDir().rename(from, to)) {
        setError(error, from, "Could not be renamed to " + to);
        return false;
    }
    return true;
}

bool DiskFileStore::exists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}
