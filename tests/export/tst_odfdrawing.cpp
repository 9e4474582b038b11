/*
 * Checks the ODF drawing export from the outside: small trees with hand-set pixel positions are
 * exported, and the XML that comes back is parsed and measured in centimetres, at 72 pixels to
 * 2.54 cm. Two readers do the parsing: readDrawing keeps only labels, line count and horizontal
 * extent, while readMarkedDrawing keeps every styled shape and the style properties, for tests of
 * marks and glosses. Several tests pick a shape by its place among those of equal text, so they
 * rely on shapes being written in tree order, parent before children. The package tests cover the
 * zip around the XML and show that its content entry equals odfDrawingContent's result, which is
 * why most others read that result directly.
 */
#include "LaidTrees.h"

#include "common/StoredZipEntries.h"

#include "export/OdfDrawing.h"
#include "export/RtfExport.h"
#include "export/StoredZip.h"
#include "grammar/NODE.h"
#include "marks/Marks.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

namespace {

// Ten words under one phrase, 532 pixels: 18.8 cm at its natural size. The
// words carry what XML must escape, a character beyond the basic plane and
// a control character XML cannot hold.
std::unique_ptr<NODE> tenWords()
{
    // The leading :: is needed: without it the name would find this function, which takes no
    // labelling function. Each label holds all of <, &, > and a double quote, as in w3<&>".
    auto top = ::tenWords([](int i) { return QStringLiteral("w%1<&>\"").arg(i); });
    NODE* phrase = top->child.back().get();
    // The last word is laid out again, at 486 and 46 wide, so that it ends at the tree's full
    // width, 486 + 46 = 532. Its new text ends in U+0001, which the label test removes from its
    // expected labels.
    laid(phrase->child.back()->child.back().get(), 46, 46, 486)->str
        = QStringLiteral("caf\u00e9\U0001D11E\x01");
    return top;
}

// (S(NP(D the)(N dog))(VP(V saw)(NP(N cats)))), 120 pixels wide, with every
// kind of mark: the first phrase a triangle, co-indexed with the last word
// and its arrow's head.
std::unique_ptr<NODE> dogSawCats()
{
    // The root sits at level 0 with an empty string and has no box of its own; labelsOf leaves it
    // out by that level.
    auto top = std::make_unique<NODE>(0, nullptr, QString());
    laid(top.get(), 0, 120, 0);
    NODE* s = laid(NODE::addTo(top.get(), 1, QStringLiteral("S")), 8, 120, 0);
    // The numbers have to agree with each other. The words cover 0-24, 28-56, 64-88 and 92-120, so
    // this phrase is 24 + 4 + 28 = 56 wide, and the verb phrase starts 8 further on, at 64, and
    // ends at 120.
    NODE* subject = laid(NODE::addTo(s, 2, QStringLiteral("NP")), 18, 56, 0);
    NODE* d = laid(NODE::addTo(subject, 3, QStringLiteral("D")), 9, 24, 0);
    laid(NODE::addTo(d, 4, QStringLiteral("the")), 24, 24, 0);
    NODE* n = laid(NODE::addTo(subject, 3, QStringLiteral("N")), 9, 28, 28);
    laid(NODE::addTo(n, 4, QStringLiteral("dog")), 28, 28, 28);
    NODE* vp = laid(NODE::addTo(s, 2, QStringLiteral("VP")), 17, 56, 64);
    NODE* v = laid(NODE::addTo(vp, 3, QStringLiteral("V")), 8, 24, 64);
    laid(NODE::addTo(v, 4, QStringLiteral("saw")), 24, 24, 64);
    NODE* object = laid(NODE::addTo(vp, 3, QStringLiteral("NP")), 18, 28, 92);
    NODE* noun = laid(NODE::addTo(object, 4, QStringLiteral("N")), 9, 28, 92);
    laid(NODE::addTo(noun, 5, QStringLiteral("cats")), 28, 28, 92);
    return top;
}

QVector<Mark> marksFrom(const QString& line)
{
    return MarksLine::fromText(line).marks();
}

const char* const everyMark
    = "roof NP 1-2; index NP 1-2 i; index 4 i; arrow 4 -> NP 1-2; italic 3; strike 4; dashed NP 4";

// Words are red and other nodes blue so that a test comparing colours can tell which kind of node
// a style was taken from. Scale, marks and glosses keep their defaults here; the tests that need
// them set them on the returned copy.
RtfStyle exampleStyle(bool rtl)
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

// Turns "1.25cm" into 1.25. A missing attribute or another unit gives -1000, far off any drawing,
// so that it fails a position check instead of passing as 0.
double cmValue(const QStringRef& length)
{
    if (!length.endsWith(QLatin1String("cm")))
        return -1000;
    return length.left(length.size() - 2).toDouble();
}

// The two extremes start the wrong way round, so the first x given to extend replaces both.
// Heights are not recorded.
struct Drawing {
    bool wellFormed = false;
    bool asCharacter = false;
    QStringList labels;
    double least = 1e9; // smallest x of any shape
    double most = -1e9; // largest x of any shape
    int lines = 0;
};

void extend(Drawing& d, double x)
{
    d.least = qMin(d.least, x);
    d.most = qMax(d.most, x);
}

// Makes one pass over the XML, taking shapes as they open and a label's text as it closes. Names
// are compared with their prefixes, so the export must write draw:, svg: and text: literally.
Drawing readDrawing(const QByteArray& content)
{
    Drawing d;
    QXmlStreamReader xml(content);
    QString label;
    bool inBox = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto a = xml.attributes();
            if (xml.qualifiedName() == QLatin1String("draw:g"))
                d.asCharacter = a.value("text:anchor-type") == QLatin1String("as-char");
            if (xml.qualifiedName() == QLatin1String("draw:custom-shape")) {
                const double x = cmValue(a.value("svg:x"));
                extend(d, x);
                // The right edge counts as well as the left, since the widest x is what the width
                // tests compare.
                extend(d, x + cmValue(a.value("svg:width")));
                inBox = true;
                label.clear();
            }
            if (xml.qualifiedName() == QLatin1String("draw:line")) {
                extend(d, cmValue(a.value("svg:x1")));
                extend(d, cmValue(a.value("svg:x2")));
                ++d.lines;
            }
        } else if (xml.isCharacters() && inBox) {
            // The parser may deliver one label in several pieces, so they are joined until the box
            // closes. Text outside a box is ignored.
            label += xml.text();
        } else if (xml.isEndElement()
            && xml.qualifiedName() == QLatin1String("draw:custom-shape")) {
            d.labels << label;
            inBox = false;
        }
    }
    // atEnd is also true after a parse error, so the loop stops on broken XML too, and only
    // hasError tells the two endings apart.
    d.wellFormed = !xml.hasError();
    return d;
}

