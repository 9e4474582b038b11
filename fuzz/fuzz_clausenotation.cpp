// Clause notation both ways: tabbed text typed into the clause pane, and
// bracketed clauses read back from hand-edited clause files.

#include "FuzzSupport.h"
#include "grammar/ClauseNotation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::silenceTrace();
    if (size == 0)
        return 0;
    const bool rtl = data[0] & 1;
    const QString text = QString::fromUtf8(fuzz::bytes(data + 1, size - 1));
    int boxes = 0;
    auto msg = [&boxes](const QString&, const QString&) { ++boxes; };

    const QString bracketed = fromTabbedText(text);
    const QString tabbed = toTabbedText(bracketed, rtl, msg);
    (void)toTabbedText(text, rtl, msg);
    for (const QString& item : clauseItems(text))
        (void)readClauseItem(item);
    // What the clause pane shows of a clause must turn back into that clause.
    if (fromTabbedText(toTabbedText(fromTabbedText(tabbed), rtl, msg)) != fromTabbedText(tabbed))
        fuzz::fail("tabbed clause does not survive a second round trip", text.toUtf8());
    return 0;
}
