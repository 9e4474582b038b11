/*
 * Exports small laid-out trees as EPS and TIFF bytes, then reads them back by another route:
 * Ghostscript's bounding box device for EPS, TiffPixels and, where Qt can, Qt's own reader for
 * TIFF. Both tests pass the tree and style of an ExportFixture to exportBytes, then build a
 * DiagramFigure from the same pair to learn what size or picture to expect. inkBox reduces a
 * picture to the rectangle its ink fills, so a TIFF and a PNG can be compared without equal
 * pixels. A separate test unpacks what packBits packs with a small decoder of its own.
 */
#include "ExportFixture.h"

#include "common/TiffPixels.h"
#include "export/DiagramExport.h"
#include "export/DiagramFigure.h"
#include "export/PngExport.h"
#include "export/TiffExport.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

const QString dogsBark = QStringLiteral("(S(NP(Det(the))(N(dogs)))(VP(V(bark))))");
// Six words, each under a tag directly below S, give a low and broad tree for the rows that shrink
// or stretch the width.
const QString wideFlat
    = QStringLiteral("(S(Det(the))(N(dog))(V(sleeps))(P(in))(Det(the))(N(garden)))");

// The box of the pixels with a channel darker than half: ink, in any colour.
QRect inkBox(const QImage& picture)
{
    // One QRgb per pixel is what the cast of the row below relies on, whether the picture came in
    // as colour, grey or one bit.
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    // The box starts inside out, so the first inked pixel sets all four sides; right is still -1
    // if there was none.
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The darkest channel decides, so pure blue (0, 0, 255) is ink although one channel is
            // full, and yellow (255, 230, 0) is ink through its blue of 0.
            if (std::min({ qRed(row[x]), qGreen(row[x]), qBlue(row[x]) }) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // Both corners belong to the QRect, so a single inked pixel gives a box of 1 by 1; a blank
    // picture gives an empty one.
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

QString ghostscript()
{
    // The first name found on the search path wins; the last two are the console programs of
    // Ghostscript for Windows.
    for (const char* name : { "gs", "gswin64c", "gswin32c" }) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

} // namespace

class TstEpsTiffExport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // What Ghostscript finds inked lies inside the declared box, one margin
    // in from each of its edges: the whole drawing, placed where the box says.
    void epsBoundingBox_data()
    {
        QTest::addColumn<QString>("tree");
        QTest::addColumn<bool>("rtl");
        QTest::addColumn<QString>("family");
        // 0 leaves the figure at its natural size; the check against the asked width is made for
        // positive values only.
        QTest::addColumn<double>("widthCm");
        QTest::newRow("natural size") << dogsBark << false << "Times New Roman" << 0.0;
        QTest::newRow("fitted to 12 cm") << dogsBark << false << "Times New Roman" << 12.0;
        QTest::newRow("wide, shrunk to 5 cm") << wideFlat << false << "Times New Roman" << 5.0;
        QTest::newRow("right to left")
            << QStringLiteral("(S(NP(N(الكلب)))(VP(V(ينبح))))") << true << "Amiri" << 0.0;
    }
    void epsBoundingBox()
    {
        QFETCH(QString, tree);
        QFETCH(bool, rtl);
        QFETCH(QString, family);
        QFETCH(double, widthCm);
        const QString gs = ghostscript();
        if (gs.isEmpty())
            QSKIP("Ghostscript is not installed: the file cannot be read back");
        const ExportFixture f(tree, rtl, family);
        ExportOptions options;
        options.format = ExportFormat::Eps;
        options.widthCm = widthCm;
        const QByteArray eps = exportBytes(f.top.get(), f.style, options, nullptr);
        QVERIFY(eps.startsWith("%!PS-Adobe-3.0 EPSF-3.0\n"));
        // The pattern demands a lower left corner of 0 0, so the two captured numbers are the
        // width and height themselves, in points.
        const QRegularExpressionMatch declared
            = QRegularExpression(QStringLiteral("%%HiResBoundingBox: 0 0 ([0-9.]+) ([0-9.]+)"))
                  .match(QString::fromLatin1(eps));
        QVERIFY(declared.hasMatch());
        const double width = declared.captured(1).toDouble();
        const double height = declared.captured(2).toDouble();
        const DiagramFigure figure = makeDiagramFigure(f.top.get(), f.style);
        const QSizeF mm = figure.sizeMm(options);
        // Millimetres to points: 25.4 mm and 72 points to the inch. The allowance of 0.01 covers
        // the rounding of the numbers printed in the file.
        QVERIFY(std::abs(width - mm.width() / 25.4 * 72) < 0.01);
        QVERIFY(std::abs(height - mm.height() / 25.4 * 72) < 0.01);
        // For 12 cm this asks for 12 / 2.54 * 72, about 340.16 points.
        if (widthCm > 0)
            QVERIFY(std::abs(width - widthCm / 2.54 * 72) < 0.01);

        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("t.eps")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(eps) == eps.size());
        // Closing flushes the file, which Ghostscript opens by name next.
        file.close();
        QProcess run;
        // The bbox device writes no page, only the box of what was painted; -dBATCH ends the
        // program after the file, where it would otherwise wait at its prompt until the time ran
        // out.
        run.start(gs,
            { QStringLiteral("-dNOPAUSE"), QStringLiteral("-dBATCH"), QStringLiteral("-dSAFER"),
                QStringLiteral("-dEPSCrop"), QStringLiteral("-sDEVICE=bbox"), file.fileName() });
        QVERIFY(run.waitForFinished(60000));
        // The bbox device reports on standard error, so the box and any error message are looked
        // for in the same text.
        const QString said = QString::fromLatin1(run.readAllStandardError());
        QCOMPARE(run.exitCode(), 0);
        QVERIFY2(!said.contains(QLatin1String("Error")), qPrintable(said));
        // Minus signs are accepted so that ink left of or below the origin still matches here and
        // is then caught as a bad inset.
        const QRegularExpressionMatch found = QRegularExpression(
            QStringLiteral("%%HiResBoundingBox: ([-0-9.]+) ([-0-9.]+) ([-0-9.]+) ([-0-9.]+)"))
                                                  .match(said);
        QVERIFY2(found.hasMatch(), qPrintable(said));
        // The margin is drawn empty; the ink's own box is measured from the
        // fonts, so a glyph may stop short of it by a little.
        const double margin = figureMarginMm / 25.4 * 72 * figure.scale(options);
        // Ghostscript gives left, bottom, right, top. The first two are already distances from the
        // edges; the others become so when taken from the declared width and height.
        const double ink[4] = { found.captured(1).toDouble(), found.captured(2).toDouble(),
            width - found.captured(3).toDouble(), height - found.captured(4).toDouble() };
        // The lower bound catches ink that runs into the margin, the upper one a drawing that is
        // shifted or too small for its box.
        for (double inset : ink)
            QVERIFY2(inset > margin * 0.5 && inset < margin + 4,
                qPrintable(QStringLiteral("ink %1 from the edge, margin %2; gs: %3")
                               .arg(inset)
                               .arg(margin)
                               .arg(said)));
    }

    // The TIFF read back: its depth, its dpi, and the same drawing as the
    // PNG of the same size, whole to its last column and row.
    void tiffReadBack_data()
    {
        QTest::addColumn<QString>("tree");
        QTest::addColumn<bool>("grey");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<double>("widthCm");
        QTest::addColumn<QColor>("labels"); // invalid: the fixture's own
        QTest::newRow("line art") << dogsBark << false << 300 << 0.0 << QColor();
        QTest::newRow("line art, 1200 dpi") << dogsBark << false << 1200 << 4.0 << QColor();
        QTest::newRow("greyscale") << dogsBark << true << 150 << 0.0 << QColor();
        // Wider than one painted tile and taller than one strip.
        QTest::newRow("two tiles across") << wideFlat << false << 300 << 40.0 << QColor();
        // 40 cm at 300 dpi is 40 / 2.54 * 300, about 4724 pixels across.
        QTest::newRow("greyscale, two tiles") << wideFlat << true << 300 << 40.0 << QColor();
        // Labels in a light colour, whose grey is lighter than half.
        QTest::newRow("yellow labels, line art")
            << dogsBark << false << 300 << 0.0 << QColor(255, 230, 0);
    }
    void tiffReadBack()
    {
        QFETCH(QString, tree);
        QFETCH(bool, grey);
        QFETCH(int, dpi);
        QFETCH(double, widthCm);
        QFETCH(QColor, labels);
        // Not const, since a row may change the label colour. That is possible after the layout
        // because the fixture measures labels by their fonts alone.
        ExportFixture f(tree);
        if (labels.isValid())
            f.style.otherNodeColor = labels;
        ExportOptions options;
        options.format = ExportFormat::Tiff;
        options.grey = grey;
        options.dpi = dpi;
        options.widthCm = widthCm;
        const QByteArray bytes = exportBytes(f.top.get(), f.style, options, nullptr);
        const TiffPixels tiff = TiffPixels::of(bytes);
        QVERIFY(tiff.ok);
        QCOMPARE(tiff.bits, grey ? 8 : 1);
        // The TIFF code for PackBits, the packing that packBitsRoundTrip tests by itself.
        QCOMPARE(tiff.compression, 32773);
        QCOMPARE(tiff.dpiX, double(dpi));
        QCOMPARE(tiff.dpiY, double(dpi));

        const DiagramFigure figure = makeDiagramFigure(f.top.get(), f.style);
        // Both writers get the same options, so the sizes in pixels must be equal, not merely
        // close.
        const QImage png = pngImage(figure, options);
        QCOMPARE(tiff.grey.size(), png.size());
        const QRect expected = inkBox(png);
        const QRect got = inkBox(tiff.grey);
        // Two blank pictures would agree with each other, so the PNG must be known to hold ink.
        QVERIFY(!expected.isEmpty());
        // Each corner may be off by two pixels, across and down added together: one column and one
        // row pass, two columns and one row fail.
        QVERIFY2((got.topLeft() - expected.topLeft()).manhattanLength() <= 2
                && (got.bottomRight() - expected.bottomRight()).manhattanLength() <= 2,
            qPrintable(QStringLiteral("ink (%1,%2)-(%3,%4), PNG's (%5,%6)-(%7,%8)")
                           .arg(got.left())
                           .arg(got.top())
                           .arg(got.right())
                           .arg(got.bottom())
                           .arg(expected.left())
                           .arg(expected.top())
                           .arg(expected.right())
                           .arg(expected.bottom())));
        // Line art has no shade between; greyscale keeps the smooth edges.
        int between = 0;
        for (int y = 0; y < tiff.grey.height(); ++y)
            for (int x = 0; x < tiff.grey.width(); ++x) {
                const int v = tiff.grey.constScanLine(y)[x];
                between += v > 0 && v < 255;
            }
        // This works both ways: greyscale needs at least one shade between black and white, line
        // art must have none.
        QCOMPARE(between > 0, grey);
        // Where this Qt reads TIFF, it reads the file the same way.
        QImage byQt;
        if (byQt.loadFromData(bytes, "TIFF")) {
            QCOMPARE(byQt.size(), tiff.grey.size());
            // No allowance here, as both readers decode the same bytes.
            QCOMPARE(inkBox(byQt), got);
        }
    }

    void packBitsRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::newRow("one byte") << QByteArray("a");
        // A PackBits run covers at most 128 bytes, so 300 alike need at least three packets.
        QTest::newRow("all alike") << QByteArray(300, 'x');
        QTest::newRow("all different") << QByteArray("abcdefghij");
        QTest::newRow("runs and literals") << QByteArray("aaabcddddddeffg");
        // One byte more than a literal packet can hold, so a second packet is needed. The values 0
        // to 128 also bring in a byte with its top bit set.
        QTest::newRow("literal of 129") << [] {
            QByteArray b;
            for (int i = 0; i < 129; ++i)
                b += char(i);
            return b;
        }();
        QTest::newRow("run of two at the end") << QByteArray("abcdd");
    }
    void packBitsRoundTrip()
    {
        QFETCH(QByteArray, row);
        const QByteArray packed
            = packBits(reinterpret_cast<const unsigned char*>(row.constData()), row.size());
        QByteArray unpacked;
        for (int i = 0; i < packed.size();) {
            // The header is a signed byte: 0 to 127 announces n + 1 bytes to copy, a negative one
            // a single byte to repeat 1 - n times. A header of -2 before an 'a' gives 1 + 2 = 3,
            // "aaa".
            const int n = qint8(packed[i++]);
            // PackBits reserves -128 as a header that does nothing; the branch below would take it
            // for a run of 129.
            QVERIFY(n != -128);
            if (n >= 0) {
                unpacked += packed.mid(i, n + 1);
                i += n + 1;
            } else {
                unpacked += QByteArray(1 - n, packed[i++]);
            }
        }
        QCOMPARE(unpacked, row);
        // At worst each 128 bytes begun cost one header: 129 bytes may take 129 + 2 = 131.
        QVERIFY(packed.size() <= row.size() + (row.size() + 127) / 128);
    }
};

// A GUI application is started because the fixture measures fonts.
QTEST_MAIN(TstEpsTiffExport)
#include "tst_epstiffexport.moc"
