/*
 * Checks the RTF export by searching the written bytes for control words and drawing properties.
 * The tests build a laid tree, a style and, for exportBytes(), a set of options, then read the
 * canvas edge, the shape edges and the font sizes back with extentOf() and fontSizes() and compare
 * them with the asked width in twips. Qt Test runs each _data function first and then the slot of
 * the same name once per row, so both must name the same columns with the same types. The class
 * has no fields, so no test depends on another having run.
 */
#include "LaidTrees.h"

#include "export/DiagramExport.h"
#include "export/RtfDrawing.h"
#include "export/RtfExport.h"
#include "grammar/NODE.h"
#include "grammar/Trace.h"
#include "marks/Marks.h"

#include <algorithm>

#include <QRegularExpression>
#include <QtTest>

#include <memory>

namespace {

// The words are garden0 to garden9, so a test can tell which word a control word stands before.
// The leading :: is needed: inside this namespace the plain name would find this function and not
// the one that takes a parameter.
std::unique_ptr<NODE> tenWords()
{
    return ::tenWords([](int i) { return QStringLiteral("garden%1").arg(i); });
}

// The scale is left unset here, which scaleOneIsTheClipboardDocument() relies on for one of its
// two styles.
RtfStyle exampleStyle(bool rtl = false)
{
    RtfStyle style;
    style.rtl = rtl;
    style.languageFontFamily = QStringLiteral("Doulos SIL");
    style.otherNodeColor = QColor(0, 0, 192);
    style.terminalNodeColor = QColor(192, 0, 0);
    style.lineColor = QColor(0, 0, 0);
    style.H = 16;
    return style;
}

// The window's fonts, which the export measures the boxes with.
DiagramStyle windowFonts()
{
    DiagramStyle style;
    style.otherNodeFont = QFont(QStringLiteral("Times New Roman"), 10);
    style.terminalNodeFont = QFont(QStringLiteral("Doulos SIL"), 18);
    return style;
}

// An inch is 1440 twips or 2.54 cm, so 16 cm gives 9070.87, rounded to 9071.
int twipsOf(double cm)
{
    return qRound(cm * 1440 / 2.54);
}

struct Extent {
    // Stays -1 when no group is found, which is far from any asked width, so the width checks
    // fail.
    int groupRight = -1;
    int least = 0; // smallest left of any shape
    int most = 0; // largest right of any shape
    int shapes = 0;
};

// The group's \shpright, and the extremes of every shape's relLeft and relRight.
Extent extentOf(const QByteArray& doc)
{
    Extent e;
    const QString text = QString::fromLatin1(doc);
    // match() stops at the first hit, so the group has to be the first thing in the document whose
    // left, top and right follow each other in this form. A left edge with a minus sign does not
    // match.
    const auto group
        = QRegularExpression(QStringLiteral(R"(\\shpleft(\d+)\\shptop\d+\\shpright(\d+))"))
              .match(text);
    if (group.hasMatch())
        e.groupRight = group.captured(2).toInt();
    // Starts high so that the first shape sets it. With no shapes it stays at INT_MAX and would
    // pass a check for "not negative".
    e.least = INT_MAX;
    // The lazy .*? pairs each relLeft with the nearest relRight after it. A dot does not match a
    // line break, so the two must stand on one line for the shape to be counted.
    auto it = QRegularExpression(
        QStringLiteral(
            R"(\{\\sn relLeft\}\{\\sv (-?\d+)\}\}.*?\{\\sn relRight\}\{\\sv (-?\d+)\}\})"))
                  .globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        e.least = qMin(e.least, m.captured(1).toInt());
        e.most = qMax(e.most, m.captured(2).toInt());
        ++e.shapes;
    }
    return e;
}

// The size of every text box, written twice in it.
QList<int> fontSizes(const QByteArray& doc)
{
    QList<int> sizes;
    // The \1 demands that \fs repeats the number captured from \afs. A box whose two sizes differ
    // is left out, and the list is then too short for the comparison in fontSizesScaled().
    auto it = QRegularExpression(
        QStringLiteral(
            R"(\\pararsid11291879 \\rtlch\\fcs1 \\af0\\afs(\d+)\\alang1025 \\ltrch\\fcs0 \\fs\1\\)"))
                  .globalMatch(QString::fromLatin1(doc));
    while (it.hasNext())
        sizes << it.next().captured(1).toInt();
    return sizes;
}

} // namespace

class TestRtfExport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shapesLieWithinTheWidth_data();
    void shapesLieWithinTheWidth();
    void fontSizesScaled_data();
    void fontSizesScaled();
    void fittedAtNaturalWidthKeepsTheShapes();
    void scaleOneIsTheClipboardDocument();
    void exportFitsToTheColumnByDefault_data();
    void exportFitsToTheColumnByDefault();
    void nothingToDraw();
    void exportDrawsTheMarks();
    void exportDrawsTheGlossesWithinTheCanvas();
    void formatNames_data();
    void formatNames();
};

