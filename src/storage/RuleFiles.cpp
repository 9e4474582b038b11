/*
 * Turns a language name into a file path and moves the rules text between that file and the pane.
 * Reading decodes the bytes, cleans the lines and joins them with "\n"; writing puts "\r\n" back
 * and encodes. The two are linked by what a read leaves behind: readAsUtf8 picks the encoding of
 * the next save, and a mark in files makes that save keep a partly read original aside.
 */
#include "storage/RuleFiles.h"

#include "grammar/Trace.h"
#include "storage/LanguageName.h"
#include "storage/TextCodec.h"

// files holds a reference to report, not a copy, so a callback set later is the one it calls.
RuleFiles::RuleFiles(FileStore& store)
    : files(store, "rules", "IOException writing PSRs file:  ", report)
{
}

void RuleFiles::tell(const QString& message) const
{
    if (report)
        report(message);
}

bool RuleFiles::fileExists(const QString& LanguageName) const
{
    return isSafeLanguageName(LanguageName, nullptr) && files.exists(fileName(LanguageName));
}

QString RuleFiles::readPSRs(const QString& LanguageName)
{
    trace::writeLine("Reading PSRs");
    QString unsafe;
    if (!isSafeLanguageName(LanguageName, &unsafe)) {
        trace::writeLine("Exception reading PSRs file:  " + unsafe);
        tell("The rules were not read. " + unsafe);
        return QString();
    }
    const QString path = fileName(LanguageName);
    const FileStore::ReadResult file = files.read(path);
    // Each read decides the encoding afresh; a mark left from an earlier read would force UTF-8 on
    // a file since replaced or removed.
    readAsUtf8.remove(path);
    if (file.status == FileStore::ReadResult::Missing) {
        trace::writeLine("PSRs don't exist. Creating...");
        // The result is ignored: if the file cannot be created, the rules are still empty.
        writePSRs(QString(), LanguageName);
        return QString();
    }
    const textcodec::Decoded decoded = textcodec::decodeRead(file, textcodec::decode);
    if (decoded.utf8)
        readAsUtf8.insert(path);

    QString result;
    const QString bom = textcodec::mangledBom();
    const QStringList lines
        = textcodec::splitLines(decoded.text, textcodec::LineEnds::CrLf, !decoded.complete);
    for (QString line : lines) {
        if (line.startsWith(bom))
            line.remove(0, bom.size());
        line = line.trimmed();
        // While nothing is collected yet a line replaces the result, which drops leading blanks:
        // "", "a", "", "b" gives "a\n\nb".
        if (result.isEmpty())
            result = line;
        else
            result += "\n" + line;
    }

    if (!decoded.complete) {
        trace::writeLine("Exception reading PSRs file:  " + decoded.error);
        files.markUnread(path, decoded.error);
        tell("Only part of " + path + " could be read (" + decoded.error
            + "). The original will be kept aside before it is saved again.");
        return result;
    }
    // Lifts the mark of an earlier partial read, so the next save does not move a good file aside.
    files.markRead(path);
    trace::writeLine("Finished reading PSRs");
    return result;
}

bool RuleFiles::writePSRs(const QString& psrs, const QString& LanguageName)
{
    QString unsafe;
    if (!isSafeLanguageName(LanguageName, &unsafe)) {
        trace::writeLine("IOException writing PSRs file:  " + unsafe);
        tell("The rules were not saved. " + unsafe);
        return false;
    }
    QString text = psrs;
    // Expects bare "\n", as readPSRs() returns it; "\r\n" would become "\r\r\n".
    text.replace("\n", "\r\n");
    // Queued, the save is on its way once handed over; its failure is
    // traced and reported when the writer has tried it.
    const QString path = fileName(LanguageName);
    if (!files.save(path,
            readAsUtf8.contains(path) ? textcodec::encodeUtf8(text) : textcodec::encode(text),
            [] { trace::writeLine("Writing PSRs"); }))
        return false;
    trace::writeLine("Finished writing PSRs");
    return true;
}
