#include "storage/FolderBound.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Where a link leads once every link on the way is followed; for a link to
// a file not there yet, the place that file would be made.
QString finalTarget(const QFileInfo& link)
{
    const QString resolved = link.canonicalFilePath();
    if (!resolved.isEmpty())
        return resolved;
    const QFileInfo target(link.symLinkTarget());
    const QString folder = QDir(target.absolutePath()).canonicalPath();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(target.fileName());
}

} // namespace

WriteRefusal writeRefusal(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink()) {
        const QString folder = QDir(info.absolutePath()).canonicalPath();
        const QString target = finalTarget(info);
        if (folder.isEmpty() || target.isEmpty() || !target.startsWith(folder + QLatin1Char('/')))
            return WriteRefusal::LinkOutOfFolder;
    }
    // An administrator may write any file: what the owner asked for is in
    // the mode, not in whether writing would succeed.
    if (info.exists() && info.isFile()
        && (!(info.permissions() & QFileDevice::WriteOwner) || !info.isWritable()))
        return WriteRefusal::ReadOnly;
    return WriteRefusal::None;
}

QString refusalReason(WriteRefusal refusal)
{
    switch (refusal) {
    case WriteRefusal::LinkOutOfFolder:
        return QStringLiteral("a link to a file outside the working folder");
    case WriteRefusal::ReadOnly:
        return QStringLiteral("read-only");
    case WriteRefusal::None:
        break;
    }
    return QString();
}

bool FolderBoundStore::refused(const QString& path, QString* error) const
{
    const WriteRefusal refusal = writeRefusal(path);
    if (refusal == WriteRefusal::None)
        return false;
    if (error)
        *error = path + QStringLiteral(" (") + refusalReason(refusal)
            + QStringLiteral("; not written)");
    return true;
}

bool FolderBoundStore::write(const QString& path, const QByteArray& bytes, QString* error)
{
    return !refused(path, error) && inner.write(path, bytes, error);
}

bool FolderBoundStore::writeAfterOpen(const QString& path, const QByteArray& bytes, QString* error,
    const std::function<void()>& opened)
{
    return !refused(path, error) && inner.writeAfterOpen(path, bytes, error, opened);
}