void TestRtfExport::shapesLieWithinTheWidth_data()
{
    QTest::addColumn<bool>("wide");
    QTest::addColumn<bool>("rtl");
    QTest::addColumn<double>("widthCm");
    // Ten words take 10640 twips at scale 1, so 16 cm (9071 twips) shrinks them to about 0.85 and
    // 7.5 cm (4252 twips) to about 0.4.
    QTest::newRow("ten words to a text column") << true << false << 16.0;
    QTest::newRow("ten words right to left") << true << true << 16.0;
    QTest::newRow("ten words to a narrow column") << true << false << 7.5;
    // The small tree takes 1360 twips at scale 1, so 12 cm (6803 twips) enlarges it about five
    // times and 3.3 cm (1871 twips) about 1.4 times.
    QTest::newRow("small tree enlarged") << false << false << 12.0;
    QTest::newRow("small tree right to left") << false << true << 3.3;
}

void TestRtfExport::shapesLieWithinTheWidth()
{
    QFETCH(bool, wide);
    QFETCH(bool, rtl);
    QFETCH(double, widthCm);
    const auto top = wide ? tenWords() : dogsBark();
    trace::Capture capture;

    const Extent e = extentOf(fittedRtfDocument(top.get(), exampleStyle(rtl), widthCm));

    const int width = twipsOf(widthCm);
    // Comes before the checks on the edges, because without a shape the value of least proves
    // nothing.
    QVERIFY(e.shapes > 0);
    // One twip is allowed for rounding between centimetres and twips.
    QVERIFY2(qAbs(e.groupRight - width) <= 1,
        qPrintable(QStringLiteral("canvas %1, asked %2").arg(e.groupRight).arg(width)));
    QVERIFY2(e.least >= 0, qPrintable(QString::number(e.least)));
    QVERIFY2(e.most <= e.groupRight, qPrintable(QString::number(e.most)));
    // The drawing fills the width rather than shrinking inside it.
    QVERIFY2(e.most >= e.groupRight * 0.95, qPrintable(QString::number(e.most)));
}

void TestRtfExport::fontSizesScaled_data()
{
    QTest::addColumn<double>("widthCm");
    QTest::addColumn<int>("labels"); // half-points
    QTest::addColumn<int>("words");
    // 1360 twips is 2.399 cm; labels are 10 pt (30), words 12 pt (36) at scale 1.
    QTest::newRow("natural") << 1360 * 2.54 / 1440 << 30 << 36;
    // Half the natural width is a scale of 0.5, which takes 30 to 15 and 36 to 18.
    QTest::newRow("halved") << 1360 * 2.54 / 1440 / 2 << 15 << 18;
    QTest::newRow("doubled") << 1360 * 2.54 / 1440 * 2 << 60 << 72;
    QTest::newRow("a third, rounded") << 1360 * 2.54 / 1440 / 3 << 10 << 12;
    // 0.01 cm is about 6 twips, a scale near 0.004. Both sizes would round to 0 there, so the
    // expected 1 pins the lower bound.
    QTest::newRow("tiny, never 0") << 0.01 << 1 << 1;
}

void TestRtfExport::fontSizesScaled()
{
    QFETCH(double, widthCm);
    QFETCH(int, labels);
    QFETCH(int, words);
    const auto top = dogsBark();
    trace::Capture capture;

    const QList<int> sizes = fontSizes(fittedRtfDocument(top.get(), exampleStyle(), widthCm));

    // S, NP, N, dogs, VP, V, bark in visiting order.
    QCOMPARE(sizes, (QList<int> { labels, labels, labels, words, labels, labels, words }));
}

// Fitted to the width it has, the drawing is the clipboard's but for the
// canvas, which Writer would show as an empty picture frame.
void TestRtfExport::fittedAtNaturalWidthKeepsTheShapes()
{
    const auto top = dogsBark();
    trace::Capture capture;
    RtfDrawing drawing;
    const QByteArray clipboard = drawing.build(top.get(), exampleStyle());

    // The width is 1360 twips turned into centimetres, so that fitting arrives at a scale of 1.
    const QByteArray fitted = fittedRtfDocument(top.get(), exampleStyle(), 1360 * 2.54 / 1440);

    QByteArray expected = clipboard;
    expected.replace("{\\sp{\\sn shapeType}{\\sv 75}}", "{\\sp{\\sn shapeType}{\\sv 1}}");
    // If the replacement found nothing, the comparison below would ask for the clipboard's own
    // bytes and no longer show that the canvas differs.
    QVERIFY(expected != clipboard);
    QCOMPARE(fitted, expected);
}

