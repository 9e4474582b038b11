#include "storage/FileStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

void setError(QString* error, const QString& path, const QString& reason)
{
    if (error)
        *error = path + " (" + reason + ")";
}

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
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        result.status = ReadResult::Missing;
        return result;
    }
    if (info.isDir()) {
        result.status = ReadResult::Failed;
        result.error = path + " (Is a folder)";
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.status = ReadResult::Failed;
        result.error = path + " (" + file.errorString() + ")";
        return result;
    }
    result.bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.status = ReadResult::Failed;
        result.error = path + " (" + file.errorString() + ")";
    }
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
    if (file.write(bytes) != bytes.size()) {
        setError(error, path, file.errorString());
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        setError(error, path, file.errorString());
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
