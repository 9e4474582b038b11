// How far below its row a word is set: the word font's own descent, the one
// its makers set for laying out lines, on every platform. Runs again on
// Windows' own platform, whose font engine reports a font's clipping depth
// instead: Amiri's words stood some thirty pixels lower there than on Linux.

#include "tree/NodeFonts.h"
#include "tree/WordDescent.h"

#include <QRawFont>
#include <QtTest>

#include <cmath>

class TestWordDescent : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The descender in each font file's "hhea" table (Amiri's "OS/2"
    // typographic one, which it asks for, is the same), in its units.
    void wordsDropByTheFontsOwnDescent_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("descender");
        QTest::addColumn<int>("unitsPerEm");
        QTest::newRow("Amiri, deep marks") << "Amiri" << 22 << 634 << 1000;
        QTest::newRow("Amiri, small") << "Amiri" << 10 << 634 << 1000;
        QTest::newRow("Liberation Serif") << "Liberation Serif" << 18 << 443 << 2048;
        QTest::newRow("DejaVu Sans") << "DejaVu Sans" << 12 << 483 << 2048;
    }
    void wordsDropByTheFontsOwnDescent()
    {
        QFETCH(QString, family);
        QFETCH(int, points);
        QFETCH(int, descender);
        QFETCH(int, unitsPerEm);
        const QFont words = terminalNodeFontFor(family, points);
        const QRawFont raw = QRawFont::fromFont(words);
        QVERIFY2(raw.isValid(), qPrintable(family + " is not to be had"));
        const double designed = descender * raw.pixelSize() / unitsPerEm;
        const int numbers = diagramFontNumbers(words, otherNodeFontFor()).Dt;
        QVERIFY2(std::abs(numbers - designed) <= 1.0,
            qPrintable(QString("%1 %2 pt (%3 px): words set %4 px below their row, the font's "
                               "descent is %5 px")
                           .arg(family)
                           .arg(points)
                           .arg(raw.pixelSize())
                           .arg(numbers)
                           .arg(designed, 0, 'f', 1)));
        QCOMPARE(typographicDescent(words), int(std::ceil(designed - 1e-6)));
    }
};

QTEST_MAIN(TestWordDescent)
#include "tst_worddescent.moc"