// The clipboard's bytes are pinned by tst_rtfdrawing's fixtures; an
// explicit scale of 1 and an unset one must not part.
void TestRtfExport::scaleOneIsTheClipboardDocument()
{
    const auto top = tenWords();
    trace::Capture capture;
    RtfStyle unset = exampleStyle(true);
    RtfStyle one = unset;
    one.scale = 1.0;
    // Two drawings, so that neither of the compared builds can lean on what the other left behind.
    RtfDrawing first;
    RtfDrawing second;
    QCOMPARE(first.build(top.get(), one), second.build(top.get(), unset));
    // 10640 twips, about 18.77 cm: the natural width that the fitted tests shrink from.
    QCOMPARE(extentOf(first.build(top.get(), one)).groupRight, 532 * 20);
}

void TestRtfExport::exportFitsToTheColumnByDefault_data()
{
    QTest::addColumn<double>("asked");
    QTest::addColumn<double>("widthCm");
    // A width of 0 stands for "not given", and the export then has to choose 16 cm itself.
    QTest::newRow("no width: a text column") << 0.0 << 16.0;
    QTest::newRow("width given") << 9.5 << 9.5;
}

void TestRtfExport::exportFitsToTheColumnByDefault()
{
    QFETCH(double, asked);
    QFETCH(double, widthCm);
    const auto top = tenWords();
    const DiagramStyle style = windowFonts();
    ExportOptions options;
    options.format = ExportFormat::Rtf;
    options.widthCm = asked;
    // Opened before the export, so that text() can tell afterwards what the call traced.
    trace::Capture capture;
    QString error;

    const QByteArray doc = exportBytes(top.get(), style, options, &error);

    QCOMPARE(error, QString());
    QVERIFY(doc.startsWith("{\\rtf1"));
    QVERIFY(qAbs(extentOf(doc).groupRight - twipsOf(widthCm)) <= 1);
    // The family is that of the terminal node font in windowFonts(), so this shows that the
    // window's style reaches the font table.
    QVERIFY(doc.contains("Doulos SIL{\\*\\falt Arial}"));
    // Writing a file is not something the window's trace tells of.
    QCOMPARE(capture.text(), QString());
}

// The export takes the clause's marks from its options and fits them with
// the tree: every shape, the arrow's too, within the canvas.
void TestRtfExport::exportDrawsTheMarks()
{
    const auto top = tenWords();
    const DiagramStyle style = windowFonts();
    ExportOptions options;
    options.format = ExportFormat::Rtf;
    options.marks = MarksLine::fromText(
        QStringLiteral("italic 1; strike 2; arrow 3 -> 1; index 5 i; dashed N 4; roof N 6"))
                        .marks();
    // Makes sure that the whole line was understood, since a mark lost in parsing would otherwise
    // look like a fault of the drawing.
    QCOMPARE(options.marks.size(), 6);
    trace::Capture capture;
    QString error;

    const QByteArray doc = exportBytes(top.get(), style, options, &error);

    QCOMPARE(error, QString());
    // Marks count words from 1 and the names count from 0, so "italic 1" falls on garden0 and
    // "strike 2" on garden1.
    QVERIFY(doc.contains("\\i garden0"));
    QVERIFY(doc.contains("\\strike garden1"));
    QCOMPARE(doc.count("{\\sp{\\sn shapeType}{\\sv 5}}"), 1);
    QCOMPARE(doc.count("\\qc "), 1);
    const Extent e = extentOf(doc);
    QVERIFY2(e.least >= 0 && e.most <= e.groupRight,
        qPrintable(QStringLiteral("%1..%2 in %3").arg(e.least).arg(e.most).arg(e.groupRight)));
    const QString text = QString::fromLatin1(doc);
    // The first \shpbottom in the document is taken as the canvas's, in the same way as extentOf()
    // takes the first group.
    const int canvasBottom
        = QRegularExpression(QStringLiteral(R"(\\shpbottom(\d+))")).match(text).captured(1).toInt();
    int deepest = 0;
    auto bottoms = QRegularExpression(QStringLiteral(R"(\{\\sn relBottom\}\{\\sv (-?\d+)\})"))
                       .globalMatch(text);
    while (bottoms.hasNext())
        deepest = qMax(deepest, bottoms.next().captured(1).toInt());
    QVERIFY2(deepest <= canvasBottom,
        qPrintable(QStringLiteral("%1 below %2").arg(deepest).arg(canvasBottom)));
}

