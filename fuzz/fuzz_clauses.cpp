// A clause file as a person may leave it after editing it outside the program.

#include "FuzzSupport.h"
#include "storage/Clauses.h"
#include "storage/FakeFileStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::silenceTrace();
    FakeFileStore store;
    store.files[Clauses::fileName("English")] = fuzz::bytes(data, size);
    Clauses clauses(store);
    clauses.clauses = clauses.readClauses("English");

    // The first save may tidy what was read (an empty file becomes one empty
    // clause, a mangled byte-order mark at the start of a clause is dropped);
    // from then on every save reads back as exactly what was saved.
    if (!clauses.writeClauses("English"))
        fuzz::fail("in-memory write failed");
    clauses.clauses = clauses.readClauses("English");
    const QStringList saved = clauses.clauses;
    if (!clauses.writeClauses("English"))
        fuzz::fail("in-memory write failed");
    const QStringList again = clauses.readClauses("English");
    if (again != saved)
        fuzz::fail("clauses change on a write and a read",
            saved.join("|").toUtf8() + "\n---\n" + again.join("|").toUtf8());
    return 0;
}
