#include "export/LabelGlyphs.h"
#include "export/PdfTextMap.h"
#include "tst_pdfexport_textmap.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QtTest>

namespace {

const QStringList words { QStringLiteral("كتب"), QStringLiteral("قرأ"), QStringLiteral("the") };

// The words drawn one under another as the export draws labels: their glyph
// runs, with what each glyph stands for.
QByteArray pdfOf(const QStringList& labels, QVector<LabelGlyphs>* drawn)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(96);
        QPainter painter(&writer);
        QFont font(QStringLiteral("Amiri"));
        font.setPixelSize(30);
        painter.setFont(font);
        for (int i = 0; i < labels.size(); ++i)
            for (LabelGlyphs& piece : shapeLabel(labels[i], painter.font(), painter.device(),
                     painter.layoutDirection(), QPointF(20, 50 + 50 * i))) {
                painter.drawGlyphRun(QPointF(), piece.run);
                drawn->append(std::move(piece));
            }
    }
    return buffer.data();
}

} // namespace

class TestPdfTextMap : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void runsThatMatchMapEveryGlyph()
    {
        QVector<LabelGlyphs> drawn;
        const QByteArray pdf = pdfOf(words, &drawn);
        QCOMPARE(pdftext::textObjects(withGlyphTextMap(pdf, drawn)), words);
    }

    // Runs that are not what the page shows would write a wrong map: the
    // file stays as Qt wrote it.
    void runsThatDoNotMatchLeaveTheFile_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("a run fewer") << QStringLiteral("a run fewer");
        QTest::newRow("a glyph fewer") << QStringLiteral("a glyph fewer");
        QTest::newRow("another glyph") << QStringLiteral("another glyph");
    }
    void runsThatDoNotMatchLeaveTheFile()
    {
        QFETCH(QString, damage);
        QVector<LabelGlyphs> drawn;
        const QByteArray pdf = pdfOf(words, &drawn);
        QVERIFY(drawn.size() == 3 && drawn[0].run.glyphIndexes().size() == 3);
        QVector<quint32> second = drawn[1].run.glyphIndexes();
        if (damage == QLatin1String("a run fewer")) {
            drawn.removeLast();
        } else if (damage == QLatin1String("a glyph fewer")) {
            second.removeLast();
            drawn[1].run.setGlyphIndexes(second);
        } else {
            // The first word's first glyph, where the page shows another.
            second[0] = drawn[0].run.glyphIndexes().first();
            drawn[1].run.setGlyphIndexes(second);
        }
        QCOMPARE(withGlyphTextMap(pdf, drawn), pdf);
    }
};

QTEST_MAIN(TestPdfTextMap)
#include "tst_pdftextmap.moc"
