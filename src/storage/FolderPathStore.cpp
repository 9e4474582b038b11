/*
 * Passes each file operation to the inner store with the folder put in front of the path.
 * Afterwards the placed path in the error text is turned back into the name the caller gave.
 * Whether an operation worked is for the inner store to say.
 */
#include "storage/FolderPathStore.h"

#include <QDir>

FolderPathStore::FolderPathStore(FileStore& inner, const QString& folder)
    : inner(inner)
    , folder(folder)
{
}

QString FolderPathStore::placed(const QString& name) const
{
    // With folder "texts", "a.txt" becomes "texts/a.txt"; an absolute name comes back unchanged.
    return folder.isEmpty() ? name : QDir(folder).filePath(name);
}

void FolderPathStore::named(QString* error, const QString& name) const
{
    // Without a folder both names are equal, so there is nothing to replace.
    if (error && !folder.isEmpty())
        error->replace(placed(name), name);
}

FileStore::ReadResult FolderPathStore::read(const QString& path)
{
    ReadResult result = inner.read(placed(path));
    named(&result.error, path);
    return result;
}

bool FolderPathStore::write(const QString& path, const QByteArray& bytes, QString* error)
{
    const bool written = inner.write(placed(path), bytes, error);
    named(error, path);
    return written;
}

bool FolderPathStore::writeAfterOpen(const QString& path, const QByteArray& bytes, QString* error,
    const std::function<void()>& opened)
{
    const bool written = inner.writeAfterOpen(placed(path), bytes, error, opened);
    named(error, path);
    return written;
}

bool FolderPathStore::rename(const QString& from, const QString& to, QString* error)
{
    const bool renamed = inner.rename(placed(from), placed(to), error);
    // The longer first: one name may begin with the other.
    if (from.size() >= to.size()) {
        named(error, from);
        named(error, to);
    } else {
        named(error, to);
        named(error, from);
    }
    return renamed;
}
