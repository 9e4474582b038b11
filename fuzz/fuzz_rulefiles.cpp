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

    // The first save may tidy what was read (an empty last line goes, since
    // the file's last line end is not a line of its own); from then on every
    // save reads back as exactly what was saved.
    if (!rules.writePSRs(read, "English"))
        fuzz::fail("in-memory write failed");
    const QString saved = rules.readPSRs("English");
    if (!rules.writePSRs(saved, "English"))
        fuzz::fail("in-memory write failed");
    const QString again = rules.readPSRs("English");
    if (again != saved)
        fuzz::fail(
            "rules change on a write and a read", saved.toUtf8() + "\n---\n" + again.toUtf8());
    return 0;
}
