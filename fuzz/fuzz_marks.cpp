// A marks file as a person may leave it after editing it outside the
// program: read, written back, and placed on a tree.

#include "FuzzSupport.h"
#include "grammar/NODE.h"
#include "marks/LanguageMarks.h"
#include "marks/MarkPlacement.h"
#include "storage/FakeFileStore.h"

namespace {

// "the dog sleeps in the garden" by hand: S(NP(Det N) VP(V PP(P NP(Det N)))).
struct GardenTree {
    NODE top { 0, nullptr, QString() };
    GardenTree()
    {
        NODE* s = NODE::addTo(&top, 1, "S");
        NODE* np = NODE::addTo(s, 2, "NP");
        NODE::addTo(NODE::addTo(np, 3, "Det"), 4, "the");
        NODE::addTo(NODE::addTo(np, 3, "N"), 4, "dog");
        NODE* vp = NODE::addTo(s, 2, "VP");
        NODE::addTo(NODE::addTo(vp, 3, "V"), 4, "sleeps");
        NODE* pp = NODE::addTo(vp, 3, "PP");
        NODE::addTo(NODE::addTo(pp, 4, "P"), 5, "in");
        NODE* inner = NODE::addTo(pp, 4, "NP");
        NODE::addTo(NODE::addTo(inner, 5, "Det"), 6, "the");
        NODE::addTo(NODE::addTo(inner, 5, "N"), 6, "garden");
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::silenceTrace();
    FakeFileStore store;
    const QString name = LanguageMarks::fileName("English");
    store.files[name] = fuzz::bytes(data, size);
    LanguageMarks marks(store);
    marks.report = [](const QString&) {};
    marks.load("English");

    static const GardenTree tree;
    for (int i = 0; i < 6; ++i) {
        const QString text = marks.lineText(i);
        const MarksLine line = MarksLine::fromText(text);
        // Written and read again, a line says the same: the same marks and
        // the same unreadable parts, in the same order.
        const MarksLine again = MarksLine::fromText(line.text());
        if (again.text() != line.text() || again.marks() != line.marks()
            || again.unreadable() != line.unreadable())
            fuzz::fail("a marks line changes on a write and a read", text.toUtf8());
        for (const Mark& mark : line.marks()) {
            if (!markFromText(markText(mark)) || *markFromText(markText(mark)) != mark)
                fuzz::fail("a mark does not read back", markText(mark).toUtf8());
        }
        // Placed or not, every mark is accounted for.
        const MarkPlacement placement = placeMarks(&tree.top, line.marks());
        if (placement.placed.size() + placement.notPlaced.size() != line.marks().size())
            fuzz::fail("a mark was lost in placing", text.toUtf8());

        // Setting the marks back keeps the line as the program writes it.
        marks.setLine(i, line);
        if (MarksLine::fromText(marks.lineText(i)).text() != line.text())
            fuzz::fail("a line set is not the line read", text.toUtf8());
    }
    return 0;
}
