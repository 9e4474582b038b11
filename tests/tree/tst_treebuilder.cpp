/*
 * Checks how bracketed text becomes a NODE tree: cutting and rejoining the text, measuring and
 * placing the nodes, and reporting text that cannot be read. Table rows feed short texts to the
 * TreeBuilder with fixed label widths, and dump flattens the resulting tree into strings to
 * compare. Random and very large texts have no written expectation, so checkTree tests the layout
 * rules on them instead. Those tests learn from the success line in the trace whether a tree was
 * laid out, so a trace::Capture must exist before reading starts. Error boxes are replaced by a
 * callback that appends to a list.
 */
#include "FakeLabelMetrics.h"

#include "grammar/Trace.h"
#include "tree/DiagramGeometry.h"
#include "tree/TreeBuilder.h"
#include "tree/TreeTeardown.h"

#include <QRandomGenerator>
#include <QtTest>

#include <vector>

namespace {

using Messages = QStringList; // "title|text"

// The returned callback keeps a reference to the list, so the list must outlive every reading that
// may call it.
TreeBuilder::MessageBox recordInto(Messages& messages)
{
    return [&messages](const QString& title, const QString& text) {
        messages << title + QLatin1Char('|') + text;
    };
}

// Pre-order "label|level|textWidth|width|x|centre", one entry per node.
QStringList dump(const NODE* node)
{
    // Recursive, one call per level, so it suits the small trees of the tables; checkTree walks
    // the deep ones with its own stack.
    QStringList out;
    out << QStringList { node->str, QString::number(node->level), QString::number(node->textWidth),
        QString::number(node->width), QString::number(node->x), QString::number(nodeCentre(*node)) }
               .join(QLatin1Char('|'));
    for (const auto& c : node->child)
        out << dump(c.get());
    return out;
}

// Goes through parseTree alone, which already measures and places the nodes when the reading
// succeeds. The lines that buildTreeFromParsed adds to the trace, such as "Drawing", do not appear
// here.
std::unique_ptr<NODE> readText(
    const QString& outputText, const LabelMetrics& metrics, int spacer, Messages& messages)
{
    TreeBuilder builder;
    return builder.parseTree(
        TreeBuilder::cutPieces(outputText), metrics, spacer, recordInto(messages));
}

// Length in pieces from a small alphabet weighted toward brackets and blanks.
QString randomText(QRandomGenerator& rng, int length)
{
    // Six of the sixteen entries are brackets. The emoji and "%1" each take two QChars, so a text
    // can be longer than its number of pieces.
    static const QStringList alphabet { "(", "(", "(", ")", ")", ")", " ", "\t", "a", "Z", "\u00e9",
        "\u4e2d", "\U0001F600", "\n", "[", "%1" };
    QString text;
    for (int i = 0; i < length; ++i)
        text += alphabet[int(rng.bounded(alphabet.size()))];
    return text;
}

// The layout rules, checked node by node without recursion.
void checkTree(const NODE* top, bool laidOut, int spacer, const LabelMetrics& metrics)
{
    // The root is an unlabelled node above all the constituents of the text, which is why
    // "(A(b))(C(d))" can give one tree. A failing QCOMPARE returns from this helper only; a caller
    // that must stop has to ask QTest::currentTestFailed.
    QCOMPARE(top->level, 0);
    QVERIFY(top->str.isEmpty());
    QVERIFY(top->parent == nullptr);
    std::vector<const NODE*> pending { top };
    while (!pending.empty()) {
        const NODE* n = pending.back();
        pending.pop_back();
        if (!laidOut) {
            QCOMPARE(n->width, 0);
            QCOMPARE(n->x, 0);
        } else {
            // A node without children is measured in the terminal font, all others in the other
            // font. This holds for a root without children too, as empty text gives.
            QCOMPARE(n->textWidth, metrics.width(n->str, n->child.empty()));
            QVERIFY(n->width >= n->textWidth);
        }
        for (size_t i = 0; i < n->child.size(); ++i) {
            const NODE* c = n->child[i].get();
            QVERIFY(c);
            QCOMPARE(c->parent, n);
            QCOMPARE(c->level, n->level + 1);
            if (laidOut) {
                // The first child starts at its parent's left edge, and each later one a spacer
                // after the end of its left neighbour. Children narrower than their parent are
                // therefore packed left, not centred.
                if (i == 0)
                    QCOMPARE(c->x, n->x);
                else
                    QCOMPARE(c->x, n->child[i - 1]->x + n->child[i - 1]->width + spacer);
                // An only child takes over its parent's width, so that both have the same centre.
                // The root is left out of this check.
                if (n->child.size() == 1 && n->parent)
                    QCOMPARE(c->width, n->width);
            }
            pending.push_back(c);
        }
    }
}

// Label length times three, one more in the terminal font.
class LengthMetrics : public LabelMetrics {
public:
    // "NP" measures 6, or 7 as a word; the extra one makes a label measured in the wrong font show
    // up in checkTree. An empty leaf measures 1, and a character outside the basic plane counts as
    // two.
    int width(const QString& label, bool terminal) const override
    {
        return label.size() * 3 + (terminal ? 1 : 0);
    }
};

} // namespace

