// A rule file as a person may leave it after editing it outside the program.

#include "FuzzSupport.h"
#include "storage/FakeFileStore.h"
#include "storage/RuleFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::silenceTrace();
    FakeFileStore store;
    store.files[RuleFiles::fileName("English")] = fuzz::bytes(data, size);
    RuleFiles rules(store);
    const QString read = rules.readPSRs("English");

    // A save keeps every line but an empty last one: the file's last line end
    // is not a line of its own, so each save and read drops one trailing
    // empty line, and nothing else.
    if (!rules.writePSRs(read, "English"))
        fuzz::fail("in-memory write failed");
    const QString saved = rules.readPSRs("English");
    if (!rules.writePSRs(saved, "English"))
        fuzz::fail("in-memory write failed");
    const QString again = rules.readPSRs("English");
    QString expected = saved;
    if (expected.endsWith('\n'))
        expected.chop(1);
    if (again != expected)
        fuzz::fail(
            "rules change on a write and a read", saved.toUtf8() + "\n---\n" + again.toUtf8());
    return 0;
}
