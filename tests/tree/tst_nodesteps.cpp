// Walking a drawn tree with the arrow keys: which node each key leads to,
// left to right and right to left.

#include "FakeLabelMetrics.h"

#include "grammar/NODE.h"
#include "grammar/Trace.h"
#include "tree/NodeSteps.h"
#include "tree/TreeBuilder.h"

#include <QtTest>

namespace {

// "the boy saw a dog": the words sit at different depths.
const QString sawADog = QStringLiteral("(S(NP(Det(the))(N(boy)))(VP(V(saw))(NP(Det(a))(N(dog)))))");

void collectWords(const NODE* node, QStringList& words)
{
    if (node->child.empty())
        words << node->str;
    for (const auto& child : node->child)
        collectWords(child.get(), words);
}

// A node as the table names it: its label and its words, or a word alone.
QString nameOf(const NODE* node)
{
    if (!node)
        return QStringLiteral("(none)");
    if (node->child.empty())
        return node->str;
    QStringList words;
    collectWords(node, words);
    return node->str + ":" + words.join(' ');
}

std::unique_ptr<NODE> build(const QString& parse)
{
    const FakeLabelMetrics metrics;
    trace::Capture quiet;
    TreeBuilder builder;
    return builder.buildTreeFromParsed(parse, metrics, 4, {});
}

} // namespace

class TestNodeSteps : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // From no node, each key of `keys` in turn; the nodes reached, the
    // first one included.
    void keysVisitNodes_data()
    {
        QTest::addColumn<bool>("rtl");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("visited");
        const QString s = "S:the boy saw a dog", np1 = "NP:the boy", vp = "VP:saw a dog",
                      np2 = "NP:a dog", det1 = "Det:the", n1 = "N:boy", v = "V:saw";
        QTest::newRow("up at the top stays") << false << "U" << QStringList { s, s };
        QTest::newRow("down the left edge to a word")
            << false << "DDDD" << QStringList { s, np1, det1, "the", "the" };
        QTest::newRow("back up from a word")
            << false << "DDDUUU" << QStringList { s, np1, det1, "the", det1, np1, s };
        QTest::newRow("siblings, then the end of the row")
            << false << "DRRL" << QStringList { s, np1, vp, vp, np1 };
        QTest::newRow("along a row into a cousin")
            << false << "DDRRRR" << QStringList { s, np1, det1, n1, v, np2, np2 };
        // The words of the subject and the verb share their row with the
        // object's determiner, drawn as high as they are.
        QTest::newRow("a row of words and a node")
            << false << "DDDRRRRL"
            << QStringList { s, np1, det1, "the", "boy", "saw", "Det:a", "N:dog", "Det:a" };
        QTest::newRow("left at the start stays")
            << false << "DDL" << QStringList { s, np1, det1, det1 };
        QTest::newRow("right to left: Left is the next node")
            << true << "DLLR" << QStringList { s, np1, vp, vp, np1 };
        QTest::newRow("right to left: a row's cousins")
            << true << "DDLLLR" << QStringList { s, np1, det1, n1, v, np2, v };
        QTest::newRow("right to left: Right at the start stays")
            << true << "DDR" << QStringList { s, np1, det1, det1 };
    }
    void keysVisitNodes()
    {
        QFETCH(bool, rtl);
        QFETCH(QString, keys);
        QFETCH(QStringList, visited);
        const std::unique_ptr<NODE> top = build(sawADog);
        QVERIFY(top);
        const NODE* current = stepFrom(top.get(), nullptr, NodeStep::Up, rtl);
        QStringList reached { nameOf(current) };
        for (const QChar key : keys) {
            const NodeStep step = key == 'L' ? NodeStep::Left
                : key == 'R'                 ? NodeStep::Right
                : key == 'U'                 ? NodeStep::Up
                                             : NodeStep::Down;
            current = stepFrom(top.get(), current, step, rtl);
            reached << nameOf(current);
        }
        QCOMPARE(reached, visited);
    }

    // A node of another tree (the one before a rebuild) starts again at
    // the top; no tree, no node.
    void strangersAndNoTree()
    {
        const std::unique_ptr<NODE> top = build(sawADog);
        const std::unique_ptr<NODE> other = build(sawADog);
        const NODE* foreign = firstShownNode(other.get());
        QCOMPARE(nameOf(stepFrom(top.get(), foreign, NodeStep::Down, false)),
            QString("S:the boy saw a dog"));
        QCOMPARE(stepFrom(nullptr, foreign, NodeStep::Down, false), nullptr);
        QCOMPARE(firstShownNode(nullptr), nullptr);
    }
};

QTEST_MAIN(TestNodeSteps)
#include "tst_nodesteps.moc"
