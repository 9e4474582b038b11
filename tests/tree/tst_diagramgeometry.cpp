/*
 * Checks where a syntax tree's labels and lines are placed for painting, without real fonts.
 * Bracketed text and a list of label widths go through TreeBuilder to give a tree with fixed
 * measurements. layOutDiagram() then places that tree for a given widget width, font metrics and
 * direction. The resulting items are flattened to strings, so one comparison covers kind, text,
 * position and painting order. Some tests also compare the trace or the messages that the layout
 * gives out.
 */
#include "FakeLabelMetrics.h"

#include "grammar/Trace.h"
#include "tree/DiagramGeometry.h"
#include "tree/TreeBuilder.h"

#include <QtTest>

namespace {

using Messages = QStringList; // "title|text"

const QString dogsBark = QStringLiteral("(S(NP(N(dogs)))(VP(V(bark))))");
// The two words decide the tree's width: 30 for dogs, 10 for the spacer and 28 for bark make 68.
const QString dogsBarkWidths = QStringLiteral("S=8,NP=18,N=9,*dogs=30,VP=17,V=8,*bark=28");

// Each label in the text needs an entry in widths, with '*' before a word. One left out measures 0
// and nothing here reports it, so the positions would just come out different.
std::unique_ptr<NODE> readText(const QString& text, const QString& widths, int spacer = 10)
{
    const FakeLabelMetrics metrics = FakeLabelMetrics::fromList(widths);
    trace::Capture quiet;
    TreeBuilder builder;
    return builder.buildTreeFromParsed(text, metrics, spacer, {});
}

// "label <text> word|other x,y" and "line x,y x,y", in painting order.
QStringList dump(const DiagramGeometry& g)
{
    QStringList out;
    auto point = [](QPoint p) { return QString::number(p.x()) + ',' + QString::number(p.y()); };
    for (const DiagramItem& item : g.items) {
        if (item.kind == DiagramItem::Label)
            out << "label " + item.text + (item.terminal ? " word " : " other ") + point(item.at);
        else
            out << "line " + point(item.from) + ' ' + point(item.to);
    }
    return out;
}

} // namespace

