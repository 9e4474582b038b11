#include "app/TreeDiagram.h"

#include "grammar/Trace.h"
#include "tree/DiagramGeometry.h"
#include "tree/DiagramPainter.h"
#include "tree/LabelMetrics.h"
#include "tree/TreeBuilder.h"
#include "tree/TreeTeardown.h"

#include <algorithm>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QSignalSpy>
#include <QtTest>

namespace {

class PaintCounter : public QObject {
public:
    explicit PaintCounter(int& paints)
        : paints(paints)
    {
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    int& paints;
};

const QColor wordColor(255, 0, 0);
const QColor categoryColor(0, 0, 255);
const QColor lineColor(0, 160, 0);

DiagramStyle makeStyle(bool rtl)
{
    DiagramStyle s;
    s.terminalNodeFont = QFont(QStringLiteral("Liberation Sans"));
    s.terminalNodeFont.setFixedPitch(true);
    s.terminalNodeFont.setPointSize(14);
    s.otherNodeFont = QFont(QStringLiteral("Times New Roman"));
    s.otherNodeFont.setFixedPitch(true);
    s.otherNodeFont.setPointSize(10);
    s.terminalNodeColor = wordColor;
    s.otherNodeColor = categoryColor;
    s.lineColor = lineColor;
    s.rtl = rtl;
    return s;
}

std::unique_ptr<NODE> buildTree(const QString& text, const DiagramStyle& s)
{
    const FontLabelMetrics metrics(s.terminalNodeFont, s.otherNodeFont);
    trace::Capture quiet;
    TreeBuilder builder;
    return builder.buildTreeFromParsed(text, metrics, metrics.spacer(), {});
}

// White and filled, as the main window sets the widget up.
void whiteBackground(TreeDiagram& diagram)
{
    QPalette palette = diagram.palette();
    palette.setColor(QPalette::Window, Qt::white);
    diagram.setPalette(palette);
    diagram.setAutoFillBackground(true);
}

QImage render(TreeDiagram& diagram)
{
    QImage image(diagram.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    trace::Capture quiet;
    diagram.render(&image);
    return image;
}

// Rows holding a pixel close to `color` (antialiased text blends at its edges).
QVector<int> rowsWith(const QImage& image, const QColor& color)
{
    QVector<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor p = image.pixelColor(x, y);
            if (qAbs(p.red() - color.red()) < 60 && qAbs(p.green() - color.green()) < 60
                && qAbs(p.blue() - color.blue()) < 60) {
                rows << y;
                break;
            }
        }
    }
    return rows;
}

// Whether a line shows in `image`, however faint: zoomed out, a line that
// falls between two pixels is only half their colour, but still more green
// than red or blue, unlike the words and categories.
bool holdsLine(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor p = image.pixelColor(x, y);
            if (p.green() - std::max(p.red(), p.blue()) >= 40)
                return true;
        }
    return false;
}

// Forty noun phrases under one S: much wider than any pane.
QString wideTree()
{
    QString text = "(S";
    for (int i = 0; i < 40; ++i)
        text += QString("(NP(Det(the))(AP(Adj(tall%1)))(N(tree%1)))").arg(i);
    return text + "(VP(V(stood))))";
}

} // namespace