// Lists a node before its children and the children in order: S, NP, D, the, N, dog, VP and so on
// for dogSawCats. The label test compares this list with the boxes in the order they were written,
// in a mirrored tree too.
QStringList labelsOf(const NODE* node)
{
    QStringList labels;
    if (node->level > 0)
        labels << node->str;
    for (const auto& child : node->child)
        labels += labelsOf(child.get());
    return labels;
}

// The shapes of a drawing as a reader sees them, for the marks' checks.
struct Shape {
    QString element; // custom-shape, line, polyline, polygon
    QString style;
    QString text;
    // Each run of text with the style of the span closest to it.
    QVector<std::pair<QString, QString>> runs;
    double x = 0, y = 0, width = 0, height = 0; // a box, polyline or polygon
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // a line
    QVector<QPointF> points; // in cm
};

// What a marked drawing holds, with its styles kept apart from its shapes: a shape or run carries
// only a style name, and property looks up what that name means.
struct MarkedDrawing {
    bool wellFormed = false;
    QVector<Shape> shapes;
    // Each automatic style's properties, by the style's name.
    QHash<QString, QHash<QString, QString>> styles;
    QStringList strokeDashes;

    // Keeps document order, so with two NP boxes in dogSawCats value(0) is the subject and
    // value(1) the object. When nothing matches, value(0) on the empty result gives a Shape of
    // zeros and empty strings.
    QVector<Shape> all(const QString& element) const
    {
        QVector<Shape> found;
        for (const Shape& shape : shapes)
            if (shape.element == element)
                found << shape;
        return found;
    }
    // The boxes holding exactly this text.
    QVector<Shape> boxes(const QString& text) const
    {
        QVector<Shape> found;
        for (const Shape& shape : all(QStringLiteral("custom-shape")))
            if (shape.text == text)
                found << shape;
        return found;
    }
    // An unknown style and an unset property both give an empty string, which tests read as "not
    // set". Parent styles are not followed, so a property must stand on the named style itself.
    QString property(const QString& style, const QString& name) const
    {
        return styles.value(style).value(name);
    }
};

// Points are given in viewBox units and are scaled into the shape's rectangle. With x 1 cm, width
// 2 cm and a viewBox 200 wide, a point at 50 lands at 1 + 50 * 2 / 200 = 1.5 cm. Only the
// viewBox's width and height are used, so its origin must be 0 0, and neither of the two may be
// zero because they divide.
QVector<QPointF> pointsOf(const QXmlStreamAttributes& a)
{
    const QStringList box = a.value("svg:viewBox").toString().split(' ');
    const double x = cmValue(a.value("svg:x"));
    const double y = cmValue(a.value("svg:y"));
    const double xScale = cmValue(a.value("svg:width")) / box.value(2).toDouble();
    const double yScale = cmValue(a.value("svg:height")) / box.value(3).toDouble();
    QVector<QPointF> points;
    for (const QString& pair : a.value("draw:points").toString().split(' ')) {
        const QStringList xy = pair.split(',');
        points << QPointF(x + xy.value(0).toDouble() * xScale, y + xy.value(1).toDouble() * yScale);
    }
    return points;
}

