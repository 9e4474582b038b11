// An expected-parses file as a person may leave it after editing it outside
// the program, its lines compared with a parse as the overview does, and
// each typed in as a clause's expected parse by hand.

#include "FuzzSupport.h"
#include "storage/FakeFileStore.h"
#include "workbench/ExpectedParseText.h"
#include "workbench/ExpectedParses.h"
#include "workbench/ParseDifference.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::silenceTrace();
    FakeFileStore store;
    const QString name = ExpectedParses::fileName("English");
    store.files[name] = fuzz::bytes(data, size);
    ExpectedParses expected(store);
    expected.report = [](const QString&) {};
    const ExpectedParses::Read first = expected.read("English");
    if (!first.found)
        fuzz::fail("a file that is there is not found");

    // What was read is written back as one line per clause, LF, no mark,
    // and reads back as exactly those lines.
    if (!expected.write("English", first.lines))
        fuzz::fail("in-memory write failed");
    const QByteArray written = store.files.value(name);
    if (written.contains('\r') || written.startsWith("\xEF\xBB\xBF"))
        fuzz::fail("a carriage return or a byte-order mark written", fuzz::printable(written));
    const ExpectedParses::Read again = expected.read("English");
    if (!again.complete || again.lines != first.lines)
        fuzz::fail("lines change on a write and a read",
            first.lines.join("|").toUtf8() + "\n---\n" + again.lines.join("|").toUtf8());

    // Any two lines compared as a parse and its expected parse: a line is
    // the same parse as itself, and a difference is told in one line.
    for (int i = 0; i < first.lines.size() && i < 4; ++i) {
        const QString& line = first.lines.at(i);
        const ParseDifference self = firstDifference(line, line);
        if (self.kind != ParseDifference::None && self.kind != ParseDifference::Unreadable)
            fuzz::fail("a parse differs from itself", line.toUtf8());
        const ParseDifference other = firstDifference(line, first.lines.value(i + 1));
        if (describe(other).contains('\n'))
            fuzz::fail("a difference told on more than one line", line.toUtf8());

        // Typed by hand over the words it reads as: what is kept is kept as
        // it is when typed again, and a refusal is told in one line.
        const QStringList words = readBracketedParse(line).words;
        const ExpectedParseText typed = readExpectedParseText(line, words);
        if (typed.problem.contains('\n'))
            fuzz::fail("a refusal told on more than one line", line.toUtf8());
        if (typed.taken()) {
            const ExpectedParseText again = readExpectedParseText(typed.parse, words);
            if (!again.taken() || again.parse != typed.parse)
                fuzz::fail("a kept parse is not kept again as it is",
                    line.toUtf8() + "\n---\n" + again.problem.toUtf8());
        }
    }
    return 0;
}
