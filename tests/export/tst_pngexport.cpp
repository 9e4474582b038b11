#include "ExportFixture.h"

#include "common/GreyPixels.h"
#include "export/CopyImage.h"
#include "export/DiagramExport.h"
#include "export/DiagramFigure.h"

#include <QImage>
#include <QPainter>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <zlib.h>

namespace {

const QString dogsBark = QStringLiteral("(S(NP(Det(the))(N(dogs)))(VP(V(bark))))");

QImage exported(const ExportFixture& f, const ExportOptions& options)
{
    QImage image;
    image.loadFromData(exportBytes(f.top.get(), f.style, options, nullptr), "PNG");
    return image;
}

// A flat tree wide enough that at 40 cm and 2400 dpi its last words lie past
// the 32,767 pixels the raster painter reaches from its origin.
const QString wideFlat
    = QStringLiteral("(S(Det(the))(N(dog))(V(sleeps))(P(in))(Det(the))(N(garden)))");

// What a PNG file holds, read without building the whole image: its size,
// recorded dpi, and the leftmost and rightmost columns holding ink (any pixel
// not white), found by inflating the rows one at a time.
struct PngSurvey {
    bool ok = false;
    int width = 0;
    int height = 0;
    int dotsPerMeter = 0;
    int rows = 0;
    int firstInk = -1;
    int lastInk = -1;
};

// Undoes a row's PNG filter in place, given the row above, already undone.
void unfilter(int filter, unsigned char* row, const unsigned char* above, size_t length, int bpp)
{
    for (size_t i = 0; i < length; ++i) {
        const int a = i >= size_t(bpp) ? row[i - bpp] : 0;
        const int b = above[i];
        const int c = i >= size_t(bpp) ? above[i - bpp] : 0;
        int predicted = 0;
        if (filter == 1)
            predicted = a;
        else if (filter == 2)
            predicted = b;
        else if (filter == 3)
            predicted = (a + b) / 2;
        else if (filter == 4) {
            const int p = a + b - c;
            const int pa = qAbs(p - a), pb = qAbs(p - b), pc = qAbs(p - c);
            predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
        }
        row[i] = (unsigned char)(row[i] + predicted);
    }
}

PngSurvey surveyPng(const QByteArray& file)
{
    PngSurvey survey;
    if (!file.startsWith("\x89PNG\r\n\x1a\n"))
        return survey;
    auto be32 = [&](int at) { return qFromBigEndian<quint32>(file.constData() + at); };
    QByteArray deflated;
    int bytesPerPixel = 0;
    for (int at = 8; at + 12 <= file.size();) {
        const int length = int(be32(at));
        const QByteArray type = file.mid(at + 4, 4);
        const int data = at + 8;
        if (type == "IHDR") {
            survey.width = int(be32(data));
            survey.height = int(be32(data + 4));
            bytesPerPixel = file[data + 9] == 6 ? 4 : file[data + 9] == 2 ? 3 : 0;
        } else if (type == "pHYs") {
            survey.dotsPerMeter = int(be32(data));
        } else if (type == "IDAT") {
            deflated += file.mid(data, length);
        }
        at = data + length + 4;
    }
    if (!bytesPerPixel)
        return survey;
    z_stream zs {};
    inflateInit(&zs);
    zs.next_in = reinterpret_cast<Bytef*>(deflated.data());
    zs.avail_in = uInt(deflated.size());
    const size_t rowBytes = size_t(survey.width) * size_t(bytesPerPixel);
    std::vector<unsigned char> row(1 + rowBytes);
    std::vector<unsigned char> above(rowBytes, 0);
    for (int result = Z_OK; survey.rows < survey.height && result == Z_OK;) {
        zs.next_out = row.data();
        zs.avail_out = uInt(row.size());
        while (zs.avail_out > 0 && (result = inflate(&zs, Z_NO_FLUSH)) == Z_OK) { }
        if (zs.avail_out > 0)
            break;
        unfilter(row[0], row.data() + 1, above.data(), rowBytes, bytesPerPixel);
        std::copy(row.begin() + 1, row.end(), above.begin());
        for (int x = 0; x < survey.width; ++x) {
            const unsigned char* p = above.data() + size_t(x) * size_t(bytesPerPixel);
            if (p[0] != 255 || p[1] != 255 || p[2] != 255) {
                survey.firstInk = survey.firstInk < 0 ? x : std::min(survey.firstInk, x);
                survey.lastInk = std::max(survey.lastInk, x);
            }
        }
        ++survey.rows;
    }
    inflateEnd(&zs);
    survey.ok = survey.rows == survey.height;
    return survey;
}

} // namespace

