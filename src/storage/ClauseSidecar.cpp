#include "storage/ClauseSidecar.h"

#include "storage/LanguageName.h"
#include "storage/TextCodec.h"

ClauseSidecar::ClauseSidecar(FileStore& store, const QString& suffix, const QString& what)
    : suffix(suffix)
    , what(what)
    , files(store, what, QString(), report)
{
}

void ClauseSidecar::tell(const QString& message) const
{
    if (report)
        report(message);
}

QByteArray ClauseSidecar::bytesOf(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += '\n';
    }
    return bytes;
}

ClauseSidecar::Read ClauseSidecar::read(const QString& lang)
{
    Read result;
    QString unsafe;
    if (!isSafeLanguageName(lang, &unsafe)) {
        tell("The " + what + " were not read. " + unsafe);
        return result;
    }
    const QString path = fileName(lang);
    const FileStore::ReadResult file = files.read(path);
    if (file.status == FileStore::ReadResult::Missing) {
        files.markRead(path);
        return result;
    }
    result.found = true;
    textcodec::Decoded decoded = textcodec::decodeRead(file, textcodec::decodeUtf8);
    // Written without one; an editor may have added it, and one that adds
    // it on every save without looking adds it again and again. A mark left
    // in the first line would be written back as the file's first bytes and
    // read as a mark the next time, so the line would change on its own.
    while (decoded.text.startsWith(QChar(0xFEFF)))
        decoded.text.remove(0, 1);
    result.lines
        = textcodec::splitLines(decoded.text, textcodec::LineEnds::CrLf, !decoded.complete);
    if (!decoded.complete) {
        result.complete = false;
        files.markUnread(path, decoded.error);
        tell("Only part of " + path + " could be read (" + decoded.error
            + "). The original will be kept aside before it is saved again.");
        return result;
    }
    files.markRead(path);
    return result;
}

bool ClauseSidecar::write(const QString& lang, const QStringList& lines)
{
    QString unsafe;
    if (!isSafeLanguageName(lang, &unsafe)) {
        tell("The " + what + " were not saved. " + unsafe);
        return false;
    }
    return files.save(fileName(lang), bytesOf(lines));
}

void SidecarLines::set(int row, const QString& line)
{
    if (row < 0)
        return;
    if (line.isEmpty() && row >= list.size())
        return;
    padTo(row + 1);
    list[row] = line;
}

void SidecarLines::padTo(int rows)
{
    while (list.size() < rows)
        list.append(QString());
}

void SidecarLines::insert(int row)
{
    list.insert(qBound(0, row, int(list.size())), QString());
}

QString SidecarLines::remove(int row)
{
    if (row < 0 || row >= list.size())
        return QString();
    return list.takeAt(row);
}

void SidecarLines::restore(int row, const QString& line)
{
    row = qMax(0, row);
    if (!line.isEmpty())
        padTo(row);
    list.insert(qMin(row, int(list.size())), line);
}

void SidecarLines::replaceRange(int row, int removed, int inserted)
{
    row = qMax(0, row);
    for (int i = 0; i < removed && row < list.size(); ++i)
        list.removeAt(row);
    for (int i = 0; i < inserted; ++i)
        insert(row + i);
}
