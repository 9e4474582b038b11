// Glosses laid out with the words: each under its word in either direction,
// the words kept apart for wide glosses, the translation under the tree.

#include "FakeLabelMetrics.h"

#include "grammar/Trace.h"
#include "marks/MarkPlacement.h"
#include "tree/DiagramGlosses.h"
#include "tree/DiagramMarks.h"
#include "tree/LabelMetrics.h"
#include "tree/NodeFonts.h"
#include "tree/TreeBuilder.h"
#include "tree/TreeTeardown.h"

#include <QFontMetrics>
#include <QtTest>

#include <algorithm>

namespace {

// "the dog sleeps in the garden"
const QString garden = QStringLiteral(
    "(S(NP(Det(the))(N(dog)))(VP(V(sleeps))(PP(P(in))(NP(Det(the))(N(garden))))))");
const QStringList gardenWords { "the", "dog", "sleeps", "in", "the", "garden" };

std::vector<const NODE*> leaves(const NODE* top)
{
    std::vector<const NODE*> found;
    std::vector<const NODE*> stack { top };
    while (!stack.empty()) {
        const NODE* n = stack.back();
        stack.pop_back();
        if (n != top && n->child.empty())
            found.push_back(n);
        for (auto c = n->child.rbegin(); c != n->child.rend(); ++c)
            if (*c)
                stack.push_back(c->get());
    }
    return found;
}

// A glossed diagram beside the same tree laid out without glosses.
struct Glossed {
    DiagramStyle style;
    std::unique_ptr<NODE> top;
    FontNumbers f {};
    int spacer = 0;
    DiagramGeometry plain, glossed;

    Glossed(bool rtl, const ClauseGlosses& glosses, const QString& marks = QString(),
        const QString& tree = garden)
    {
        style.terminalNodeFont = terminalNodeFontFor(QStringLiteral("Times New Roman"), 18);
        style.otherNodeFont = otherNodeFontFor();
        style.rtl = rtl;
        const FontLabelMetrics metrics(style.terminalNodeFont, style.otherNodeFont);
        spacer = metrics.spacer();
        trace::Capture quiet;
        TreeBuilder builder;
        top = builder.buildTreeFromParsed(tree, metrics, spacer, {});
        const QFontMetrics other(style.otherNodeFont);
        f = { other.height(), other.ascent(), QFontMetrics(style.terminalNodeFont).descent() };
        const QVector<Mark> placed = MarksLine::fromText(marks).marks();
        plain = layOutDiagram(top.get(), top->width, f, rtl, {});
        markDiagram(plain, placeMarks(top.get(), placed), style, f);
        const NodeSpans spans = glossedSpans(top.get(), glosses, style, spacer);
        glossed = layOutDiagram(top.get(), glossedWidth(top.get(), spans), f, rtl, {}, &spans);
        markDiagram(glossed, placeMarks(top.get(), placed), style, f);
        glossDiagram(glossed, top.get(), glosses, style, f);
    }
    ~Glossed() { destroyTree(std::move(top)); }

    // The label of the n-th word of the clause, from 0.
    const DiagramItem* word(int n) const
    {
        const NODE* node = leaves(top.get()).at(size_t(n));
        for (const DiagramItem& item : glossed.items)
            if (item.kind == DiagramItem::Label && item.node == node)
                return &item;
        return nullptr;
    }
    // The glosses and the translation, in the order drawn.
    QList<DiagramItem> glossLabels() const
    {
        QList<DiagramItem> labels;
        for (const DiagramItem& item : glossed.items)
            if (item.gloss)
                labels << item;
        return labels;
    }
    // The words' and the glosses' lowest ink, roughly: baseline plus descent.
    int bottomOf(const DiagramItem& item) const
    {
        return item.at.y() + QFontMetrics(labelFont(item, style)).descent();
    }
};

int middleOf(const DiagramItem& item)
{
    return item.at.x() + item.width / 2;
}

} // namespace