// Reads styles and shapes in one pass. Properties are filed under the latest style:style name, and
// open spans are kept as a stack so that each piece of text gets the style of the innermost one.
MarkedDrawing readMarkedDrawing(const QByteArray& content)
{
    MarkedDrawing d;
    QXmlStreamReader xml(content);
    QString styleName;
    QStringList spans;
    Shape* box = nullptr;
    while (!xml.atEnd()) {
        xml.readNext();
        const QString name = xml.qualifiedName().toString();
        if (xml.isStartElement()) {
            const auto a = xml.attributes();
            if (name == QLatin1String("style:style"))
                styleName = a.value("style:name").toString();
            // One style may have several such elements, for graphics, paragraphs or text; their
            // attributes all go into one table.
            if (name.endsWith(QLatin1String("-properties")))
                for (const auto& attribute : a)
                    d.styles[styleName].insert(
                        attribute.qualifiedName().toString(), attribute.value().toString());
            if (name == QLatin1String("draw:stroke-dash"))
                d.strokeDashes << a.value("draw:name").toString();
            if (name == QLatin1String("text:span"))
                spans << a.value("text:style-name").toString();
            // The style attribute marks out real shapes: the group is excluded by name, and a
            // drawing element without a style name is not counted as a shape.
            if (name.startsWith(QLatin1String("draw:")) && name != QLatin1String("draw:g")
                && a.hasAttribute("draw:style-name")) {
                Shape shape;
                shape.element = name.mid(5);
                shape.style = a.value("draw:style-name").toString();
                // Attributes an element lacks come out as -1000 here, not as the struct's zeros; a
                // line, for example, has no svg:x.
                shape.x = cmValue(a.value("svg:x"));
                shape.y = cmValue(a.value("svg:y"));
                shape.width = cmValue(a.value("svg:width"));
                shape.height = cmValue(a.value("svg:height"));
                shape.x1 = cmValue(a.value("svg:x1"));
                shape.y1 = cmValue(a.value("svg:y1"));
                shape.x2 = cmValue(a.value("svg:x2"));
                shape.y2 = cmValue(a.value("svg:y2"));
                // Without this test a box or a line would get one meaningless point, since
                // splitting an empty string still gives one empty part.
                if (a.hasAttribute("draw:points"))
                    shape.points = pointsOf(a);
                d.shapes << shape;
                // The pointer leads into the vector's own storage, which may move when a shape is
                // appended. It is therefore set again after every append, and is null for shapes
                // that hold no text.
                box = shape.element == QLatin1String("custom-shape") ? &d.shapes.last() : nullptr;
            }
        } else if (xml.isEndElement()) {
            // The reader reports an end tag only for an element that was opened, so the stack
            // cannot be empty here.
            if (name == QLatin1String("text:span"))
                spans.removeLast();
            if (name == QLatin1String("draw:custom-shape"))
                box = nullptr;
        } else if (xml.isCharacters() && box) {
            box->text += xml.text();
            // Each piece of text becomes its own run: a box reading "the.def" can hold "the." in
            // one style and "def" in another. Outside any span the index is -1, for which value
            // gives an empty style name.
            box->runs.append(std::make_pair(xml.text().toString(), spans.value(spans.size() - 1)));
        }
    }
    d.wellFormed = !xml.hasError();
    return d;
}

// The whole path in one call: build a fresh tree, parse the marks from text, export, and read
// back. The result holds copies, so the tree can be freed on return. An empty marks string gives
// the plain drawing to compare with.
MarkedDrawing markedDrawing(const QString& marks, bool rtl)
{
    const auto top = dogSawCats();
    RtfStyle style = exampleStyle(rtl);
    style.marks = marksFrom(marks);
    return readMarkedDrawing(odfDrawingContent(top.get(), style));
}

// The run must equal the text exactly; part of a longer run does not count. The fallback is no
// style's name, so a failed comparison shows what happened and a property lookup on it comes back
// empty.
QString runStyle(const Shape& box, const QString& text)
{
    for (const auto& run : box.runs)
        if (run.first == text)
            return run.second;
    return QStringLiteral("(no run)");
}

// About a seventeenth of a pixel, a pixel being 0.0353 cm: enough for rounded decimals, too little
// to hide a shift of half a pixel.
constexpr double near = 0.002; // cm
// A link leaves a node's middle, which an odd label width puts half a pixel
// off its box's.
constexpr double halfPixel = 2.54 / 72 / 2 + near;

} // namespace