class TestPngExport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Pixels across = width in inches times dpi; the dpi is recorded in the file.
    void pixelSize_data()
    {
        QTest::addColumn<double>("widthCm");
        QTest::addColumn<int>("dpi");
        QTest::newRow("12 cm at 300 dpi") << 12.0 << 300;
        QTest::newRow("12 cm at 600 dpi") << 12.0 << 600;
        QTest::newRow("5 cm at 150 dpi") << 5.0 << 150;
        QTest::newRow("natural at 300 dpi") << 0.0 << 300;
        QTest::newRow("natural at 72 dpi") << 0.0 << 72;
    }
    void pixelSize()
    {
        QFETCH(double, widthCm);
        QFETCH(int, dpi);
        const ExportFixture f(dogsBark);
        ExportOptions options;
        options.format = ExportFormat::Png;
        options.widthCm = widthCm;
        options.dpi = dpi;
        const QImage image = exported(f, options);
        const DiagramFigure figure = makeDiagramFigure(f.top.get(), f.style);
        const double inches
            = widthCm > 0 ? widthCm / 2.54 : figure.bounds.width() / figure.layoutDpi;
        QCOMPARE(image.width(), int(std::ceil(inches * dpi - 1e-9)));
        const double aspect = figure.bounds.height() / figure.bounds.width();
        QVERIFY(qAbs(image.height() - image.width() * aspect) <= 1.5);
        QCOMPARE(image.dotsPerMeterX(), int(std::lround(dpi / 0.0254)));
        QCOMPARE(image.dotsPerMeterY(), int(std::lround(dpi / 0.0254)));
    }

    // The slanted lines are drawn with soft edges: with black lines on white
    // and coloured labels, only line edges give grey pixels between the two.
    void antialiasedEdges()
    {
        ExportFixture f(dogsBark);
        f.style.lineColor = Qt::black;
        ExportOptions options;
        options.format = ExportFormat::Png;
        const GreyPixels pixels = GreyPixels::of(exported(f, options));
        QVERIFY2(pixels.black > 0, "no line drawn");
        QVERIFY2(pixels.between > 20, qPrintable(QString::number(pixels.between)));
    }

    // A picture wider than the painter's reach is drawn whole: at 2400 dpi
    // the ink spans the same part of the width as at 240 dpi, the last word
    // reaching the right margin, at the size and dpi asked for.
    void widePictureIsWhole()
    {
        const ExportFixture f(wideFlat);
        ExportOptions options;
        options.format = ExportFormat::Png;
        options.widthCm = 40;
        options.dpi = 240;
        const PngSurvey small = surveyPng(exportBytes(f.top.get(), f.style, options, nullptr));
        options.dpi = 2400;
        const PngSurvey png = surveyPng(exportBytes(f.top.get(), f.style, options, nullptr));
        QVERIFY(small.ok && png.ok);
        QCOMPARE(png.width, int(std::ceil(40 / 2.54 * 2400 - 1e-9)));
        QVERIFY(png.width > 32767);
        const DiagramFigure figure = makeDiagramFigure(f.top.get(), f.style);
        const double aspect = figure.bounds.height() / figure.bounds.width();
        QVERIFY(qAbs(png.height - png.width * aspect) <= 1.5);
        QCOMPARE(png.dotsPerMeter, int(std::lround(2400 / 0.0254)));
        QVERIFY(png.lastInk > 32767);
        auto part = [](const PngSurvey& p, int x) { return double(x) / p.width; };
        QVERIFY2(qAbs(part(png, png.lastInk) - part(small, small.lastInk)) < 0.002,
            qPrintable(QStringLiteral("%1 of %2").arg(png.lastInk).arg(png.width)));
        QVERIFY(qAbs(part(png, png.firstInk) - part(small, small.firstInk)) < 0.002);
    }

    // Drawn in tiles and bands or in one go, the picture is the same: no
    // seam, no tile shifted (a smoothed edge crossing a band's first row is
    // rasterised from another origin and may come out a few shades apart).
    void tilesMatchOnePainting()
    {
        ExportFixture f(dogsBark);
        f.style.lineColor = Qt::black;
        ExportOptions options;
        options.format = ExportFormat::Png;
        options.widthCm = 25;
        options.dpi = 600;
        QImage tiled;
        QVERIFY(tiled.loadFromData(exportBytes(f.top.get(), f.style, options, nullptr), "PNG"));
        tiled = tiled.convertToFormat(QImage::Format_RGB888);

        const DiagramFigure figure = makeDiagramFigure(f.top.get(), f.style);
        const double k = figure.scale(options) * options.dpi / figure.layoutDpi;
        QImage whole(tiled.size(), QImage::Format_ARGB32_Premultiplied);
        whole.fill(Qt::white);
        whole.setDotsPerMeterX(int(std::lround(figure.layoutDpi / 0.0254)));
        whole.setDotsPerMeterY(int(std::lround(figure.layoutDpi / 0.0254)));
        {
            QPainter painter(&whole);
            figure.paint(painter, k);
        }
        QVERIFY(tiled.width() > 4096 && tiled.height() > 512);
        whole = whole.convertToFormat(QImage::Format_RGB888);
        int differing = 0;
        for (int y = 0; y < whole.height(); ++y) {
            const uchar* a = whole.constScanLine(y);
            const uchar* b = tiled.constScanLine(y);
            for (int i = 0; i < whole.width() * 3; ++i)
                differing += qAbs(a[i] - b[i]) > 8;
        }
        QCOMPARE(differing, 0);
    }

    // The margin is measured from the ink: the first and last inked columns
    // and rows lie the margin in from each edge, whatever the script, the
    // direction or the fitting (a label's cell is wider and taller than its
    // glyphs, most of all in a script with deep descents).
    void equalMarginsFromInk_data()
    {
        QTest::addColumn<QString>("tree");
        QTest::addColumn<bool>("rtl");
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("widthCm");
        QTest::addColumn<QString>("glosses"); // a line of the glosses file
        QTest::newRow("left to right")
            << dogsBark << false << QStringLiteral("Times New Roman") << 0.0 << QString();
        QTest::newRow("fitted to 6 cm")
            << dogsBark << false << QStringLiteral("Times New Roman") << 6.0 << QString();
        QTest::newRow("arabic, right to left")
            << QString::fromUtf8("(S(NP(N(الولد)))(VP(V(قرأ))))") << true << QStringLiteral("Amiri")
            << 0.0 << QString();
        QTest::newRow("glosses and a translation wider than the tree")
            << dogsBark << false << QStringLiteral("Times New Roman") << 6.0
            << QString::fromUtf8("DEF\tdog-PL\tbark\t‘Dogs, as all dogs do, bark at anything.’");
        QTest::newRow("arabic glossed")
            << QString::fromUtf8("(S(NP(N(الولد)))(VP(V(قرأ))))") << true << QStringLiteral("Amiri")
            << 0.0 << QString::fromUtf8("DEF-boy\tread.PST.3SG\t‘The boy read.’");
    }
    void equalMarginsFromInk()
    {
        QFETCH(QString, tree);
        QFETCH(bool, rtl);
        QFETCH(QString, family);
        QFETCH(double, widthCm);
        QFETCH(QString, glosses);
        const ExportFixture f(tree, rtl, family, 22);
        ExportOptions options;
        options.format = ExportFormat::Png;
        options.widthCm = widthCm;
        options.dpi = 300;
        options.glosses = glossesFromLine(glosses);
        const QImage image = exported(f, options).convertToFormat(QImage::Format_RGB32);
        QRect ink;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    ink |= QRect(x, y, 1, 1);
        QVERIFY(!ink.isNull());
        const DiagramFigure figure = makeDiagramFigure(f.top.get(), f.style, {}, options.glosses);
        const double margin = figureMarginMm / 25.4 * options.dpi * figure.scale(options);
        const QList<int> sides { ink.left(), image.width() - 1 - ink.right(), ink.top(),
            image.height() - 1 - ink.bottom() };
        for (int side : sides)
            QVERIFY2(qAbs(side - margin) <= 1.5,
                qPrintable(QStringLiteral("margins %1, %2, %3, %4 against %5")
                               .arg(sides[0])
                               .arg(sides[1])
                               .arg(sides[2])
                               .arg(sides[3])
                               .arg(margin)));
    }

    // The image copy holds the glosses and the translation: taller, and as
    // wide as a translation wider than the tree, none of it cut at an edge.
    void copyHoldsTheGlosses()
    {
        const ExportFixture f(dogsBark);
        const QImage plain = copyImage(f.top.get(), f.style);
        ClauseGlosses glosses;
        glosses.glosses = QStringList { "DEF", "dog-PL", "bark" };
        glosses.translation = QStringLiteral("Dogs, as all dogs everywhere do, bark at anything.");
        const QImage glossed
            = copyImage(f.top.get(), f.style, {}, glosses).convertToFormat(QImage::Format_RGB32);
        QVERIFY(glossed.height() > plain.height());
        QVERIFY(glossed.width() > plain.width());
        for (int y = 0; y < glossed.height(); ++y) {
            QCOMPARE(glossed.pixel(0, y), qRgb(255, 255, 255));
            QCOMPARE(glossed.pixel(glossed.width() - 1, y), qRgb(255, 255, 255));
        }
        for (int x = 0; x < glossed.width(); ++x)
            QCOMPARE(glossed.pixel(x, glossed.height() - 1), qRgb(255, 255, 255));
        const QFontMetricsF roman(f.style.otherNodeFont);
        QVERIFY(glossed.width() * figureLayoutDpi() / copyImageDpi
            > roman.horizontalAdvance(quotedTranslation(glosses.translation)));
    }

    void background_data()
    {
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<QRgb>("corner");
        QTest::newRow("white") << false << qRgba(255, 255, 255, 255);
        QTest::newRow("transparent") << true << qRgba(0, 0, 0, 0);
    }
    void background()
    {
        QFETCH(bool, transparent);
        QFETCH(QRgb, corner);
        const ExportFixture f(dogsBark);
        ExportOptions options;
        options.format = ExportFormat::Png;
        options.transparent = transparent;
        const QImage image = exported(f, options).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.pixel(0, 0), corner);
        QCOMPARE(image.pixel(image.width() - 1, image.height() - 1), corner);
    }
};

QTEST_MAIN(TestPngExport)
#include "tst_pngexport.moc"