class TestDiagramGlosses : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Glosses no wider than their words leave every node where the tree's
    // own measures put it, for trees of every shape: the spans follow the
    // same rules as the measuring.
    void spansKeepTheTreeWhereGlossesFit_data()
    {
        QTest::addColumn<QString>("tree");
        QTest::newRow("branching") << garden;
        QTest::newRow("chain of only children") << QStringLiteral("(S(NP(N(dogs))))");
        QTest::newRow("pieces") << QStringLiteral("(NP(N(a)))(VP(V(b))(Adv(c)))");
        QTest::newRow("wide label over narrow words")
            << QStringLiteral("(Sentence(Subject(a))(Predicate(b)))");
        QTest::newRow("only child under a wider label")
            << QStringLiteral("(S(VeryLongPhraseLabelName(N(a)))(V(b)))");
    }
    void spansKeepTheTreeWhereGlossesFit()
    {
        QFETCH(QString, tree);
        FakeLabelMetrics metrics;
        for (const char* label : { "S", "NP", "N", "VP", "V", "Adv", "Det", "PP", "P", "Sentence",
                 "Subject", "Predicate", "VeryLongPhraseLabelName" })
            metrics.other.insert(label, 10 * int(qstrlen(label)));
        for (const char* word : { "the", "dog", "dogs", "sleeps", "in", "garden", "a", "b", "c" })
            metrics.terminal.insert(word, 200);
        trace::Capture quiet;
        TreeBuilder builder;
        std::unique_ptr<NODE> top = builder.buildTreeFromParsed(tree, metrics, 7, {});
        DiagramStyle style;
        style.otherNodeFont = otherNodeFontFor();
        ClauseGlosses glosses;
        for (size_t i = 0; i < leaves(top.get()).size(); ++i)
            glosses.glosses << QStringLiteral("x");
        const NodeSpans spans = glossedSpans(top.get(), glosses, style, 7);
        std::vector<const NODE*> stack { top.get() };
        while (!stack.empty()) {
            const NODE* n = stack.back();
            stack.pop_back();
            QVERIFY2(spans.count(n), qPrintable(n->str));
            QCOMPARE(spans.at(n).x, n->x);
            QCOMPARE(spans.at(n).width, n->width);
            for (const auto& c : n->child)
                stack.push_back(c.get());
        }
        destroyTree(std::move(top));
    }

    // Each gloss is centred under its word, the n-th gloss under the n-th
    // word of the clause whatever the direction, on the line below it; a
    // gloss wider than its word widens the tree so that no two glosses
    // touch.
    void glossesUnderTheirWords_data()
    {
        QTest::addColumn<bool>("rtl");
        QTest::newRow("left to right") << false;
        QTest::newRow("right to left") << true;
    }
    void glossesUnderTheirWords()
    {
        QFETCH(bool, rtl);
        ClauseGlosses glosses;
        glosses.glosses = QStringList { "DEF", "dog", "sleep-PRS.3SG", "in",
            "DEF.very.long.gloss.for.a.short.word", "garden" };
        const Glossed g(rtl, glosses);
        const QList<DiagramItem> labels = g.glossLabels();
        QCOMPARE(labels.size(), 6);
        QList<std::pair<int, int>> extents;
        for (int n = 0; n < 6; ++n) {
            const DiagramItem* word = g.word(n);
            QVERIFY(word);
            QCOMPARE(word->text, gardenWords[n]);
            const DiagramItem& gloss = labels[n];
            QCOMPARE(gloss.text, glosses.glosses[n]);
            QVERIFY2(qAbs(middleOf(gloss) - middleOf(*word)) <= 1, qPrintable(gloss.text));
            const int ascent = QFontMetrics(labelFont(gloss, g.style)).ascent();
            QVERIFY(gloss.at.y() - ascent >= word->at.y());
            // Its runs in their fonts take the width laid out for them.
            const QVector<GlossPiece> pieces = glossPieces(gloss, g.style);
            QCOMPARE(qRound(pieces.first().at.x()), gloss.at.x());
            QVERIFY(qAbs(pieces.last().at.x() + pieces.last().width - (gloss.at.x() + gloss.width))
                <= 1);
            extents << std::pair { gloss.at.x(), gloss.at.x() + gloss.width };
        }
        std::sort(extents.begin(), extents.end());
        for (int i = 1; i < extents.size(); ++i)
            QVERIFY2(extents[i - 1].second < extents[i].first,
                qPrintable(QString::number(extents[i - 1].second)
                    + " >= " + QString::number(extents[i].first)));
        // The first word and its gloss lie at the reading direction's start.
        QCOMPARE(labels[0].at.x() < labels[5].at.x(), !rtl);
        QVERIFY(glossedWidth(g.top.get(), glossedSpans(g.top.get(), glosses, g.style, g.spacer))
            > g.top->width);
    }

    // Abbreviations in capitals are set smaller, run by run, the runs of a
    // gloss following each other on its baseline without a gap.
    void smallCapitals_data()
    {
        QTest::addColumn<QString>("gloss");
        QTest::addColumn<QStringList>("pieces");
        QTest::addColumn<QList<bool>>("small");
        QTest::newRow("suffix") << QStringLiteral("dog-PL") << QStringList { "dog-", "PL" }
                                << QList<bool> { false, true };
        QTest::newRow("person and number")
            << QStringLiteral("3SG") << QStringList { "3SG" } << QList<bool> { true };
        QTest::newRow("name") << QStringLiteral("John") << QStringList { "John" }
                              << QList<bool> { false };
        QTest::newRow("between") << QStringLiteral("the.DEF-one")
                                 << QStringList { "the.", "DEF", "-one" }
                                 << QList<bool> { false, true, false };
    }
    void smallCapitals()
    {
        QFETCH(QString, gloss);
        QFETCH(QStringList, pieces);
        QFETCH(QList<bool>, small);
        ClauseGlosses glosses;
        glosses.glosses = QStringList { gloss };
        const Glossed g(false, glosses);
        const QList<DiagramItem> labels = g.glossLabels();
        QCOMPARE(labels.size(), 1);
        QStringList texts;
        QList<bool> smallCaps;
        const QVector<GlossPiece> runs = glossPieces(labels[0], g.style);
        QVERIFY(qAbs(runs.first().at.x() - labels[0].at.x()) <= 1);
        double end = runs.first().at.x();
        for (const GlossPiece& piece : runs) {
            texts << piece.text;
            smallCaps << (piece.font.pointSizeF() < g.style.otherNodeFont.pointSizeF());
            QCOMPARE(piece.at.x(), end);
            QCOMPARE(piece.at.y(), double(labels[0].at.y()));
            end = piece.at.x() + piece.width;
        }
        QCOMPARE(texts, pieces);
        QCOMPARE(smallCaps, small);
    }

    // The translation in quotes, as written, centred under the whole tree,
    // below every word and gloss; a translation wider than the tree widens it.
    void translationUnderTheTree_data()
    {
        QTest::addColumn<bool>("rtl");
        QTest::addColumn<QString>("translation");
        QTest::newRow("left to right") << false << QStringLiteral("The dog sleeps in the garden.");
        QTest::newRow("right to left")
            << true << QStringLiteral("The boy read the new book at the UN.");
        QTest::newRow("wider than the tree")
            << false
            << QStringLiteral("A translation much longer than the six words of the clause, "
                              "running on and on well past either edge of its tree.");
    }
    void translationUnderTheTree()
    {
        QFETCH(bool, rtl);
        QFETCH(QString, translation);
        ClauseGlosses glosses;
        glosses.glosses = QStringList { "DEF", "dog" };
        glosses.translation = translation;
        const Glossed g(rtl, glosses);
        const DiagramItem& last = g.glossed.items.back();
        QCOMPARE(last.text, QString(QChar(0x2018) + translation + QChar(0x2019)));
        QCOMPARE(glossPieces(last, g.style).size(), 1); // no small capitals in a sentence
        int lowest = 0;
        for (const DiagramItem& item : g.glossed.items)
            if (item.kind == DiagramItem::Label && &item != &last)
                lowest = std::max(lowest, g.bottomOf(item));
        QVERIFY(last.at.y() - QFontMetrics(labelFont(last, g.style)).ascent() > lowest);
        QVERIFY(g.bottomOf(last) <= g.glossed.totalHeight);
        const DiagramItem* s = nullptr;
        for (const DiagramItem& item : g.glossed.items)
            if (item.kind == DiagramItem::Label && item.text == "S")
                s = &item;
        QVERIFY(s);
        QVERIFY(qAbs(last.at.x() + last.width / 2 - (s->at.x() + s->width / 2)) <= 2);
        const int width
            = glossedWidth(g.top.get(), glossedSpans(g.top.get(), glosses, g.style, g.spacer));
        QVERIFY(last.at.x() >= 0 && last.at.x() + last.width <= width);
    }

    // Under a triangle the words' glosses stand together under its words;
    // an arrow leaves from below the glosses and the diagram holds it.
    void withMarks()
    {
        ClauseGlosses glosses;
        glosses.glosses = QStringList { "DEF", "dog", "sleep", "in", "DEF", "garden" };
        const Glossed g(false, glosses, QStringLiteral("roof NP 5-6; arrow 3 -> NP 1-2"));
        const DiagramItem* roofed = nullptr;
        for (const DiagramItem& item : g.glossed.items)
            if (item.kind == DiagramItem::Label && item.text == "the garden")
                roofed = &item;
        QVERIFY(roofed);
        bool found = false;
        int lowestGloss = 0;
        for (const DiagramItem& gloss : g.glossLabels()) {
            lowestGloss = std::max(lowestGloss, g.bottomOf(gloss));
            if (gloss.text == QLatin1String("DEF garden")) {
                found = true;
                QVERIFY(qAbs(middleOf(gloss) - middleOf(*roofed)) <= 1);
                QVERIFY(gloss.at.y() > roofed->at.y());
            }
        }
        QVERIFY(found);
        const auto arrow = std::find_if(g.glossed.items.begin(), g.glossed.items.end(),
            [](const DiagramItem& item) { return item.kind == DiagramItem::Arrow; });
        QVERIFY(arrow != g.glossed.items.end());
        QVERIFY(arrow->from.y() > g.bottomOf(g.glossLabels()[2]));
        QVERIFY(arrow->dip > lowestGloss);
        QVERIFY(g.glossed.totalHeight > arrow->from.y());
    }

    // Glosses for fewer words than the clause has leave the rest bare, and a
    // gloss past the last word is not drawn.
    void glossCountsApart()
    {
        ClauseGlosses few;
        few.glosses = QStringList { "DEF", "dog" };
        QCOMPARE(Glossed(false, few).glossLabels().size(), 2);
        ClauseGlosses many;
        many.glosses = QStringList { "a", "b" };
        const Glossed g(false, many, QString(), QStringLiteral("(S(N(x)))"));
        const QList<DiagramItem> labels = g.glossLabels();
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels[0].text, QStringLiteral("a"));
    }
};

QTEST_MAIN(TestDiagramGlosses)
#include "tst_diagramglosses.moc"