// Qt Test calls each slot ending in _data first and then runs the slot of the same name once per
// row. The two names must stay matched, or the test has no rows to fetch from.
class TestOdfDrawing : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void packageIsAStoredZipWithTheMimetypeFirst();
    void unzipReadsThePackage();
    void drawingHoldsEveryLabelWithinTheWidth_data();
    void drawingHoldsEveryLabelWithinTheWidth();
    void withinNarrowsOnlyWhatIsWider_data();
    void withinNarrowsOnlyWhatIsWider();
    void unmarkedPackageKeepsItsBytes_data();
    void unmarkedPackageKeepsItsBytes();
    void triangleWritesItsWordsInOneBox_data();
    void triangleWritesItsWordsInOneBox();
    void indexIsASmallerLoweredBoxBesideTheLabel_data();
    void indexIsASmallerLoweredBoxBesideTheLabel();
    void wordsTakeItalicsAndStrokes_data();
    void wordsTakeItalicsAndStrokes();
    void dashedLineIsTheMarkedOne_data();
    void dashedLineIsTheMarkedOne();
    void arrowRunsBelowTheWordsToItsHead_data();
    void arrowRunsBelowTheWordsToItsHead();
    void glossesStandUnderTheirWords_data();
    void glossesStandUnderTheirWords();
};

void TestOdfDrawing::packageIsAStoredZipWithTheMimetypeFirst()
{
    const auto top = dogsBark();
    const QByteArray package = odfDrawingPackage(top.get(), exampleStyle(false));
    // The order of the entries matters as well as their contents: the media type has to come first
    // for a reader to find it at a fixed place.
    const QVector<StoredZipEntry> entries = storedZipEntries(package);
    QCOMPARE(entries.size(), 3);
    // A reader recognises the package by these bytes at offset 30.
    QCOMPARE(entries[0].name, QStringLiteral("mimetype"));
    QCOMPARE(entries[0].data, QByteArray("application/vnd.oasis.opendocument.text"));
    // The fixed part of a zip entry's local header is 30 bytes, and the entry's name follows it.
    QCOMPARE(package.mid(30, 8), QByteArray("mimetype"));
    QCOMPARE(entries[1].name, QStringLiteral("content.xml"));
    // This equality lets other tests check the XML without unpacking an archive. It also needs two
    // exports of one tree to give the same bytes.
    QCOMPARE(entries[1].data, odfDrawingContent(top.get(), exampleStyle(false)));
    QCOMPARE(entries[2].name, QStringLiteral("META-INF/manifest.xml"));
    QVERIFY(entries[2].data.contains("manifest:full-path=\"content.xml\""));
    // The central directory closes the archive and counts the entries.
    const QByteArray end = package.right(22);
    // The closing record is 22 bytes long when the archive has no comment, so the signature stands
    // at the start of these bytes only if nothing follows the record.
    QCOMPARE(end.left(4), QByteArray("PK\x05\x06"));
    // Byte 10 is the low byte of the total entry count. The cast keeps a char from being read as
    // negative.
    QCOMPARE(int(quint8(end[10])), 3);
}