// Glosses wider than their words, the first and last at the canvas's
// edges, stay on it; the translation is written in its quotes.
void TestRtfExport::exportDrawsTheGlossesWithinTheCanvas()
{
    const auto top = tenWords();
    const DiagramStyle style = windowFonts();
    ExportOptions options;
    options.format = ExportFormat::Rtf;
    for (int i = 0; i < 10; ++i)
        options.glosses.glosses << QStringLiteral("garden.of.%1-PL").arg(i);
    options.glosses.translation = QStringLiteral("Ten gardens.");
    trace::Capture capture;
    QString error;

    const QByteArray doc = exportBytes(top.get(), style, options, &error);

    QCOMPARE(error, QString());
    // The abbreviation PL is written in lower case inside \scaps, which shows it as small
    // capitals, while the rest of the gloss stays as it is.
    QVERIFY(doc.contains("garden.of.0-{\\scaps pl}"));
    QVERIFY(doc.contains("garden.of.9-{\\scaps pl}"));
    // RTF writes these characters as decimal code points: 8216 and 8217 are the opening and
    // closing single quotes. The space after each number ends the control word and is not text.
    QVERIFY(doc.contains("\\u8216 Ten gardens.\\u8217 "));
    const Extent e = extentOf(doc);
    QVERIFY2(e.least >= 0 && e.most <= e.groupRight,
        qPrintable(QStringLiteral("%1..%2 in %3").arg(e.least).arg(e.most).arg(e.groupRight)));

    // The words are spread so that no gloss runs into the next one.
    QVector<QPair<int, int>> boxes;
    const QRegularExpression left(QStringLiteral(R"(\{\\sn relLeft\}\{\\sv (-?\d+)\})"));
    const QRegularExpression right(QStringLiteral(R"(\{\\sn relRight\}\{\\sv (-?\d+)\})"));
    // Each piece after a \shpinst holds one shape's properties up to the next shape, so the first
    // relLeft and relRight in it belong to the gloss found there.
    for (const QString& shape : QString::fromLatin1(doc).split(QStringLiteral("\\shpinst"))) {
        if (shape.contains(QStringLiteral("garden.of.")))
            boxes.append(
                { left.match(shape).captured(1).toInt(), right.match(shape).captured(1).toInt() });
    }
    QCOMPARE(boxes.size(), 10);
    // Pairs sort by their left edge first, so neighbours in the list are neighbours on the page,
    // whatever order the shapes were written in.
    std::sort(boxes.begin(), boxes.end());
    // Edges may touch: a gloss ending at 900 allows the next to start at 900 but not at 899.
    for (int i = 1; i < boxes.size(); ++i)
        QVERIFY2(boxes[i].first >= boxes[i - 1].second,
            qPrintable(QStringLiteral("gloss %1 ends at %2, gloss %3 starts at %4")
                           .arg(i)
                           .arg(boxes[i - 1].second)
                           .arg(i + 1)
                           .arg(boxes[i].first)));
}

void TestRtfExport::nothingToDraw()
{
    NODE top(0, nullptr, QString());
    ExportOptions options;
    options.format = ExportFormat::Rtf;
    QString error;
    // Failure is told twice, by empty bytes and by the message, and a caller may rely on either.
    QVERIFY(exportBytes(&top, DiagramStyle(), options, &error).isEmpty());
    QCOMPARE(error, QStringLiteral("the tree has nothing to draw"));
}

void TestRtfExport::formatNames_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isRtf");
    QTest::newRow("name") << "rtf" << true;
    QTest::newRow("name, any case") << "RTF" << true;
    QTest::newRow("file") << "/figures/tree.rtf" << true;
    QTest::newRow("file, upper case") << "TREE.RTF" << true;
    // Guards against matching the start of a suffix: "rtfd" begins with "rtf" but is another
    // format.
    QTest::newRow("rich text is not a suffix of ours") << "tree.rtfd" << false;
}

void TestRtfExport::formatNames()
{
    QFETCH(QString, text);
    QFETCH(bool, isRtf);
    // A dot decides which function is tried, so "RTF" is looked up as a name and "TREE.RTF" by its
    // suffix.
    const auto format
        = text.contains(QLatin1Char('.')) ? exportFormatOfPath(text) : exportFormatNamed(text);
    QCOMPARE(format == ExportFormat::Rtf, isRtf);
    QCOMPARE(exportSuffix(ExportFormat::Rtf), QStringLiteral("rtf"));
    QCOMPARE(exportFormatName(ExportFormat::Rtf), QStringLiteral("rtf"));
    // The number is padded with zeros when the count has more digits: 3 with a count of 12 becomes
    // 03.
    QCOMPARE(exportFileName(QStringLiteral("English"), 3, 12, ExportFormat::Rtf),
        QStringLiteral("English-03.rtf"));
}

// The class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included
// after it.
QTEST_MAIN(TestRtfExport)
#include "tst_rtfexport.moc"
