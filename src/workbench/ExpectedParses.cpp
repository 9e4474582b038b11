#include "workbench/ExpectedParses.h"

#include "storage/LanguageName.h"
#include "storage/TextCodec.h"

ExpectedParses::ExpectedParses(FileStore& store)
    : files(store, "expected parses", QString(), report)
{
}

void ExpectedParses::tell(const QString& message) const
{
    if (report)
        report(message);
}

QByteArray ExpectedParses::bytesOf(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += '\n';
    }
    return bytes;
}

ExpectedParses::Read ExpectedParses::read(const QString& lang)
{
    Read result;
    QString unsafe;
    if (!isSafeLanguageName(lang, &unsafe)) {
        tell("The expected parses were not read. " + unsafe);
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

bool ExpectedParses::write(const QString& lang, const QStringList& lines)
{
    QString unsafe;
    if (!isSafeLanguageName(lang, &unsafe)) {
        tell("The expected parses were not saved. " + unsafe);
        return false;
    }
    return files.save(fileName(lang), bytesOf(lines));
}