// Qt Test runs each slot once for every row of the slot named like it with _data added. Column
// names and types there must match the QFETCH lines, or the fetch fails at run time.
class TestTreeBuilder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cutPieces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("pieces");
        QTest::newRow("one constituent") << "(S(a))" << QStringList { "(S(a))" };
        QTest::newRow("blank between") << "(A(b)) (C(d))" << QStringList { "(A(b))", "(C(d))" };
        QTest::newRow("brackets touch") << "(A(b))(C(d))" << QStringList { "(A(b))", "(C(d))" };
        QTest::newRow("tab between") << "(A(b))\t(C(d))" << QStringList { "(A(b))", "(C(d))" };
        // Cuts fall wherever a closing bracket meets an opening one, at whatever depth, so a piece
        // need not have balanced brackets.
        QTest::newRow("inside a constituent") << "(S(a)(b))" << QStringList { "(S(a)", "(b))" };
        // Only a single blank between the brackets is a cut; with two, the text stays in one
        // piece.
        QTest::newRow("two blanks stay") << "(A(b))  (C(d))" << QStringList { "(A(b))  (C(d))" };
        // The tab makes the cut here, and the blank before it stays at the end of the first piece.
        QTest::newRow("blank then tab") << "(A) \t(B)" << QStringList { "(A) ", "(B)" };
        QTest::newRow("blank in a label") << "(N(New York))" << QStringList { "(N(New York))" };
        QTest::newRow("empty pieces kept") << "a\t\tb" << QStringList { "a", "", "b" };
        QTest::newRow("empty text") << "" << QStringList { "" };
    }
    void cutPieces()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, pieces);
        QCOMPARE(TreeBuilder::cutPieces(text), pieces);
    }

    void buildOutFromString_data()
    {
        QTest::addColumn<QStringList>("pieces");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << QStringList() << "";
        QTest::newRow("one") << QStringList { "(a)" } << "(a)";
        QTest::newRow("three") << QStringList { "a", "b", "c" } << "a b c";
        // One blank goes between neighbours, so two empty pieces give a single blank, while an
        // empty list gives empty text.
        QTest::newRow("empty pieces") << QStringList { "", "" } << " ";
    }
    void buildOutFromString()
    {
        QFETCH(QStringList, pieces);
        QFETCH(QString, text);
        QCOMPARE(TreeBuilder::buildOutFromString(pieces), text);
    }

    // Cutting and joining again turns tabs into blanks and ") (" into ")(".
    void normalise_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("normalised");
        QTest::newRow("tab") << "(A(b))\t(C(d))"
                             << "(A(b))(C(d))";
        QTest::newRow("blank") << "(S(a) (b))"
                               << "(S(a)(b))";
        QTest::newRow("touching") << "(S(a)(b))"
                                  << "(S(a)(b))";
        QTest::newRow("two blanks") << "(A(b))  (C(d))"
                                    << "(A(b))  (C(d))";
        // The two tabs leave an empty piece between them, and joining gives two blanks. That no
        // longer matches ") (", so both blanks stay.
        QTest::newRow("two tabs") << "(A)\t\t(B)"
                                  << "(A)  (B)";
        QTest::newRow("blank and tab") << "(A) \t(B)"
                                       << "(A)  (B)";
        QTest::newRow("tab in a label") << "(x\ty)"
                                        << "(x y)";
    }
    void normalise()
    {
        QFETCH(QString, text);
        QFETCH(QString, normalised);
        QCOMPARE(TreeBuilder::normalise(TreeBuilder::cutPieces(text)), normalised);
    }

    void layout_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("spacer");
        QTest::addColumn<QString>("widths");
        QTest::addColumn<QStringList>("nodes");

        // The next three-row group shares this result, as the separator must not affect the
        // layout. With spacer 4, C starts at 0 + 10 + 4 = 14 and the root is 10 + 4 + 9 = 23 wide.
        // In the width lists a star marks a word, measured in the terminal font.
        const QString twoTrees = "A=10,*b=6,C=9,*d=5";
        const QStringList twoTreesNodes { "|0|0|23|0|11", "A|1|10|10|0|5", "b|2|6|10|0|5",
            "C|1|9|9|14|18", "d|2|5|9|14|18" };

        // Widths come up from the words: NP's label needs 18 but "dogs" needs 30, so S is 30 + 10
        // + 28 = 68 wide. VP starts at 30 + 10 = 40, and its centre is 40 + 28 / 2 = 54.
        QTest::newRow("dogs bark")
            << "(S(NP(N(dogs)))(VP(V(bark))))" << 10 << "S=8,NP=18,N=9,*dogs=30,VP=17,V=8,*bark=28"
            << QStringList { "|0|0|68|0|34", "S|1|8|68|0|34", "NP|2|18|30|0|15", "N|3|9|30|0|15",
                   "dogs|4|30|30|0|15", "VP|2|17|28|40|54", "V|3|8|28|40|54",
                   "bark|4|28|28|40|54" };
        // Clause's children need only 8 + 10 + 8 = 26, so its own label sets the width of 80. C
        // then starts at 80 + 10 = 90, clear of the label and not merely of the words.
        QTest::newRow("wide label, two constituents")
            << "(Clause(A(a))(B(b)))(C(c))" << 10 << "Clause=80,A=8,*a=7,B=8,*b=7,C=9,*c=6"
            << QStringList { "|0|0|99|0|49", "Clause|1|80|80|0|40", "A|2|8|8|0|4", "a|3|7|8|0|4",
                   "B|2|8|8|18|22", "b|3|7|8|18|22", "C|1|9|9|90|94", "c|2|6|9|90|94" };
        QTest::newRow("empty text") << "" << 10 << "" << QStringList { "|0|0|0|0|0" };
        QTest::newRow("empty labels")
            << "(())" << 10 << "" << QStringList { "|0|0|0|0|0", "|1|0|0|0|0", "|2|0|0|0|0" };
        QTest::newRow("trees touching") << "(A(b))(C(d))" << 4 << twoTrees << twoTreesNodes;
        QTest::newRow("trees a blank apart") << "(A(b)) (C(d))" << 4 << twoTrees << twoTreesNodes;
        QTest::newRow("trees a tab apart") << "(A(b))\t(C(d))" << 4 << twoTrees << twoTreesNodes;
        QTest::newRow("blank inside a label")
            << "(N(New York))" << 10 << "N=9,*New York=40"
            << QStringList { "|0|0|40|0|20", "N|1|9|40|0|20", "New York|2|40|40|0|20" };
        // Closing brackets missing at the end of the text are no error: the tree counts as read
        // and is laid out.
        QTest::newRow("node left open")
            << "(S(a)" << 10 << "S=8,*a=5"
            << QStringList { "|0|0|8|0|4", "S|1|8|8|0|4", "a|2|5|8|0|4" };
        // The word's 50 passes up through every ancestor, whose own labels need only 9.
        QTest::newRow("chain of only children")
            << "(A(B(C(wordlong))))" << 10 << "A=9,B=9,C=9,*wordlong=50"
            << QStringList { "|0|0|50|0|25", "A|1|9|50|0|25", "B|2|9|50|0|25", "C|3|9|50|0|25",
                   "wordlong|4|50|50|0|25" };
        // The children keep their own widths and start at 0, 0 + 5 + 10 = 15 and 15 + 6 + 10 = 31;
        // the rest of Clause's 100 stays free on the right.
        QTest::newRow("wide parent packs children left")
            << "(Clause(a)(b)(c))" << 10 << "Clause=100,*a=5,*b=6,*c=7"
            << QStringList { "|0|0|100|0|50", "Clause|1|100|100|0|50", "a|2|5|5|0|2",
                   "b|2|6|6|15|18", "c|2|7|7|31|34" };
        QTest::newRow("word measured in its own font")
            << "(N(N))" << 10 << "N=9,*N=5"
            << QStringList { "|0|0|9|0|4", "N|1|9|9|0|4", "N|2|5|9|0|4" };
        // P is 4 + 3 + 5 = 12 wide. The word y starts at 7 and is 5 wide, and integer division
        // puts its centre at 7 + 2 = 9.
        QTest::newRow("odd widths truncate the centre")
            << "(P(x)(y))" << 3 << "P=1,*x=4,*y=5"
            << QStringList { "|0|0|12|0|6", "P|1|1|12|0|6", "x|2|4|4|0|2", "y|2|5|5|7|9" };
    }
    void layout()
    {
        QFETCH(QString, text);
        QFETCH(int, spacer);
        QFETCH(QString, widths);
        QFETCH(QStringList, nodes);
        const FakeLabelMetrics metrics = FakeLabelMetrics::fromList(widths);
        trace::Capture capture;
        Messages messages;
        const auto top = readText(text, metrics, spacer, messages);
        QCOMPARE(dump(top.get()), nodes);
        QCOMPARE(metrics.unknown, QStringList());
        QCOMPARE(messages, Messages());
        // Only the first line is compared here; buildTreeFromParsedTrace checks the whole trace.
        QVERIFY(capture.text().startsWith("Finished parsing tree successfully\n"));
    }

    void positionsStartAtTheGivenEdge()
    {
        const FakeLabelMetrics metrics = FakeLabelMetrics::fromList("A=10,*b=6,C=9,*d=5");
        trace::Capture capture;
        Messages messages;
        auto top = readText("(A(b))(C(d))", metrics, 4, messages);
        // Places the already measured tree a second time. Widths stay as they were and every
        // position moves by 25: C goes from 14 to 39, and its centre to 39 + 4 = 43.
        TreeBuilder::traverseNodesX(top.get(), 25, 4);
        QCOMPARE(dump(top.get()),
            QStringList({ "|0|0|23|25|36", "A|1|10|10|25|30", "b|2|6|10|25|30", "C|1|9|9|39|43",
                "d|2|5|9|39|43" }));
    }

    void readingFailures_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("traceText");
        QTest::addColumn<Messages>("messages");
        QTest::addColumn<QStringList>("labelsRead");

        // When the text runs out before the bracket that must follow, the error goes to the
        // message box as well as the trace, without a position. The unfinished label "dog" gets no
        // node.
        QTest::newRow("no bracket after a label")
            << "(S(dog"
            << "Error: Unknown token \"d\" at d. Expecting bracket.\n"
            << Messages { "parseTree|<p>Error: Unknown token \"d\" at d. Expecting bracket.</p>" }
            << QStringList { "", "S" };
        QTest::newRow("text ends at an opening bracket")
            << "(S("
            << "Error: Unknown token \"\" at . Expecting bracket.\n"
            << Messages { "parseTree|<p>Error: Unknown token \"\" at . Expecting bracket.</p>" }
            << QStringList { "", "S" };
        // From here on a wrong character stands where a bracket must be. These errors go to the
        // trace only, with the character's index counted from 0: "(A(b))" fills 0 to 5, so the
        // first blank is at 6.
        QTest::newRow("two blanks between trees")
            << "(A(b))  (C(d))"
            << "Error: Unknown token \" \" at 6  . Expecting bracket.\n"
            << Messages() << QStringList { "", "A", "b" };
        QTest::newRow("text before the first bracket")
            << "x(A)"
            << "Error: Unknown token \"x\" at 0 x. Expecting bracket.\n"
            << Messages() << QStringList { "" };
        // A label can only follow an opening bracket directly, so the c after "(b)" is an error
        // even though A is still open.
        QTest::newRow("text after a closing bracket")
            << "(A(b)c)"
            << "Error: Unknown token \"c\" at 5 c. Expecting bracket.\n"
            << Messages() << QStringList { "", "A", "b" };
        // The bracket at 3 has only the root left to close. Reading stops there, so B never gets a
        // node.
        QTest::newRow("closing bracket closes nothing")
            << "(A))(B)"
            << "Error: Unknown token \")\" at 3 ). Expecting bracket.\n"
            << Messages() << QStringList { "", "A" };
        QTest::newRow("closing bracket first")
            << ")"
            << "Error: Unknown token \")\" at 0 ). Expecting bracket.\n"
            << Messages() << QStringList { "" };
        // The whole character is reported, not the first half of its surrogate pair.
        QTest::newRow("character outside the basic plane")
            << "(A)\U0001F600"
            << "Error: Unknown token \"\U0001F600\" at 3 \U0001F600. Expecting bracket.\n"
            << Messages() << QStringList { "", "A" };
        QTest::newRow("percent sign reported as is")
            << "(A)%1"
            << "Error: Unknown token \"%\" at 3 %. Expecting bracket.\n"
            << Messages() << QStringList { "", "A" };
    }
    void readingFailures()
    {
        QFETCH(QString, text);
        QFETCH(QString, traceText);
        QFETCH(Messages, messages);
        QFETCH(QStringList, labelsRead);
        // S, A and b have widths here, so the zeros expected below show that measuring never
        // began, not that the labels measured nothing.
        const FakeLabelMetrics metrics = FakeLabelMetrics::fromList("S=8,A=8,*b=5");
        trace::Capture capture;
        Messages shown;
        const auto top = readText(text, metrics, 10, shown);
        QCOMPARE(capture.text(), traceText);
        QCOMPARE(shown, messages);

        // The nodes read so far stay, unmeasured and unplaced.
        QStringList labels;
        const QStringList nodes = dump(top.get());
        for (const QString& node : nodes) {
            const QStringList fields = node.split(QLatin1Char('|'));
            labels << fields[0];
            QCOMPARE(fields.mid(2), QStringList({ "0", "0", "0", "0" }));
        }
        QCOMPARE(labels, labelsRead);
    }

    void buildTreeFromParsedTrace_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("traceText");
        QTest::addColumn<bool>("whole");
        QTest::newRow("read") << "(S(a))\t(B(b))"
                              << "Finished parsing tree successfully\n\n\n\n"
                                 "Traversing nodes to set widths and x value\n\n\nDrawing\n"
                              << true;
        // A failed reading still returns a tree and still reaches "Drawing"; only the traversal
        // line is missing, as nothing is measured or placed.
        QTest::newRow("failed")
            << "(S(a))x"
            << "Error: Unknown token \"x\" at 6 x. Expecting bracket.\n\n\nDrawing\n"
            << false;
    }
    void buildTreeFromParsedTrace()
    {
        QFETCH(QString, text);
        QFETCH(QString, traceText);
        FakeLabelMetrics metrics = FakeLabelMetrics::fromList("S=8,*a=5,B=8,*b=6");
        trace::Capture capture;
        Messages messages;
        TreeBuilder builder;
        const auto top = builder.buildTreeFromParsed(text, metrics, 10, recordInto(messages));
        QVERIFY(top);
        QCOMPARE(capture.text(), traceText);
        QCOMPARE(builder.constituentList, TreeBuilder::cutPieces(text));
        QCOMPARE(messages, Messages());

        // A rebuild that has the same text's tree at hand writes what
        // reading it again would have written.
        QFETCH(bool, whole);
        QCOMPARE(builder.readWhole, whole);
        if (whole) {
            trace::Capture again;
            // Static, so it needs neither a builder nor the text. Its output has to be kept
            // identical to the trace of a successful reading.
            TreeBuilder::traceReadAgain();
            QCOMPARE(again.text(), traceText);
        }
    }

    void fontMetricsMeasureEachFontAndSpacer()
    {
        QFont word(QStringLiteral("Times New Roman"));
        word.setFixedPitch(true);
        word.setPointSize(40);
        QFont other(QStringLiteral("Times New Roman"));
        other.setFixedPitch(true);
        other.setPointSize(10);
        const FontLabelMetrics metrics(word, other);
        // The point sizes 40 and 10 lie far enough apart for a mix-up of the two fonts to show.
        const QString label = QStringLiteral("NP");
        QCOMPARE(metrics.width(label, true), QFontMetrics(word).horizontalAdvance(label));
        QCOMPARE(metrics.width(label, false), QFontMetrics(other).horizontalAdvance(label));
        QVERIFY(metrics.width(label, true) > metrics.width(label, false));
        QCOMPARE(metrics.width(QString(), true), 0);
        QCOMPARE(metrics.spacer(), QFontMetrics(other).averageCharWidth() * 2);
    }

    // Whatever the text, reading gives a sound tree, drawing it works, and a
    // failed reading leaves everything unplaced.
    void anyTextGivesATree()
    {
        // The fixed seed gives the same texts on every run, so a failing round can be repeated.
        QRandomGenerator rng(20240611);
        const LengthMetrics metrics;
        trace::Capture capture;
        for (int round = 0; round < 3000; ++round) {
            const QString text = randomText(rng, int(rng.bounded(120)));
            Messages messages;
            TreeBuilder builder;
            const auto top = builder.buildTreeFromParsed(text, metrics, 7, recordInto(messages));
            QVERIFY2(top, qPrintable(text));
            // The trace is the only sign used here of how the reading ended, and it decides which
            // half of checkTree's rules applies.
            const bool laidOut = capture.text().contains("Finished parsing tree successfully");
            checkTree(top.get(), laidOut, 7, metrics);
            // Without this check the loop would run on after a failure in checkTree, and the text
            // that caused it would not be reported.
            if (QTest::currentTestFailed())
                QFAIL(qPrintable("text: " + text));
            // Run for failed readings too, in alternating directions. Nothing is compared: the
            // diagram only has to be laid out without crashing, whatever the tree.
            layOutDiagram(top.get(), 300, { 16, 13, 4 }, round % 2 == 1, {});
            // A success line left over from an earlier round would make a later failed reading
            // look laid out.
            capture.clear();
        }
    }

    void deepAndLongTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("laidOut");
        const int n = 200000;
        // One closing bracket after the word is enough: the other 199999 nodes stay open, and the
        // text still counts as read. Any step that recursed once per level would risk exhausting
        // the stack here.
        QTest::newRow("unclosed nesting") << QString(n, QLatin1Char('(')) + "a)" << true;
        QTest::newRow("nesting without an end") << QString(n, QLatin1Char('(')) + "a" << false;
        QTest::newRow("closing brackets") << QString(n, QLatin1Char(')')) << false;
        // This row tries breadth instead of depth. Each word is 4 wide, so the root comes to
        // 200000 * 4 + 199999 * 7 = 2199993, well within an int.
        QTest::newRow("many trees") << QString("(a)").repeated(n) << true;
        QTest::newRow("one long label") << "(" + QString(n, QLatin1Char('w')) + ")" << true;
    }
    void deepAndLongTexts()
    {
        QFETCH(QString, text);
        QFETCH(bool, laidOut);
        const LengthMetrics metrics;
        trace::Capture capture;
        Messages messages;
        TreeBuilder builder;
        auto top = builder.buildTreeFromParsed(text, metrics, 7, recordInto(messages));
        QVERIFY(top);
        QCOMPARE(capture.text().contains("Finished parsing tree successfully"), laidOut);
        checkTree(top.get(), laidOut, 7, metrics);
        const DiagramGeometry g = layOutDiagram(top.get(), 300, { 16, 13, 4 }, false, {});
        // Something is drawn when a label shows text (the nesting left open
        // never reaches its word).
        bool showsText = false;
        // An explicit stack again, for the same depth; the search ends at the first label with
        // text.
        std::vector<const NODE*> pending { top.get() };
        while (!pending.empty() && !showsText) {
            const NODE* n = pending.back();
            pending.pop_back();
            showsText = !n->str.isEmpty();
            for (const auto& c : n->child)
                pending.push_back(c.get());
        }
        // The comparison works both ways: a tree whose labels are all empty must give no items at
        // all, so not even lines between its nodes.
        QCOMPARE(!g.items.empty(), showsText);
        // Each node owns its children, so plain destruction of a chain this deep could nest one
        // destructor call per level; the tree is handed to destroyTree instead.
        destroyTree(std::move(top));
    }
};

// The macro's main creates the application object that QFontMetrics needs. As the Q_OBJECT class
// is declared in a .cpp file, its moc output has to be included after it.
QTEST_MAIN(TestTreeBuilder)
#include "tst_treebuilder.moc"