// Puts the archive before an independent reader, using the tree whose labels need escaping and
// characters outside ASCII. The test is skipped, not failed, where the tool is absent.
void TestOdfDrawing::unzipReadsThePackage()
{
    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    if (unzip.isEmpty())
        QSKIP("unzip is not installed");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("tree.odt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const auto top = tenWords();
    file.write(odfDrawingPackage(top.get(), exampleStyle(false)));
    // Closing writes out what is still buffered; the other process would otherwise see a file cut
    // short.
    file.close();

    QProcess test;
    test.start(unzip, { QStringLiteral("-t"), path });
    QVERIFY(test.waitForFinished());
    const QByteArray said = test.readAllStandardOutput();
    QVERIFY2(test.exitCode() == 0, said.constData());
    QVERIFY(said.contains("No errors detected"));

    QProcess extract;
    // With -p the tool writes the entry's raw bytes to standard output, so they can be compared
    // directly with the exported content.
    extract.start(unzip, { QStringLiteral("-p"), path, QStringLiteral("content.xml") });
    QVERIFY(extract.waitForFinished());
    QCOMPARE(extract.readAllStandardOutput(), odfDrawingContent(top.get(), exampleStyle(false)));
}

void TestOdfDrawing::drawingHoldsEveryLabelWithinTheWidth_data()
{
    QTest::addColumn<bool>("tenWordTree");
    QTest::addColumn<bool>("rtl");
    QTest::addColumn<double>("widthCm"); // 0: the natural size
    QTest::newRow("natural size") << false << false << 0.0;
    QTest::newRow("ten words fitted to 16 cm") << true << false << 16.0;
    QTest::newRow("right to left fitted to 16 cm") << true << true << 16.0;
    // This tree is naturally 68 pixels or 2.4 cm wide, so the fit has to enlarge it: the test
    // wants more than 4.5 cm covered.
    QTest::newRow("fitted to 5 cm") << false << false << 5.0;
}

void TestOdfDrawing::drawingHoldsEveryLabelWithinTheWidth()
{
    QFETCH(bool, tenWordTree);
    QFETCH(bool, rtl);
    QFETCH(double, widthCm);
    const auto top = tenWordTree ? tenWords() : dogsBark();
    RtfStyle style = exampleStyle(rtl);
    if (widthCm > 0)
        style.scale = rtfFitScale(top.get(), widthCm);
    // The width the shapes must fill, within a tenth. Ten words fitted to 16 cm are scaled by 16 /
    // 18.77 = 0.852; applying that twice would give 13.6 cm, below the 14.4 cm demanded at the
    // end.
    const double width = widthCm > 0 ? widthCm : top->width * 2.54 / 72;

    const Drawing drawing = readDrawing(odfDrawingContent(top.get(), style));
    QVERIFY(drawing.wellFormed);
    QVERIFY(drawing.asCharacter);

    QStringList expected = labelsOf(top.get());
    for (QString& label : expected)
        label.remove(QChar(1)); // XML cannot carry it
    QCOMPARE(drawing.labels, expected);
    // Every labelled node except the topmost hangs from a labelled parent by one line, so there is
    // one line fewer than labels.
    QCOMPARE(drawing.lines, expected.size() - 1);

    // A coordinate missing or not in cm was read as -1000 and also fails here.
    QVERIFY2(drawing.least >= 0, qPrintable(QString::number(drawing.least)));
    QVERIFY2(drawing.most <= width + 0.001, qPrintable(QString::number(drawing.most)));
    // The drawing spans the width: nothing shrunk twice.
    QVERIFY2(drawing.most > width * 0.9, qPrintable(QString::number(drawing.most)));
}

// One tree narrower than the limit, which must keep its size, and two wider, which must come down
// to it exactly.
void TestOdfDrawing::withinNarrowsOnlyWhatIsWider_data()
{
    QTest::addColumn<bool>("tenWordTree");
    QTest::addColumn<double>("limitCm");
    QTest::addColumn<double>("expectedCm");
    QTest::newRow("2.4 cm within 16 cm") << false << 16.0 << 68 * 2.54 / 72;
    QTest::newRow("18.8 cm within 16 cm") << true << 16.0 << 16.0;
    QTest::newRow("2.4 cm within 1 cm") << false << 1.0 << 1.0;
}

void TestOdfDrawing::withinNarrowsOnlyWhatIsWider()
{
    QFETCH(bool, tenWordTree);
    QFETCH(double, limitCm);
    QFETCH(double, expectedCm);
    const auto top = tenWordTree ? tenWords() : dogsBark();
    // The style's scale is left alone, since the limit is given to the export itself. This differs
    // from the fitted rows of the label test, where the scale is worked out beforehand and may
    // also enlarge.
    const QVector<StoredZipEntry> entries
        = storedZipEntries(odfDrawingPackageWithin(top.get(), exampleStyle(false), limitCm));
    QCOMPARE(entries.size(), 3);
    const Drawing drawing = readDrawing(entries[1].data);
    QVERIFY(drawing.wellFormed);
    QVERIFY2(qAbs(drawing.most - expectedCm) < 0.002, qPrintable(QString::number(drawing.most)));
}

void TestOdfDrawing::unmarkedPackageKeepsItsBytes_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::addColumn<QString>("marks");
    QTest::addColumn<QByteArray>("sha1");
    // The packages as they were before marks were drawn.
    const QByteArray leftToRight("5376f4f110489a134cda28dd57aed79b55c67422");
    const QByteArray rightToLeft("3e1a42724bb156b7e419e4e779c5bd4018704acf");
    QTest::newRow("no marks") << false << QString() << leftToRight;
    QTest::newRow("no marks, right to left") << true << QString() << rightToLeft;
    // Marks the tree has no nodes for draw nothing.
    QTest::newRow("unplaced marks")
        << false << "roof VP 1-2; index NP 3-4 i; italic 7" << leftToRight;
}

// The hash covers the whole archive, zip headers and manifest included, so any changed byte fails,
// even one that alters nothing visible. The output must therefore not depend on the time of the
// run. toHex gives lower case, and the expected hashes are written so.
void TestOdfDrawing::unmarkedPackageKeepsItsBytes()
{
    QFETCH(bool, rtl);
    QFETCH(QString, marks);
    QFETCH(QByteArray, sha1);
    const auto top = dogsBark();
    RtfStyle style = exampleStyle(rtl);
    style.marks = marksFrom(marks);
    QCOMPARE(QCryptographicHash::hash(odfDrawingPackage(top.get(), style), QCryptographicHash::Sha1)
                 .toHex(),
        sha1);
}

void TestOdfDrawing::triangleWritesItsWordsInOneBox_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
}

