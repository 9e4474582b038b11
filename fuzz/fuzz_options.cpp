// The settings file as a person may leave it after editing it by hand.

#include "FuzzSupport.h"
#include "storage/FakeFileStore.h"
#include "storage/options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::silenceTrace();
    FakeFileStore store;
    store.files["Quorvane.opt"] = fuzz::bytes(data, size);
    options opt(store);
    opt.readOptions();
    if (opt.Languages.empty())
        fuzz::fail("no language after reading", store.files["Quorvane.opt"]);
    const QString text = opt.toText();

    // What was written must read back as the same settings.
    if (!opt.writeOptions())
        fuzz::fail("in-memory write failed");
    options again(store);
    again.readOptions();
    if (again.toText() != text)
        fuzz::fail("settings change on a write and a read",
            text.toUtf8() + "\n---\n" + again.toText().toUtf8());
    return 0;
}
