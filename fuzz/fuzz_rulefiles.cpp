// A rule file as a person may leave it after editing it outside the program.

#include "FuzzSupport.h"
#include "storage/FakeFileStore.h"
#include "storage/RuleFiles.h"

namespace {

// Reading cleans each line once: one mangled byte-order mark off its start,
// then white space off both ends. A line that holds several of them, or white
// space before one, is cleaned a little further by every later read. This
// cleans to the end, so two texts compare by what no read can take away.
QString cleanedToTheEnd(const QString& text)
{
    const QString mangledBom = QString::fromUtf8("\xc3\xaf\xc2\xbb\xc2\xbf");
    QStringList lines = text.split('\n');
    for (QString& line : lines) {
        QString before;
        do {
            before = line;
            if (line.startsWith(mangledBom))
                line.remove(0, mangledBom.size());
            line = line.trimmed();
        } while (line != before);
    }
    while (!lines.isEmpty() && lines.first().isEmpty())
        lines.removeFirst();
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines.join('\n');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::silenceTrace();
    FakeFileStore store;
    store.files[RuleFiles::fileName("English")] = fuzz::bytes(data, size);
    RuleFiles rules(store);
    const QString read = rules.readPSRs("English");

    // A save keeps every line: what a later read changes is only the cleaning
    // every read does (and an empty last line, since the file's last line end
    // is not a line of its own).
    if (!rules.writePSRs(read, "English"))
        fuzz::fail("in-memory write failed");
    const QString saved = rules.readPSRs("English");
    if (!rules.writePSRs(saved, "English"))
        fuzz::fail("in-memory write failed");
    const QString again = rules.readPSRs("English");
    if (cleanedToTheEnd(again) != cleanedToTheEnd(saved))
        fuzz::fail(
            "rules change on a write and a read", saved.toUtf8() + "\n---\n" + again.toUtf8());
    return 0;
}