void TestOdfDrawing::triangleWritesItsWordsInOneBox()
{
    QFETCH(bool, rtl);
    // The unmarked drawing supplies the number of lines to count from, so the test does not fix
    // the total itself.
    const MarkedDrawing plain = markedDrawing(QString(), rtl);
    const MarkedDrawing d = markedDrawing(QStringLiteral("roof NP 1-2"), rtl);
    QVERIFY(d.wellFormed);

    const QVector<Shape> words = d.boxes(QStringLiteral("the dog"));
    QCOMPARE(words.size(), 1);
    QVERIFY(d.boxes(QStringLiteral("the")).isEmpty());
    // D is looked for because it occurs only under this phrase; N also stands over "cats" and is
    // rightly still drawn.
    QVERIFY(d.boxes(QStringLiteral("D")).isEmpty());
    QCOMPARE(runStyle(words[0], QStringLiteral("the dog")), QStringLiteral("terminal"));

    // Four links under the phrase give way to the triangle's three lines.
    const QVector<Shape> lines = d.all(QStringLiteral("line"));
    // The tree has 12 labels and so 11 links. Those from NP to D, D to the, NP to N and N to dog
    // go, leaving 11 - 4 + 3 = 10.
    QCOMPARE(lines.size(), plain.all(QStringLiteral("line")).size() - 4 + 3);
    // Its base lies on the words' box, as wide as it; its sides rise from
    // the base's ends to the foot of the phrase's label.
    const Shape& box = words[0];
    // The first NP written is the subject, the phrase the mark names by its words 1-2.
    const Shape phrase = d.boxes(QStringLiteral("NP")).value(0);
    const QPointF apex(phrase.x + phrase.width / 2, phrase.y + phrase.height);
    int sides = 0;
    bool base = false;
    for (const Shape& line : lines) {
        // A line level with the top of the words' box is the candidate for the base. The smaller
        // and larger x are compared because it may be drawn from either end.
        if (qAbs(line.y1 - box.y) < near && qAbs(line.y2 - box.y) < near)
            base = qAbs(qMin(line.x1, line.x2) - box.x) < near
                && qAbs(qMax(line.x1, line.x2) - (box.x + box.width)) < near;
        // A side must start at the apex and end at one of the box's top corners; unlike the base,
        // it is accepted in that direction only.
        if (qAbs(line.x1 - apex.x()) < near && qAbs(line.y1 - apex.y()) < near
            && qAbs(line.y2 - box.y) < near
            && (qAbs(line.x2 - box.x) < near || qAbs(line.x2 - box.x - box.width) < near))
            ++sides;
    }
    QVERIFY(base);
    QCOMPARE(sides, 2);
}

// VP and cats each occur once in the tree, so their boxes can be found by text alone, and no label
// is a plain "k" that could be taken for the index.
void TestOdfDrawing::indexIsASmallerLoweredBoxBesideTheLabel_data()
{
    QTest::addColumn<QString>("marks");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("rtl");
    QTest::newRow("phrase") << "index VP 3-4 k"
                            << "VP" << false;
    QTest::newRow("phrase, right to left") << "index VP 3-4 k"
                                           << "VP" << true;
    QTest::newRow("word") << "index 4 k"
                          << "cats" << false;
    QTest::newRow("word, right to left") << "index 4 k"
                                         << "cats" << true;
}

void TestOdfDrawing::indexIsASmallerLoweredBoxBesideTheLabel()
{
    QFETCH(QString, marks);
    QFETCH(QString, label);
    QFETCH(bool, rtl);
    const MarkedDrawing d = markedDrawing(marks, rtl);
    QVERIFY(d.wellFormed);
    const QVector<Shape> indices = d.boxes(QStringLiteral("k"));
    QCOMPARE(indices.size(), 1);
    const Shape& index = indices[0];
    const Shape labelBox = d.boxes(label).value(0);
    // After the label, or before it right to left; lowered, a subscript.
    if (rtl)
        QVERIFY(qAbs(index.x + index.width - labelBox.x) < near);
    else
        QVERIFY(qAbs(index.x - (labelBox.x + labelBox.width)) < near);
    QVERIFY(index.y > labelBox.y + near);
    QVERIFY(index.height < labelBox.height);
    const QString indexStyle = runStyle(index, QStringLiteral("k"));
    const QString labelStyle = runStyle(labelBox, label);
    // The last two characters are the unit and are dropped before conversion. chopped needs at
    // least that many, so the style has to state a font size of its own.
    const double indexSize = d.property(indexStyle, "fo:font-size").chopped(2).toDouble();
    const double labelSize = d.property(labelStyle, "fo:font-size").chopped(2).toDouble();
    QVERIFY2(indexSize > 0 && indexSize < labelSize * 0.7, qPrintable(indexStyle));
    // In the label's font and colour.
    QCOMPARE(d.property(indexStyle, "fo:font-family"), d.property(labelStyle, "fo:font-family"));
    QCOMPARE(d.property(indexStyle, "fo:color"), d.property(labelStyle, "fo:color"));
}

