// Labels holding control characters: found by fuzzing the RTF writer, where a
// NUL in a label went out raw and cut the document short for C-string readers.

#include "export/RtfDrawing.h"
#include "grammar/NODE.h"
#include "grammar/Trace.h"

#include <QtTest>

class tst_rtfcontrolchars : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void textEscapesControlCharacters_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("nul") << QString(QChar(0)) + "a" << QByteArray("\\'00a");
        QTest::newRow("tab") << QString("N\tV") << QByteArray("N\\'09V");
        QTest::newRow("line feed") << QString("a\nb") << QByteArray("a\\'0ab");
        QTest::newRow("escape and del") << QString("\x1b\x7f") << QByteArray("\\'1b\\'7f");
        QTest::newRow("printable untouched") << QString("N'P ~") << QByteArray("N'P ~");
    }
    void textEscapesControlCharacters()
    {
        QFETCH(QString, label);
        QFETCH(QByteArray, expected);
        const RtfDrawing drawing;
        QCOMPARE(drawing.textToRTF(label, true), expected);
    }

    void fontNameEscapesControlCharacters()
    {
        QCOMPARE(
            RtfDrawing::fontNameToRTF(QString("Ar") + QChar(0) + "ial"), QByteArray("Ar\\'00ial"));
    }

    // The fuzzer's case: a whole document over a node whose label holds a NUL.
    void documentHasNoNul()
    {
        trace::Capture capture;
        NODE top(0, nullptr, QString());
        top.width = 40;
        NODE* leaf = NODE::addTo(&top, 1, QString("S") + QChar(0) + "x");
        leaf->width = 40;
        leaf->textWidth = 20;
        RtfStyle style;
        style.H = 12;
        const QByteArray doc = RtfDrawing().build(&top, style);
        QVERIFY(!doc.contains('\0'));
        QVERIFY(doc.contains("S\\'00x"));
        QVERIFY(doc.endsWith("}}"));
    }
};

QTEST_MAIN(tst_rtfcontrolchars)
#include "tst_rtfcontrolchars.moc"