class TestDiagramGeometry : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The worked example: W 200, H 16, A 13, Dt 4 on the dogs-bark layout.
    void paintingExample_data()
    {
        QTest::addColumn<bool>("rtl");
        QTest::addColumn<QStringList>("items");
        // Tree positions are shifted by xOfst, (200 - 68) / 2 = 66. The centre of S is 34 in the
        // tree, so 100 here, and its label starts half its width to the left, at 96. Rows are 32
        // apart, and a word is Dt lower than a category would be: 3 * 32 + 16 + 4 = 116 for dogs.
        QTest::newRow("left to right")
            << false
            << QStringList { "label S other 96,16", "label NP other 72,48", "label N other 77,80",
                   "label dogs word 66,116", "line 81,84 81,97", "line 81,52 81,65",
                   "line 100,20 81,33", "label VP other 112,48", "label V other 116,80",
                   "label bark word 106,116", "line 120,84 120,97", "line 120,52 120,65",
                   "line 100,20 120,33" };
        // The centre is mirrored first and the label is then set around it: NP's centre 81 becomes
        // 200 - 81 = 119, and its label starts at 119 - 9 = 110. The items keep their order, so
        // the NP branch still comes first.
        QTest::newRow("right to left")
            << true
            << QStringList { "label S other 96,16", "label NP other 110,48", "label N other 115,80",
                   "label dogs word 104,116", "line 119,84 119,97", "line 119,52 119,65",
                   "line 100,20 119,33", "label VP other 72,48", "label V other 76,80",
                   "label bark word 66,116", "line 80,84 80,97", "line 80,52 80,65",
                   "line 100,20 80,33" };
    }
    void paintingExample()
    {
        QFETCH(bool, rtl);
        QFETCH(QStringList, items);
        const auto top = readText(dogsBark, dogsBarkWidths);
        QCOMPARE(top->width, 68);
        // Capturing starts after the tree is built, so the text compared below is the layout's
        // alone.
        trace::Capture capture;
        const DiagramGeometry g = layOutDiagram(top.get(), 200, { 16, 13, 4 }, rtl, {});
        QCOMPARE(g.xOfst, 66);
        QCOMPARE(g.rowHeight, 32);
        QCOMPARE(g.totalHeight, 120);
        QCOMPARE(dump(g), items);
        QCOMPARE(capture.text(),
            QString("paint  level=0\n"
                    "paint S level=1\n"
                    "paint NP level=2\n"
                    "paint N level=3\n"
                    "paint dogs level=4\n"
                    "paint VP level=2\n"
                    "paint V level=3\n"
                    "paint bark level=4\n"));
    }

    void offsetAndImageRect_data()
    {
        QTest::addColumn<int>("widgetWidth");
        QTest::addColumn<int>("xOfst");
        QTest::addColumn<QRect>("imageRect");
        // The copied area starts ten pixels left of xOfst and is 25 wider than the tree, 68 + 25 =
        // 93.
        QTest::newRow("wider widget") << 200 << 66 << QRect(56, 0, 93, 120);
        QTest::newRow("odd difference") << 201 << 66 << QRect(56, 0, 93, 120);
        // (51 - 68) / 2 is -8.5. Integer division gives -8, where rounding down would give -9 and
        // move the whole drawing by a pixel.
        QTest::newRow("tree wider, truncated toward zero") << 51 << -8 << QRect(-18, 0, 93, 120);
        QTest::newRow("tree wider, even") << 50 << -9 << QRect(-19, 0, 93, 120);
    }
    void offsetAndImageRect()
    {
        QFETCH(int, widgetWidth);
        QFETCH(int, xOfst);
        QFETCH(QRect, imageRect);
        const auto top = readText(dogsBark, dogsBarkWidths);
        trace::Capture quiet;
        const DiagramGeometry g = layOutDiagram(top.get(), widgetWidth, { 16, 13, 4 }, false, {});
        QCOMPARE(g.xOfst, xOfst);
        // 34 is the centre of S within the tree and 4 is half its label's width.
        QCOMPARE(dump(g).first(), "label S other " + QString::number(34 + xOfst - 4) + ",16");
        QCOMPARE(imageCopyRect(widgetWidth, top->width, g.totalHeight), imageRect);
    }

    // Mirroring keeps vertical positions and maps every line end p to W - p.
    void mirroringIsExactForLines()
    {
        const auto top
            = readText("(Clause(A(a))(B(b)))(C(c))", "Clause=80,A=8,*a=7,B=8,*b=7,C=9,*c=6");
        trace::Capture quiet;
        const int W = 157;
        const DiagramGeometry ltr = layOutDiagram(top.get(), W, { 16, 13, 4 }, false, {});
        const DiagramGeometry rtl = layOutDiagram(top.get(), W, { 16, 13, 4 }, true, {});
        // A failed comparison leaves the test, so the loop below cannot index past the end of the
        // mirrored items.
        QCOMPARE(rtl.items.size(), ltr.items.size());
        for (size_t i = 0; i < ltr.items.size(); ++i) {
            const DiagramItem& a = ltr.items[i];
            const DiagramItem& b = rtl.items[i];
            QCOMPARE(b.kind, a.kind);
            QCOMPARE(b.text, a.text);
            if (a.kind == DiagramItem::Line) {
                QCOMPARE(b.from, QPoint(W - a.from.x(), a.from.y()));
                QCOMPARE(b.to, QPoint(W - a.to.x(), a.to.y()));
            } else {
                // A label's x is left out because half of an odd width is rounded down on both
                // sides. In the worked example N is 9 wide and starts at 77; an exact mirror would
                // start at 200 - 77 - 9 = 114, but the layout gives 115.
                QCOMPARE(b.at.y(), a.at.y());
            }
        }
    }

    void drawingRules_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("widths");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("totalHeight");
        // W 100, H 16, A 13, Dt 4, spacer 10 throughout.
        QTest::newRow("separate trees, no line between")
            << "(A(b))(C(d))"
            << "A=10,*b=6,C=9,*d=5"
            << QStringList { "label A other 35,16", "label b word 37,52", "line 40,20 40,33",
                   "label C other 55,16", "label d word 57,52", "line 59,20 59,33" }
            << 56;
        // The parse of a clause with no words: no line between labels that show nothing.
        QTest::newRow("empty labels draw nothing") << "(())"
                                                   << "" << QStringList() << 0;
        // The word b and the category C are in the same row, at 52 and 48, while the lines down to
        // both end at 33.
        QTest::newRow("a word sits Dt below a category")
            << "(A(b)(C(d)))"
            << "A=10,*b=6,C=10,*d=6"
            << QStringList { "label A other 45,16", "label b word 37,52", "line 50,20 40,33",
                   "label C other 53,48", "label d word 55,84", "line 58,52 58,65",
                   "line 50,20 58,33" }
            << 88;
        QTest::newRow("top node alone") << ""
                                        << "" << QStringList() << 0;
    }
    void drawingRules()
    {
        QFETCH(QString, text);
        QFETCH(QString, widths);
        QFETCH(QStringList, items);
        QFETCH(int, totalHeight);
        const auto top = readText(text, widths);
        trace::Capture quiet;
        const DiagramGeometry g = layOutDiagram(top.get(), 100, { 16, 13, 4 }, false, {});
        QCOMPARE(dump(g), items);
        QCOMPARE(g.totalHeight, totalHeight);
    }

    // totalHeight compares the line end but stores the label's bottom, so a
    // large word descent can leave it short of the deepest word.
    void totalHeightTracking_data()
    {
        QTest::addColumn<int>("H");
        QTest::addColumn<int>("A");
        QTest::addColumn<int>("Dt");
        QTest::addColumn<int>("totalHeight");
        // The deepest word is in the third row, at 64 + 16 + 4 = 84. Its bottom is another Dt
        // lower, at 88, so Dt counts twice in the 8.
        QTest::newRow("ordinary fonts: bottom of the deepest word")
            << 16 << 13 << 4 << 32 * 2 + 16 + 8;
        // Rows are 20 apart here. The word b has its bottom at 20 + 10 + 2 * 20 = 70, and that is
        // stored. The bottom of e would be 90, but the line leading to it ends above 70, so the
        // stored height does not change.
        QTest::newRow("large word descent stops early") << 10 << 8 << 20 << 70;
    }
    void totalHeightTracking()
    {
        QFETCH(int, H);
        QFETCH(int, A);
        QFETCH(int, Dt);
        QFETCH(int, totalHeight);
        const auto top = readText("(A(b))(C(D(e)))", "A=10,*b=6,C=9,D=9,*e=5");
        trace::Capture quiet;
        QCOMPARE(layOutDiagram(top.get(), 100, { H, A, Dt }, false, {}).totalHeight, totalHeight);
    }

    void noTree()
    {
        // Without a tree the row height still follows from the font, but nothing is traced, not
        // even the level 0 line.
        trace::Capture capture;
        const DiagramGeometry g = layOutDiagram(nullptr, 100, { 16, 13, 4 }, false, {});
        QCOMPARE(g.rowHeight, 32);
        QCOMPARE(g.totalHeight, 0);
        QVERIFY(g.items.empty());
        QCOMPARE(capture.text(), QString());
    }

    void missingChildIsReported()
    {
        auto top = readText("(A(b)(c))", "A=10,*b=6,*c=6");
        NODE* a = top->child[0].get();
        // This empties the slot but does not remove it, so A still has two children and the layout
        // meets a null one before c.
        a->child[0].reset();
        trace::Capture capture;
        Messages shown;
        const DiagramGeometry g = layOutDiagram(top.get(), 100, { 16, 13, 4 }, false,
            [&](const QString& title, const QString& text) { shown << title + '|' + text; });
        // The error stands where b would have been painted, and the walk goes on to c.
        QCOMPARE(capture.text(),
            QString("paint  level=0\n"
                    "paint A level=1\n"
                    "Error: Problem traversing tree\n"
                    "paint c level=2\n"));
        // The same problem also reaches the callback, once, with its text marked up for display.
        QCOMPARE(shown, Messages { "paintNode|<p>Error: Problem traversing tree</p>" });
        // A's centre is 11 and xOfst 39: the missing child's line goes to 0 + xOfst.
        QCOMPARE(dump(g),
            QStringList({ "label A other 45,16", "line 50,20 39,33", "label c word 55,52",
                "line 50,20 58,33" }));
    }
};

QTEST_MAIN(TestDiagramGeometry)
#include "tst_diagramgeometry.moc"
