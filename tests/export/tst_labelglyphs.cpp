#include "export/LabelGlyphs.h"

#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {

QImage blank()
{
    QImage image(360, 90, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

const QPoint baseline(20, 60);

} // namespace

class TestLabelGlyphs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void labels_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("family");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        // What each glyph stands for, in glyph order; "" for a glyph that
        // continues the one before.
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("Latin") << QStringLiteral("café") << QStringLiteral("Liberation Serif")
                               << Qt::LeftToRight << QStringList { "c", "a", "f", "é" };
        // Joined forms are glyphs the font's map does not reach; still one
        // letter each, in the order typed.
        QTest::newRow("Arabic joined") << QStringLiteral("كتب") << QStringLiteral("Amiri")
                                       << Qt::LeftToRight << QStringList { "ك", "ت", "ب" };
        // Amiri draws lam and alef as two glyphs of their own.
        QTest::newRow("Arabic lam-alef") << QStringLiteral("لا") << QStringLiteral("Amiri")
                                         << Qt::RightToLeft << QStringList { "ل", "ا" };
        // One glyph for two letters stands for both.
        QTest::newRow("Latin ligature") << QStringLiteral("fit") << QStringLiteral("DejaVu Serif")
                                        << Qt::LeftToRight << QStringList { "fi", "t" };
        // A letter and its vowel mark are a cluster of two glyphs: one each.
        QTest::newRow("Arabic marks")
            << QStringLiteral("كَتَبَ") << QStringLiteral("Amiri") << Qt::RightToLeft
            << QStringList { "ك", "َ", "ت", "َ", "ب", "َ" };
        const QString boldA = QStringLiteral("\U0001D400");
        const QString boldB = QStringLiteral("\U0001D401");
        QTest::newRow("beyond the basic plane, by fallback")
            << QStringLiteral("x%1%2").arg(boldA, boldB) << QStringLiteral("Liberation Serif")
            << Qt::LeftToRight << QStringList { "x", boldA, boldB };
    }

    // The glyph runs draw exactly what QPainter::drawText draws, and each
    // glyph knows its characters.
    void labels()
    {
        QFETCH(QString, text);
        QFETCH(QString, family);
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(QStringList, expected);
        if (!QFontDatabase().families().contains(family))
            QSKIP(qPrintable(family + " is not installed (scripts/install-deps.sh installs it)"));
        QFont font(family);
        font.setPixelSize(30);

        QImage byDrawText = blank();
        {
            QPainter painter(&byDrawText);
            painter.setLayoutDirection(direction);
            painter.setFont(font);
            painter.drawText(baseline, text);
        }
        QImage byRuns = blank();
        QVector<LabelGlyphs> pieces;
        {
            QPainter painter(&byRuns);
            painter.setLayoutDirection(direction);
            painter.setFont(font);
            pieces = shapeLabel(text, painter.font(), painter.device(), direction, baseline);
            for (const LabelGlyphs& piece : pieces)
                painter.drawGlyphRun(QPointF(), piece.run);
        }
        QStringList found;
        for (const LabelGlyphs& piece : pieces) {
            QCOMPARE(piece.textOfGlyph.size(), piece.run.glyphIndexes().size());
            if (piece.run.glyphIndexes().contains(0))
                QSKIP("no font here draws all of the text");
            found += piece.textOfGlyph;
        }
        QVERIFY(byDrawText != blank());
        QVERIFY(byRuns == byDrawText);
        QCOMPARE(found, expected);
    }
};

QTEST_MAIN(TestLabelGlyphs)
#include "tst_labelglyphs.moc"
