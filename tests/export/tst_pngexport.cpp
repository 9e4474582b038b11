#include "ExportFixture.h"

#include "export/DiagramExport.h"
#include "export/DiagramFigure.h"

#include <QImage>
#include <QtTest>

#include <cmath>

namespace {

const QString dogsBark = QStringLiteral("(S(NP(Det(the))(N(dogs)))(VP(V(bark))))");

QImage exported(const ExportFixture& f, const ExportOptions& options)
{
    QImage image;
    image.loadFromData(exportBytes(f.top.get(), f.style, options, nullptr), "PNG");
    return image;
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
        const QImage image = exported(f, options).convertToFormat(QImage::Format_RGB32);
        int greys = 0;
        int blacks = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                if (qRed(p) == qGreen(p) && qGreen(p) == qBlue(p)) {
                    blacks += qRed(p) == 0;
                    greys += qRed(p) > 0 && qRed(p) < 255;
                }
            }
        }
        QVERIFY2(blacks > 0, "no line drawn");
        QVERIFY2(greys > 20, qPrintable(QString::number(greys)));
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
