#include "storage/Clauses.h"

#include "grammar/Trace.h"
#include "storage/LanguageName.h"
#include "storage/TextCodec.h"

Clauses::Clauses(FileStore& store)
    : files(store, "clauses", "IOException writing clauses file:  ", report)
{
}

void Clauses::tell(const QString& message) const
{
    if (report)
        report(message);
}

bool Clauses::fileExists(const QString& lang) const
{
    return isSafeLanguageName(lang, nullptr) && files.exists(fileName(lang));
}

QStringList Clauses::readClauses(const QString& lang)
{
    trace::writeLine("Reading clauses for " + lang);
    QString unsafe;
    if (!isSafeLanguageName(lang, &unsafe)) {
        trace::writeLine("Exception reading clauses file:  " + unsafe);
        tell("The clauses were not read. " + unsafe);
        return QStringList();
    }
    const QString path = fileName(lang);
    const FileStore::ReadResult file = files.read(path);
    if (file.status == FileStore::ReadResult::Missing) {
        trace::writeLine("Clauses file doesn't exist");
        files.save(path, textcodec::mangledBom().toUtf8());
        return QStringList();
    }
    textcodec::Decoded decoded = textcodec::decodeRead(file, textcodec::decodeUtf8);
    // Editors save UTF-8 behind a real mark, and some add one on every save
    // without looking; it is no part of the first clause.
    while (decoded.text.startsWith(QChar(0xFEFF)))
        decoded.text.remove(0, 1);

    QStringList result;
    const QString bom = textcodec::mangledBom();
    const QStringList lines
        = textcodec::splitLines(decoded.text, textcodec::LineEnds::Unicode, !decoded.complete);
    for (const QString& text : lines) {
        // A mangled byte-order mark is dropped wherever blanks leave it at
        // the start of a clause, so that what is saved reads back the same.
        QString line = text.trimmed();
        while (line.startsWith(bom))
            line = line.mid(bom.size()).trimmed();
        result.append(line);
    }

    if (!decoded.complete) {
        trace::writeLine("Exception reading clauses file:  " + decoded.error);
        files.markUnread(path, decoded.error);
        tell("Only part of " + path + " could be read (" + decoded.error
            + "). The original will be kept aside before it is saved again.");
        return result;
    }
    files.markRead(path);
    trace::writeLine(
        "Finished reading clauses file. " + QString::number(result.size()) + " clauses read");
    return result;
}

bool Clauses::writeClauses(const QString& lang)
{
    QString unsafe;
    if (!isSafeLanguageName(lang, &unsafe)) {
        trace::writeLine("IOException writing clauses file:  " + unsafe);
        tell("The clauses were not saved. " + unsafe);
        return false;
    }
    QByteArray bytes = textcodec::mangledBom().toUtf8();
    for (const QString& clause : clauses) {
        bytes += clause.toUtf8();
        bytes += '\n';
    }
    return files.save(fileName(lang), bytes);
}
