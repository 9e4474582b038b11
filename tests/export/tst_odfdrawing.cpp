#include "common/StoredZipEntries.h"

#include "export/OdfDrawing.h"
#include "export/RtfExport.h"
#include "export/StoredZip.h"
#include "grammar/NODE.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

namespace {

NODE* laid(NODE* node, int textWidth, int width, int x)
{
    node->textWidth = textWidth;
    node->width = width;
    node->x = x;
    return node;
}

// (S(NP(N(dogs)))(VP(V(bark)))), 68 pixels wide.
std::unique_ptr<NODE> dogsBark()
{
    auto top = std::make_unique<NODE>(0, nullptr, QString());
    laid(top.get(), 0, 68, 0);
    NODE* s = laid(NODE::addTo(top.get(), 1, QStringLiteral("S")), 8, 68, 0);
    NODE* np = laid(NODE::addTo(s, 2, QStringLiteral("NP")), 18, 30, 0);
    NODE* n = laid(NODE::addTo(np, 3, QStringLiteral("N")), 9, 30, 0);
    laid(NODE::addTo(n, 4, QStringLiteral("dogs")), 30, 30, 0);
    NODE* vp = laid(NODE::addTo(s, 2, QStringLiteral("VP")), 17, 28, 40);
    NODE* v = laid(NODE::addTo(vp, 3, QStringLiteral("V")), 8, 28, 40);
    laid(NODE::addTo(v, 4, QStringLiteral("bark")), 28, 28, 40);
    return top;
}

// Ten words under one phrase, 532 pixels: 18.8 cm at its natural size. The
// words carry what XML must escape, a character beyond the basic plane and
// a control character XML cannot hold.
std::unique_ptr<NODE> tenWords()
{
    auto top = std::make_unique<NODE>(0, nullptr, QString());
    laid(top.get(), 0, 532, 0);
    NODE* phrase = laid(NODE::addTo(top.get(), 1, QStringLiteral("S")), 8, 532, 0);
    for (int i = 0; i < 10; ++i) {
        NODE* tag = laid(NODE::addTo(phrase, 2, QStringLiteral("N")), 9, 46, i * 54);
        laid(NODE::addTo(tag, 3, QStringLiteral("w%1<&>\"").arg(i)), 46, 46, i * 54);
    }
    laid(phrase->child.back()->child.back().get(), 46, 46, 486)->str
        = QStringLiteral("caf\u00e9\U0001D11E\x01");
    return top;
}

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

double cmValue(const QStringRef& length)
{
    if (!length.endsWith(QLatin1String("cm")))
        return -1000;
    return length.left(length.size() - 2).toDouble();
}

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
            label += xml.text();
        } else if (xml.isEndElement()
            && xml.qualifiedName() == QLatin1String("draw:custom-shape")) {
            d.labels << label;
            inBox = false;
        }
    }
    d.wellFormed = !xml.hasError();
    return d;
}

QStringList labelsOf(const NODE* node)
{
    QStringList labels;
    if (node->level > 0)
        labels << node->str;
    for (const auto& child : node->child)
        labels += labelsOf(child.get());
    return labels;
}

} // namespace

class TestOdfDrawing : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void packageIsAStoredZipWithTheMimetypeFirst();
    void unzipReadsThePackage();
    void drawingHoldsEveryLabelWithinTheWidth_data();
    void drawingHoldsEveryLabelWithinTheWidth();
    void withinNarrowsOnlyWhatIsWider_data();
    void withinNarrowsOnlyWhatIsWider();
};

void TestOdfDrawing::packageIsAStoredZipWithTheMimetypeFirst()
{
    const auto top = dogsBark();
    const QByteArray package = odfDrawingPackage(top.get(), exampleStyle(false));
    const QVector<StoredZipEntry> entries = storedZipEntries(package);
    QCOMPARE(entries.size(), 3);
    // A reader recognises the package by these bytes at offset 30.
    QCOMPARE(entries[0].name, QStringLiteral("mimetype"));
    QCOMPARE(entries[0].data, QByteArray("application/vnd.oasis.opendocument.text"));
    QCOMPARE(package.mid(30, 8), QByteArray("mimetype"));
    QCOMPARE(entries[1].name, QStringLiteral("content.xml"));
    QCOMPARE(entries[1].data, odfDrawingContent(top.get(), exampleStyle(false)));
    QCOMPARE(entries[2].name, QStringLiteral("META-INF/manifest.xml"));
    QVERIFY(entries[2].data.contains("manifest:full-path=\"content.xml\""));
    // The central directory closes the archive and counts the entries.
    const QByteArray end = package.right(22);
    QCOMPARE(end.left(4), QByteArray("PK\x05\x06"));
    QCOMPARE(int(quint8(end[10])), 3);
}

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
    file.close();

    QProcess test;
    test.start(unzip, { QStringLiteral("-t"), path });
    QVERIFY(test.waitForFinished());
    const QByteArray said = test.readAllStandardOutput();
    QVERIFY2(test.exitCode() == 0, said.constData());
    QVERIFY(said.contains("No errors detected"));

    QProcess extract;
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
    const double width = widthCm > 0 ? widthCm : top->width * 2.54 / 72;

    const Drawing drawing = readDrawing(odfDrawingContent(top.get(), style));
    QVERIFY(drawing.wellFormed);
    QVERIFY(drawing.asCharacter);

    QStringList expected = labelsOf(top.get());
    for (QString& label : expected)
        label.remove(QChar(1)); // XML cannot carry it
    QCOMPARE(drawing.labels, expected);
    QCOMPARE(drawing.lines, expected.size() - 1);

    QVERIFY2(drawing.least >= 0, qPrintable(QString::number(drawing.least)));
    QVERIFY2(drawing.most <= width + 0.001, qPrintable(QString::number(drawing.most)));
    // The drawing spans the width: nothing shrunk twice.
    QVERIFY2(drawing.most > width * 0.9, qPrintable(QString::number(drawing.most)));
}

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
    const QVector<StoredZipEntry> entries
        = storedZipEntries(odfDrawingPackageWithin(top.get(), exampleStyle(false), limitCm));
    QCOMPARE(entries.size(), 3);
    const Drawing drawing = readDrawing(entries[1].data);
    QVERIFY(drawing.wellFormed);
    QVERIFY2(qAbs(drawing.most - expectedCm) < 0.002, qPrintable(QString::number(drawing.most)));
}

QTEST_MAIN(TestOdfDrawing)
#include "tst_odfdrawing.moc"