// The rows also check what must stay unchanged: a strike on word 4 leaves "saw" alone, and italics
// on 3-4 combine with a strike on 4 in one style.
void TestOdfDrawing::wordsTakeItalicsAndStrokes_data()
{
    QTest::addColumn<QString>("marks");
    QTest::addColumn<bool>("rtl");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("struck");
    QTest::newRow("italic") << "italic 3" << false << "saw" << true << false;
    QTest::newRow("struck, right to left") << "strike 4" << true << "cats" << false << true;
    QTest::newRow("both") << "italic 3-4; strike 4" << false << "cats" << true << true;
    QTest::newRow("unmarked beside a mark") << "strike 4" << false << "saw" << false << false;
    QTest::newRow("under a triangle") << "roof NP 1-2; italic 2" << false << "dog" << true << false;
}

void TestOdfDrawing::wordsTakeItalicsAndStrokes()
{
    QFETCH(QString, marks);
    QFETCH(bool, rtl);
    QFETCH(QString, word);
    QFETCH(bool, italic);
    QFETCH(bool, struck);
    const MarkedDrawing d = markedDrawing(marks, rtl);
    QVERIFY(d.wellFormed);
    QString style;
    // The search goes through runs and not boxes, because under a triangle "dog" shares its box
    // with "the" and only its own run shows its style.
    for (const Shape& box : d.all(QStringLiteral("custom-shape")))
        for (const auto& run : box.runs)
            if (run.first == word)
                style = run.second;
    QVERIFY2(!style.isEmpty(), qPrintable(word));
    // Comparing truth values lets the same line check absence: an unset property is an empty
    // string, which is unequal to "italic", and so matches a row expecting false.
    QCOMPARE(d.property(style, "fo:font-style") == QLatin1String("italic"), italic);
    QCOMPARE(d.property(style, "style:text-line-through-style") == QLatin1String("solid"), struck);
}

void TestOdfDrawing::dashedLineIsTheMarkedOne_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
}

void TestOdfDrawing::dashedLineIsTheMarkedOne()
{
    QFETCH(bool, rtl);
    const MarkedDrawing d = markedDrawing(QStringLiteral("dashed NP 4"), rtl);
    QVERIFY(d.wellFormed);
    QVector<Shape> dashed;
    for (const Shape& line : d.all(QStringLiteral("line")))
        if (d.property(line.style, "draw:stroke") == QLatin1String("dash"))
            dashed << line;
    QCOMPARE(dashed.size(), 1);
    // A dashed style only names its pattern; the name must also be declared in the document, or
    // the reference leads nowhere.
    QVERIFY(d.strokeDashes.contains(d.property(dashed[0].style, "draw:stroke-dash")));
    // From the verb phrase down to the object, the second NP.
    const Shape vp = d.boxes(QStringLiteral("VP")).value(0);
    // The mark's word 4 selects this NP, while the subject, written first, has the same label.
    // Taking value(0) would measure the wrong phrase.
    const Shape object = d.boxes(QStringLiteral("NP")).value(1);
    // VP's label is 17 pixels wide, so its middle falls at 8.5, and half a pixel is 0.0176 cm.
    // Only the x checks get this allowance; the y checks keep the tighter one.
    QVERIFY(qAbs(dashed[0].x1 - (vp.x + vp.width / 2)) < halfPixel);
    QVERIFY(qAbs(dashed[0].y1 - (vp.y + vp.height)) < near);
    QVERIFY(qAbs(dashed[0].x2 - (object.x + object.width / 2)) < halfPixel);
    QVERIFY(qAbs(dashed[0].y2 - object.y) < near);
}

void TestOdfDrawing::arrowRunsBelowTheWordsToItsHead_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
}

// Expects the arrow as two shapes, an open curve from the word's foot to the phrase's foot and a
// separate filled head.
void TestOdfDrawing::arrowRunsBelowTheWordsToItsHead()
{
    QFETCH(bool, rtl);
    const MarkedDrawing d = markedDrawing(QStringLiteral("arrow 4 -> NP 1-2"), rtl);
    QVERIFY(d.wellFormed);
    const QVector<Shape> curves = d.all(QStringLiteral("polyline"));
    const QVector<Shape> heads = d.all(QStringLiteral("polygon"));
    QCOMPARE(curves.size(), 1);
    QCOMPARE(heads.size(), 1);
    const Shape tail = d.boxes(QStringLiteral("cats")).value(0);
    const Shape target = d.boxes(QStringLiteral("NP")).value(0);
    const QPointF tailFoot(tail.x + tail.width / 2, tail.y + tail.height);
    const QPointF headFoot(target.x + target.width / 2, target.y + target.height);
    const QVector<QPointF>& curve = curves[0].points;
    QVERIFY(qAbs(curve.first().x() - tailFoot.x()) < near);
    QVERIFY(qAbs(curve.first().y() - tailFoot.y()) < near);
    QVERIFY(qAbs(curve.last().x() - headFoot.x()) < near);
    QVERIFY(qAbs(curve.last().y() - headFoot.y()) < near);
    // y grows downwards, so the lowest point of the curve has the greatest y.
    double lowest = 0;
    for (const QPointF& p : curve)
        lowest = qMax(lowest, p.y());
    QVERIFY(lowest > tail.y + tail.height);
    // A filled triangle with its point at the target's foot.
    const QVector<QPointF>& head = heads[0].points;
    // The first corner is the tip, and the other two lie below it, so the head points upwards at
    // the phrase.
    QCOMPARE(head.size(), 3);
    QVERIFY(qAbs(head[0].x() - headFoot.x()) < near);
    QVERIFY(qAbs(head[0].y() - headFoot.y()) < near);
    QVERIFY(head[1].y() > headFoot.y() && head[2].y() > headFoot.y());
    QCOMPARE(d.property(heads[0].style, "draw:fill"), QStringLiteral("solid"));
    // The polygon is already the head; a marker on the curve as well would draw a second one.
    QVERIFY(d.property(curves[0].style, "draw:marker-end").isEmpty());
}