class TestTreeDiagram : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void paintsLabelsAndLines_data()
    {
        QTest::addColumn<bool>("rtl");
        QTest::newRow("left to right") << false;
        QTest::newRow("right to left") << true;
    }
    void paintsLabelsAndLines()
    {
        QFETCH(bool, rtl);
        TreeDiagram diagram;
        diagram.resize(400, 300);
        whiteBackground(diagram);
        const DiagramStyle s = makeStyle(rtl);
        diagram.style = [s] { return s; };
        diagram.setTree(buildTree("(S(NP(N(dogs)))(VP(V(bark))))", s));
        const QImage image = render(diagram);

        const QFontMetrics other(s.otherNodeFont);
        const QFontMetrics word(s.terminalNodeFont);
        const int H = other.height();
        const int A = other.ascent();
        const int Dt = word.descent();
        QVERIFY2(2 * Dt < 3.9 * H - A, "fonts must be ordinary for the height formula");
        QCOMPARE(diagram.rowHeight, 2 * H);
        QCOMPARE(diagram.xOfst, (400 - diagram.topNode->width) / 2);
        QCOMPARE(diagram.totalHeight, 2 * H * 3 + H + 2 * Dt);

        // Words only around their baseline on row 4, categories only above it.
        const int wordBaseline = 2 * H * 3 + H + Dt;
        const QVector<int> wordRows = rowsWith(image, wordColor);
        QVERIFY(!wordRows.isEmpty());
        QVERIFY(wordRows.first() >= wordBaseline - word.ascent() - 1);
        QVERIFY(wordRows.last() <= wordBaseline + Dt + 1);
        const QVector<int> categoryRows = rowsWith(image, categoryColor);
        QVERIFY(!categoryRows.isEmpty());
        QVERIFY(categoryRows.last() < wordBaseline - word.ascent());

        // The vertical line from N to dogs, mirrored about the centre line in RTL.
        const NODE* n = diagram.topNode->child[0]->child[0]->child[0].get();
        QCOMPARE(n->str, QString("N"));
        const int ltrX = nodeCentre(*n) + diagram.xOfst;
        const int x = rtl ? 400 - ltrX : ltrX;
        const int yTop = 2 * H * 2 + H + H / 4;
        QCOMPARE(image.pixelColor(x, yTop + 1), lineColor);
        QCOMPARE(image.pixelColor(rtl ? ltrX : 400 - ltrX, yTop + 1), QColor(Qt::white));
    }

    void imageCopyCoversTheTree()
    {
        TreeDiagram diagram;
        diagram.resize(400, 300);
        const DiagramStyle s = makeStyle(false);
        diagram.style = [s] { return s; };
        diagram.setTree(buildTree("(S(NP(N(dogs)))(VP(V(bark))))", s));
        render(diagram);
        QVERIFY(diagram.totalHeight > 0);

        trace::Capture quiet;
        const QPixmap image = diagram.grabTreeImage();
        QCOMPARE(image.size(), QSize(diagram.topNode->width + 25, diagram.totalHeight));
        QVERIFY(!rowsWith(image.toImage(), wordColor).isEmpty());
    }

    // A tree wider than the widget reaches past both edges; the copy still has
    // the tree's full size.
    void imageCopyOfAWideTree()
    {
        TreeDiagram diagram;
        diagram.resize(60, 300);
        const DiagramStyle s = makeStyle(false);
        diagram.style = [s] { return s; };
        diagram.setTree(buildTree("(S(NP(N(dogs)))(VP(V(bark))))(Clause(extraordinarily))", s));
        render(diagram);
        QVERIFY(diagram.xOfst < 0);

        trace::Capture quiet;
        QCOMPARE(diagram.grabTreeImage().size(),
            QSize(diagram.topNode->width + 25, diagram.totalHeight));
    }

    // The final tree's words have their glosses under them in the words'
    // colour, the n-th gloss under the n-th word of the clause in either
    // direction, and the translation below; a step's tree has none. The
    // image copy holds them as the pane shows them.
    void glossesUnderTheWords_data()
    {
        QTest::addColumn<bool>("rtl");
        QTest::newRow("left to right") << false;
        QTest::newRow("right to left") << true;
    }
    void glossesUnderTheWords()
    {
        QFETCH(bool, rtl);
        TreeDiagram diagram;
        diagram.resize(400, 300);
        whiteBackground(diagram);
        const DiagramStyle s = makeStyle(rtl);
        diagram.style = [s] { return s; };
        const QString tree = "(S(NP(N(dogs)))(VP(V(bark))))";
        diagram.setTree(buildTree(tree, s));
        render(diagram);
        const int plainHeight = diagram.totalHeight;
        diagram.glosses = [] {
            ClauseGlosses g;
            g.glosses = QStringList { "many.dog-PL", "bark" };
            g.translation = QStringLiteral("Dogs bark.");
            return g;
        };
        diagram.setTree(buildTree(tree, s));
        const QImage image = render(diagram);
        QVERIFY(diagram.totalHeight > plainHeight);

        const int H = QFontMetrics(s.otherNodeFont).height();
        const QFontMetrics word(s.terminalNodeFont);
        const int wordBottom = 2 * H * 3 + H + 2 * word.descent();
        const QFontMetrics gloss(s.otherNodeFont);
        // The gloss line's ink, cut into the runs of columns it covers.
        QVector<std::pair<int, int>> runs;
        for (int x = 0; x < image.width(); ++x) {
            bool ink = false;
            for (int y = wordBottom + 1; y <= wordBottom + gloss.height() && !ink; ++y) {
                const QColor p = image.pixelColor(x, y);
                ink = p.red() > 127 && p.green() < 200 && p.blue() < 200;
            }
            if (!ink)
                continue;
            if (!runs.isEmpty() && x - runs.last().second <= 3)
                runs.last().second = x;
            else
                runs << std::pair { x, x };
        }
        QString found;
        for (const auto& [from, to] : runs)
            found += QStringLiteral(" %1-%2").arg(from).arg(to);
        QVERIFY2(runs.size() == 2, qPrintable(found));
        const NODE* dogs = diagram.topNode->child[0]->child[0]->child[0]->child[0].get();
        const NODE* bark = diagram.topNode->child[0]->child[1]->child[0]->child[0].get();
        QCOMPARE(dogs->str, QStringLiteral("dogs"));
        QCOMPARE(bark->str, QStringLiteral("bark"));
        const int dogsX = diagram.whereIs(dogs)->x();
        const int barkX = diagram.whereIs(bark)->x();
        const auto& dogsGloss
            = (dogsX < barkX) == (runs[0].first < runs[1].first) ? runs[0] : runs[1];
        const auto& barkGloss = &dogsGloss == &runs[0] ? runs[1] : runs[0];
        QVERIFY(qAbs((dogsGloss.first + dogsGloss.second) / 2 - dogsX) <= 3);
        QVERIFY(qAbs((barkGloss.first + barkGloss.second) / 2 - barkX) <= 3);
        QVERIFY(dogsGloss.second - dogsGloss.first > barkGloss.second - barkGloss.first);
        QCOMPARE(dogsX > barkX, rtl);
        // The translation's ink lies below the glosses.
        const QVector<int> wordRows = rowsWith(image, wordColor);
        QVERIFY(wordRows.last() > wordBottom + gloss.height());

        trace::Capture quiet;
        const QPixmap copy = diagram.grabTreeImage();
        QCOMPARE(copy.height(), diagram.totalHeight);
        QCOMPARE(rowsWith(copy.toImage(), wordColor).last(), wordRows.last());

        diagram.setTree(buildTree(tree, s), false);
        render(diagram);
        QCOMPARE(diagram.totalHeight, plainHeight);
    }

    void withoutATreeNothingIsDrawn()
    {
        TreeDiagram diagram;
        diagram.resize(100, 80);
        whiteBackground(diagram);
        const DiagramStyle s = makeStyle(false);
        diagram.style = [s] { return s; };
        const QImage image = render(diagram);
        QCOMPARE(diagram.totalHeight, 0);
        QCOMPARE(diagram.rowHeight, 2 * QFontMetrics(s.otherNodeFont).height());
        QVERIFY(rowsWith(image, Qt::black).isEmpty());
        QVERIFY(rowsWith(image, wordColor).isEmpty());
        QVERIFY(diagram.grabTreeImage().isNull());
    }

    // A clause with no words reads back as (()), labels that show nothing:
    // no line is drawn between them, nor anything else.
    void emptyClauseDrawsNothing()
    {
        TreeDiagram diagram;
        diagram.resize(200, 160);
        whiteBackground(diagram);
        const DiagramStyle s = makeStyle(false);
        diagram.style = [s] { return s; };
        diagram.setTree(buildTree("(())", s));
        QCOMPARE(diagram.topNode->child.size(), size_t(1));
        const QImage image = render(diagram);
        QCOMPARE(diagram.totalHeight, 0);
        QVERIFY(rowsWith(image, lineColor).isEmpty());
        QVERIFY(rowsWith(image, Qt::black).isEmpty());
        QVERIFY(diagram.grabTreeImage().isNull());
    }

    // A repaint of part of the widget, as the scrolling pane asks for, draws
    // there what a paint of the whole draws, cut labels and crossing lines
    // included, and writes the same trace.
    void exposedPartIsDrawnAsInTheWhole_data()
    {
        QTest::addColumn<bool>("rtl");
        QTest::addColumn<QRect>("part");
        // A thin strip is laid across the lines from the top where they
        // pass its columns, wherever the fonts put them (its y is left to
        // the test).
        QTest::addColumn<bool>("acrossTheTopsLines");
        QTest::newRow("left edge") << false << QRect(0, 0, 300, 400) << false;
        QTest::newRow("middle, cutting labels") << false << QRect(613, 17, 257, 131) << false;
        QTest::newRow("thin strip under the top") << false << QRect(500, 0, 900, 9) << true;
        QTest::newRow("right to left") << true << QRect(977, 5, 333, 300) << false;
    }
    void exposedPartIsDrawnAsInTheWhole()
    {
        QFETCH(bool, rtl);
        QFETCH(QRect, part);
        QFETCH(bool, acrossTheTopsLines);
        const DiagramStyle s = makeStyle(rtl);
        TreeDiagram diagram;
        whiteBackground(diagram);
        diagram.style = [s] { return s; };
        diagram.setTree(buildTree(wideTree(), s));
        diagram.resize(diagram.naturalSize().width(), 400);
        QVERIFY(diagram.rect().contains(part));

        QImage whole(diagram.size(), QImage::Format_ARGB32);
        whole.fill(Qt::white);
        QString wholeText;
        {
            trace::Capture capture;
            diagram.render(&whole);
            wholeText = capture.text();
        }
        if (acrossTheTopsLines) {
            // The first line met going down these columns is one from the top.
            const QVector<int> rows = rowsWith(
                whole.copy(QRect(part.left(), 0, part.width(), whole.height())), lineColor);
            QVERIFY(!rows.isEmpty());
            part.moveTop(rows.first());
        }
        QImage partOnly(diagram.size(), QImage::Format_ARGB32);
        partOnly.fill(Qt::white);
        trace::Capture partTrace;
        diagram.render(&partOnly, part.topLeft(), QRegion(part));

        QCOMPARE(partOnly.copy(part), whole.copy(part));
        QVERIFY(holdsLine(whole.copy(part)));
        QCOMPARE(partTrace.text(), wholeText);
        QVERIFY(wholeText.count("paint ") > 200);
    }

    // Under any transform, drawing only what can reach the exposed rectangle
    // gives the pixels of drawing everything under the same clip. (Scaled,
    // Qt's antialiasing of a clipped paint differs from a whole one, so the
    // widget's own paint cannot be compared with the whole here.)
    void skippedItemsLeaveNoPixelMissing_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QRect>("exposed"); // in device pixels
        // A thin strip is laid across the middle of the tree's first line,
        // wherever the fonts put it (its y is left to the test).
        QTest::addColumn<bool>("acrossFirstLine");
        QTest::newRow("full size") << 1.0 << QRect(613, 17, 257, 131) << false;
        QTest::newRow("zoomed out") << 0.5 << QRect(201, 11, 199, 99) << false;
        QTest::newRow("zoomed in") << 2.0 << QRect(1503, 40, 411, 333) << false;
        QTest::newRow("odd zoom, thin strip") << 1.37 << QRect(0, 0, 1300, 5) << true;
    }
    void skippedItemsLeaveNoPixelMissing()
    {
        QFETCH(double, zoom);
        QFETCH(QRect, exposed);
        const DiagramStyle s = makeStyle(false);
        std::unique_ptr<NODE> top = buildTree(wideTree(), s);
        const QFontMetrics other(s.otherNodeFont);
        const FontNumbers f { other.height(), other.ascent(),
            QFontMetrics(s.terminalNodeFont).descent() };
        DiagramGeometry g;
        {
            trace::Capture quiet;
            g = layOutDiagram(top.get(), top->width + 20, f, false, {});
        }
        QFETCH(bool, acrossFirstLine);
        if (acrossFirstLine) {
            const auto line = std::find_if(g.items.begin(), g.items.end(),
                [](const DiagramItem& item) { return item.kind == DiagramItem::Line; });
            QVERIFY(line != g.items.end());
            const QPointF middle = QPointF(line->from + line->to) / 2 * zoom;
            exposed.moveCenter(middle.toPoint());
        }
        const QSize size(int((top->width + 20) * zoom), int(400 * zoom));
        const auto draw = [&](bool onlyExposed) {
            QImage image(size, QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setClipRect(exposed);
            painter.scale(zoom, zoom);
            const QRect logical
                = painter.transform().inverted().mapRect(QRectF(exposed)).toAlignedRect();
            paintDiagram(painter, g, s, onlyExposed ? logical : QRect());
            return image;
        };
        const QImage everything = draw(false);
        QCOMPARE(draw(true), everything);
        QVERIFY(holdsLine(everything.copy(exposed)));
        destroyTree(std::move(top));
    }

    void missingChildOpensTheMessageBox()
    {
        TreeDiagram diagram;
        diagram.resize(200, 200);
        const DiagramStyle s = makeStyle(false);
        diagram.style = [s] { return s; };
        QStringList shown;
        diagram.msg = [&](const QString& title, const QString& text) { shown << title << text; };
        auto top = buildTree("(A(b)(c))", s);
        top->child[0]->child[0].reset();
        diagram.setTree(std::move(top));
        render(diagram);
        QCOMPARE(shown, QStringList({ "paintNode", "<p>Error: Problem traversing tree</p>" }));
    }

    // Every rebuild hands a tree over; the drawing is made again only when
    // something it shows has changed.
    void redrawsOnlyWhatChanged_data()
    {
        QTest::addColumn<QString>("tree");
        QTest::addColumn<QString>("gloss");
        QTest::addColumn<bool>("marked");
        QTest::addColumn<bool>("final");
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<bool>("redrawn");
        const QString dogs = "(S(NP(N(dogs)))(VP(V(bark))))";
        QTest::newRow("same tree") << dogs << "dog" << false << true << 10 << false;
        QTest::newRow("another word") << "(S(NP(N(cats)))(VP(V(bark))))"
                                      << "dog" << false << true << 10 << true;
        QTest::newRow("a gloss typed") << dogs << "dogs" << false << true << 10 << true;
        QTest::newRow("a mark added") << dogs << "dog" << true << true << 10 << true;
        QTest::newRow("a step of the parse") << dogs << "dog" << false << false << 10 << true;
        QTest::newRow("larger category font") << dogs << "dog" << false << true << 14 << true;
    }
    void redrawsOnlyWhatChanged()
    {
        QFETCH(QString, tree);
        QFETCH(QString, gloss);
        QFETCH(bool, marked);
        QFETCH(bool, final);
        QFETCH(int, pointSize);
        QFETCH(bool, redrawn);
        TreeDiagram diagram;
        diagram.resize(400, 300);
        DiagramStyle s = makeStyle(false);
        diagram.style = [&s] { return s; };
        ClauseGlosses glosses;
        glosses.glosses << "dog";
        diagram.glosses = [&glosses] { return glosses; };
        QVector<Mark> marks;
        diagram.marks = [&marks] { return marks; };
        diagram.setTree(buildTree("(S(NP(N(dogs)))(VP(V(bark))))", s));
        diagram.show();
        QVERIFY(QTest::qWaitForWindowExposed(&diagram));
        trace::Capture quiet;
        QCoreApplication::processEvents();

        int paints = 0;
        PaintCounter counter(paints);
        diagram.installEventFilter(&counter);
        QSignalSpy changed(&diagram, &TreeDiagram::treeChanged);
        glosses.glosses = QStringList { gloss };
        if (marked)
            marks << Mark { Mark::Roof, NodeAddress { "NP", 1, 1 }, {}, {} };
        s.otherNodeFont.setPointSize(pointSize);
        diagram.setTree(buildTree(tree, s), final);
        QCoreApplication::processEvents();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(paints > 0, redrawn);
        // The room asked for is the new drawing's, not the last one's.
        TreeDiagram fresh;
        fresh.style = diagram.style;
        fresh.glosses = diagram.glosses;
        fresh.marks = diagram.marks;
        fresh.setTree(buildTree(tree, s), final);
        QCOMPARE(diagram.naturalSize(), fresh.naturalSize());
        QCOMPARE(diagram.topNode->child[0]->child[0]->child[0]->child[0]->str,
            tree.mid(8, 4)); // the tree handed over, or the same one kept
    }
};

// Not QTEST_MAIN: it makes every font measured without a device 96 dpi while
// the widget keeps the screen's own, so the window under test would lay out
// and paint at two sizes, which the program never does.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    TestTreeDiagram test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_treediagram.moc"
