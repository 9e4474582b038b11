// Marks laid into the diagram: where each one lands, left to right and
// right to left.

#include "grammar/Trace.h"
#include "marks/MarkPlacement.h"
#include "tree/DiagramMarks.h"
#include "tree/LabelMetrics.h"
#include "tree/NodeFonts.h"
#include "tree/TreeBuilder.h"
#include "tree/TreeTeardown.h"

#include <QFontMetrics>
#include <QtTest>

namespace {

// "the dog sleeps in the garden"
const QString garden = QStringLiteral(
    "(S(NP(Det(the))(N(dog)))(VP(V(sleeps))(PP(P(in))(NP(Det(the))(N(garden))))))");

struct Marked {
    DiagramStyle style;
    std::unique_ptr<NODE> top;
    FontNumbers f {};
    DiagramGeometry plain, marked;

    Marked(bool rtl, const QString& marks)
    {
        style.terminalNodeFont = terminalNodeFontFor(QStringLiteral("Times New Roman"), 18);
        style.otherNodeFont = otherNodeFontFor();
        style.rtl = rtl;
        const FontLabelMetrics metrics(style.terminalNodeFont, style.otherNodeFont);
        trace::Capture quiet;
        TreeBuilder builder;
        top = builder.buildTreeFromParsed(garden, metrics, metrics.spacer(), {});
        const QFontMetrics other(style.otherNodeFont);
        f = { other.height(), other.ascent(), QFontMetrics(style.terminalNodeFont).descent() };
        plain = layOutDiagram(top.get(), top->width, f, rtl, {});
        marked = plain;
        markDiagram(marked, placeMarks(top.get(), MarksLine::fromText(marks).marks()), style, f);
    }
    ~Marked() { destroyTree(std::move(top)); }

    const DiagramItem* label(const DiagramGeometry& g, const QString& text) const
    {
        for (const DiagramItem& item : g.items)
            if (item.kind == DiagramItem::Label && item.text == text)
                return &item;
        return nullptr;
    }
    int count(const DiagramGeometry& g, DiagramItem::Kind kind) const
    {
        return int(std::count_if(
            g.items.begin(), g.items.end(), [&](const DiagramItem& i) { return i.kind == kind; }));
    }
};

} // namespace

class TestDiagramMarks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void directions_data()
    {
        QTest::addColumn<bool>("rtl");
        QTest::newRow("left to right") << false;
        QTest::newRow("right to left") << true;
    }

    // The triangle takes the place of the subtree: its words written
    // together on the row below the node, three lines from the node's foot.
    void roof_data() { directions_data(); }
    void roof()
    {
        QFETCH(bool, rtl);
        const Marked m(rtl, QStringLiteral("roof NP 5-6"));
        QVERIFY(!m.label(m.marked, QStringLiteral("garden")));
        auto labelsN = [](const DiagramGeometry& g) {
            return std::count_if(g.items.begin(), g.items.end(),
                [](const DiagramItem& i) { return i.kind == DiagramItem::Label && i.text == "N"; });
        };
        QCOMPARE(labelsN(m.marked), labelsN(m.plain) - 1);
        const DiagramItem* words = m.label(m.marked, QStringLiteral("the garden"));
        QVERIFY(words);
        // Det and N, their words and the four lines below NP gave way to
        // the words and the triangle's three lines.
        QCOMPARE(m.count(m.marked, DiagramItem::Line), m.count(m.plain, DiagramItem::Line) - 4 + 3);
        const DiagramItem* np = nullptr;
        for (const DiagramItem& item : m.plain.items)
            if (item.kind == DiagramItem::Label && item.text == "NP" && item.at.y() > 100)
                np = &item;
        QVERIFY(np);
        const int npMiddle = np->at.x() + np->width / 2;
        QVERIFY(qAbs(words->at.x() + words->width / 2 - npMiddle) <= 2);
        QCOMPARE(words->at.y(), np->at.y() + 2 * m.f.H + m.f.Dt); // the row below NP
        QVERIFY(m.marked.totalHeight < m.plain.totalHeight);
    }

    // An index follows its label in the reading direction, smaller and
    // lowered; italic and strike-through go to the words; a dashed line is
    // the one up to the node's mother.
    void wordAndLabelMarks_data() { directions_data(); }
    void wordAndLabelMarks()
    {
        QFETCH(bool, rtl);
        const Marked m(rtl, QStringLiteral("index NP 1-2 i; italic 1-2; strike 3; dashed PP 4-6"));
        const DiagramItem* np = m.label(m.marked, QStringLiteral("NP"));
        const DiagramItem* index = m.label(m.marked, QStringLiteral("i"));
        QVERIFY(np && index && index->subscript);
        if (rtl)
            QCOMPARE(index->at.x() + index->width, np->at.x());
        else
            QCOMPARE(index->at.x(), np->at.x() + np->width);
        QVERIFY(index->at.y() > np->at.y());
        QVERIFY(labelFont(*index, m.style).pointSizeF() < m.style.otherNodeFont.pointSizeF());

        QVERIFY(m.label(m.marked, QStringLiteral("the"))->italic);
        QVERIFY(m.label(m.marked, QStringLiteral("dog"))->italic);
        QVERIFY(m.label(m.marked, QStringLiteral("sleeps"))->strike);
        QVERIFY(!m.label(m.marked, QStringLiteral("in"))->italic);
        int dashed = 0;
        for (const DiagramItem& item : m.marked.items) {
            if (item.kind == DiagramItem::Line && item.dashed) {
                ++dashed;
                QCOMPARE(item.node->str, QStringLiteral("PP"));
            }
        }
        QCOMPARE(dashed, 1);
    }

    // An arrow runs from below the tail's word to below the head's words,
    // dipping under every label; the diagram grows to hold it.
    void arrow_data() { directions_data(); }
    void arrow()
    {
        QFETCH(bool, rtl);
        const Marked m(rtl, QStringLiteral("arrow 3 -> NP 1-2"));
        QCOMPARE(m.count(m.marked, DiagramItem::Arrow), 1);
        const DiagramItem* arrow = nullptr;
        for (const DiagramItem& item : m.marked.items)
            if (item.kind == DiagramItem::Arrow)
                arrow = &item;
        const DiagramItem* sleeps = m.label(m.marked, QStringLiteral("sleeps"));
        QCOMPARE(arrow->from.x(), sleeps->at.x() + sleeps->width / 2);
        QVERIFY(arrow->from.y() > sleeps->at.y());
        int lowest = 0;
        for (const DiagramItem& item : m.marked.items)
            if (item.kind == DiagramItem::Label)
                lowest = std::max(lowest, item.at.y());
        QVERIFY(arrow->dip > lowest);
        QVERIFY(m.marked.totalHeight > m.plain.totalHeight);
        // The head is on NP's side of the tail, whichever way the tree runs.
        QCOMPARE(arrow->to.x() < arrow->from.x(), !rtl);
    }

    // Marks the tree has no node for draw nothing.
    void unplacedMarksDrawNothing()
    {
        const Marked m(false, QStringLiteral("roof VP 2-6; index 9 i; arrow 3 -> PP 1-2"));
        QCOMPARE(m.marked.items.size(), m.plain.items.size());
        QCOMPARE(m.marked.totalHeight, m.plain.totalHeight);
    }
};

QTEST_MAIN(TestDiagramMarks)
#include "tst_diagrammarks.moc"