void TestOdfDrawing::glossesStandUnderTheirWords_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
}

// Each gloss centred under its word, the n-th word read taking the n-th
// gloss in a mirrored tree too; abbreviations in small capitals; the
// translation in quotes below everything.
void TestOdfDrawing::glossesStandUnderTheirWords()
{
    QFETCH(bool, rtl);
    const auto top = dogSawCats();
    RtfStyle style = exampleStyle(rtl);
    // Tabs separate the fields: four glosses, one for each word, and then the translation as the
    // fifth.
    style.glosses = glossesFromLine(
        QStringLiteral("the.DEF\thound\tsee-PST\tcat-PL\t\u2018The dog saw cats.\u2019"));
    style.glossWidth = [](const QString& text) { return 3 * text.size(); };
    const MarkedDrawing d = readMarkedDrawing(odfDrawingContent(top.get(), style));
    QVERIFY(d.wellFormed);

    const QStringList words { "the", "dog", "saw", "cats" };
    // The capitals of the input are expected in lower case, since small capitals come from the
    // style and affect only lower-case letters.
    const QStringList glosses { "the.def", "hound", "see-pst", "cat-pl" };
    double lowest = 0;
    // Starts beyond any position on the side reading begins from, so the first word passes the
    // order check in either direction.
    double previousCentre = rtl ? 1e9 : -1e9;
    for (int i = 0; i < words.size(); ++i) {
        const Shape word = d.boxes(words[i]).value(0);
        const QVector<Shape> found = d.boxes(glosses[i]);
        QCOMPARE(found.size(), 1);
        const Shape& gloss = found[0];
        const double centre = word.x + word.width / 2;
        QVERIFY2(qAbs(gloss.x + gloss.width / 2 - centre) < halfPixel, qPrintable(glosses[i]));
        QVERIFY(gloss.y >= word.y + word.height - near);
        // Read order runs the words rightwards, or leftwards right to left.
        QVERIFY(rtl ? centre < previousCentre : centre > previousCentre);
        previousCentre = centre;
        // Keeps the bottom edge of the deepest gloss, below which the translation must start.
        lowest = qMax(lowest, gloss.y + gloss.height);
        // A gloss is text only; its box must have no outline.
        QCOMPARE(d.property(gloss.style, QStringLiteral("draw:stroke")), QStringLiteral("none"));
    }
    const Shape glossed = d.boxes(QStringLiteral("the.def")).value(0);
    // One gloss is split into two runs: the part given in lower case, with its full stop, keeps
    // the plain gloss style, and the abbreviation gets the small capitals.
    QCOMPARE(runStyle(glossed, QStringLiteral("the.")), QStringLiteral("gloss"));
    QCOMPARE(runStyle(glossed, QStringLiteral("def")), QStringLiteral("glossCaps"));
    QCOMPARE(d.property(QStringLiteral("glossCaps"), QStringLiteral("fo:font-variant")),
        QStringLiteral("small-caps"));
    // Expected in both rows, so the gloss line style is written left to right even when the tree
    // is mirrored.
    QCOMPARE(d.property(QStringLiteral("glossLine"), QStringLiteral("style:writing-mode")),
        QStringLiteral("lr-tb"));

    const QVector<Shape> translation = d.boxes(QString::fromUtf8("‘The dog saw cats.’"));
    QCOMPARE(translation.size(), 1);
    QVERIFY(translation[0].y >= lowest);
    // The translation is centred on the tree and not on a word: 120 pixels are 4.23 cm, so its
    // middle belongs at 2.12 cm.
    const double treeWidth = 120 * 2.54 / 72;
    QVERIFY(qAbs(translation[0].x + translation[0].width / 2 - treeWidth / 2) < halfPixel);
}

// Supplies main and runs the slots. The class is declared with Q_OBJECT in a source file, so the
// generated .moc has to be included after it, or the meta-object code would be missing when
// linking.
QTEST_MAIN(TestOdfDrawing)
#include "tst_odfdrawing.moc"
