// A glosses file as a person may leave it after editing it outside the
// program: every line read, written and read again.

#include "FuzzSupport.h"
#include "glosses/Glosses.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(fuzz::bytes(data, size));
    for (const QString& line : text.split('\n')) {
        const ClauseGlosses read = glossesFromLine(line);
        // What the program writes reads back as the same glosses, and is
        // written the same again.
        const QString written = glossesLine(read);
        if (written.contains('\n'))
            fuzz::fail("a glosses line holds a line break", written.toUtf8());
        if (glossesFromLine(written) != read)
            fuzz::fail("glosses change on a write and a read", line.toUtf8());
        if (glossesLine(glossesFromLine(written)) != written)
            fuzz::fail("a glosses line is written two ways", line.toUtf8());
        // Every character of a gloss is drawn, in its order.
        for (const QString& gloss : read.glosses) {
            QString joined;
            for (const GlossRun& run : glossRuns(gloss))
                joined += run.text;
            if (joined != gloss)
                fuzz::fail("a gloss's runs are not the gloss", gloss.toUtf8());
        }
    }
    return 0;
}
