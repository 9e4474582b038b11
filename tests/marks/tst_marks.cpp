#include "grammar/Trace.h"
#include "marks/MarkPlacement.h"
#include "marks/Marks.h"
#include "tree/FakeLabelMetrics.h"
#include "tree/TreeBuilder.h"
#include "tree/TreeTeardown.h"

#include <QtTest>

namespace {

// "the dog sleeps in the garden": S over NP 1-2 and VP 3-6.
const QString gardenTree = QStringLiteral("(S(NP(Det(the))(N(dog)))(VP(V(sleeps))(PP(P(in))(NP(Det("
                                          "the))(N(garden))))))");

struct Tree {
    std::unique_ptr<NODE> top;
    explicit Tree(const QString& bracketed)
    {
        trace::Capture quiet;
        TreeBuilder builder;
        const FakeLabelMetrics metrics;
        top = builder.buildTreeFromParsed(bracketed, metrics, 10, {});
    }
    ~Tree() { destroyTree(std::move(top)); }
};

} // namespace

class TestMarks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every mark the file can hold reads back to the same text.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("text");
        for (const char* text : { "roof NP 3-5", "index NP 3-5 i", "index 7 i", "index N 2 12",
                 "arrow 7 -> NP 1-2", "arrow NP 1-2 -> 7", "italic 3-5", "italic 4", "strike 7",
                 "dashed NP 3-5", "dashed N 2" })
            QTest::newRow(text) << QString::fromUtf8(text);
        QTest::newRow("a label in another script") << QString::fromUtf8("roof ع 1-2");
    }
    void roundTrip()
    {
        QFETCH(QString, text);
        const auto mark = markFromText(text);
        QVERIFY2(mark, qPrintable(text));
        QCOMPARE(markText(*mark), text);
        QCOMPARE(MarksLine::fromText(text + "; " + text).text(), text + "; " + text);
    }

    // What is not a mark stays in its place, written back as it was read.
    void unreadablePartsAreKept_data()
    {
        QTest::addColumn<QString>("part");
        for (const char* text : { "roof", "roof 3-5", "italic NP 3-5", "index NP 3-5",
                 "arrow 7 NP 1-2", "arrow 7 -> 1-2", "roof NP 5-3", "roof NP 0-2", "rooof NP 1-2",
                 "index 3-4 i", "roof NP 1-2 3", "strike -7", "dashed NP 1-99999999" })
            QTest::newRow(text) << QString::fromUtf8(text);
    }
    void unreadablePartsAreKept()
    {
        QFETCH(QString, part);
        QVERIFY(!markFromText(part));
        const QString line = "italic 1; " + part + "; strike 2";
        const MarksLine read = MarksLine::fromText(line);
        QCOMPARE(read.text(), line);
        QCOMPARE(read.unreadable(), QStringList { part });
        QCOMPARE(read.marks().size(), 2);
    }

    void editingALine()
    {
        MarksLine line = MarksLine::fromText(QStringLiteral("index NP 1-2 i;  bogus ;roof NP 3-5"));
        QCOMPARE(line.text(), QStringLiteral("index NP 1-2 i; bogus; roof NP 3-5"));
        // A node has one index: a new one replaces it in its place.
        line.set(*markFromText(QStringLiteral("index NP 1-2 j")));
        QCOMPARE(line.text(), QStringLiteral("index NP 1-2 j; bogus; roof NP 3-5"));
        line.set(*markFromText(QStringLiteral("arrow 6 -> NP 1-2")));
        line.set(*markFromText(QStringLiteral("arrow 6 -> NP 1-2")));
        QCOMPARE(line.marks().size(), 3);
        // Removing the marks on a node takes arrows to it too, never what
        // could not be read.
        QVERIFY(line.removeAllOn(NodeAddress { QStringLiteral("NP"), 1, 2 }));
        QCOMPARE(line.text(), QStringLiteral("bogus; roof NP 3-5"));
        QVERIFY(!line.removeAllOn(NodeAddress { QStringLiteral("NP"), 1, 2 }));
        QVERIFY(MarksLine::fromText(QStringLiteral("  ")).isEmpty());
    }

    // Marks are found on the nodes they name; one the tree does not have is
    // reported, not dropped.
    void placement()
    {
        const Tree tree(gardenTree);
        const QVector<Mark> marks {
            *markFromText(QStringLiteral("roof NP 5-6")),
            *markFromText(QStringLiteral("index NP 1-2 i")),
            *markFromText(QStringLiteral("arrow 3 -> NP 1-2")),
            *markFromText(QStringLiteral("italic 4-6")),
            *markFromText(QStringLiteral("dashed N 2")),
            *markFromText(QStringLiteral("roof VP 3-5")), // VP covers 3-6
            *markFromText(QStringLiteral("strike 9")), // six words
            *markFromText(QStringLiteral("arrow 3 -> PP 1-2")),
        };
        const MarkPlacement placement = placeMarks(tree.top.get(), marks);
        QCOMPARE(placement.placed.size(), 5);
        QCOMPARE(placement.notPlaced, (QVector<Mark> { marks[5], marks[6], marks[7] }));

        auto label = [](const NODE* n) { return n ? n->str : QStringLiteral("-"); };
        QCOMPARE(label(placement.placed[0].nodes.value(0)), QStringLiteral("NP"));
        QCOMPARE(label(placement.placed[0].nodes[0]->child[1]->child[0].get()),
            QStringLiteral("garden"));
        QCOMPARE(label(placement.placed[2].nodes.value(0)), QStringLiteral("sleeps"));
        QCOMPARE(label(placement.placed[2].head), QStringLiteral("NP"));
        QStringList italic;
        for (const NODE* n : placement.placed[3].nodes)
            italic << n->str;
        QCOMPARE(italic, (QStringList { "in", "the", "garden" }));
        QCOMPARE(label(placement.placed[4].nodes.value(0)), QStringLiteral("N"));
    }

    // A node's name is its label and its words; a unary chain is named by
    // its highest node; every visible node reads back to itself.
    void addressesReadBack()
    {
        const Tree tree(QStringLiteral("(S(NP(NP(N(dogs))))(VP(V(bark))))"));
        const TreeAddresses addresses(tree.top.get());
        QCOMPARE(addresses.words().size(), 2);
        const NODE* s = tree.top->child[0].get();
        const NODE* outerNp = s->child[0].get();
        QCOMPARE(addressText(*addresses.addressOf(outerNp)), QStringLiteral("NP 1"));
        QCOMPARE(addresses.find(*addresses.addressOf(outerNp->child[0].get())), outerNp);
        QCOMPARE(addressText(*addresses.addressOf(addresses.words()[1])), QStringLiteral("2"));
        QVERIFY(!addresses.addressOf(tree.top.get()));
        QCOMPARE(addresses.find(NodeAddress { QStringLiteral("VP"), 2, 2 }), s->child[1].get());
    }
};

QTEST_MAIN(TestMarks)
#include "tst_marks.moc"
