#include "storage/TextCodec.h"

#include <QtTest>

class TestTextCodec : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void invalidUtf8_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("offset");
        QTest::newRow("ASCII") << QByteArray("abc") << -1;
        QTest::newRow("two, three, four bytes")
            << QByteArray("\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80") << -1;
        QTest::newRow("lone continuation") << QByteArray("a\x80") << 1;
        QTest::newRow("overlong slash") << QByteArray("ab\xC0\xAF") << 2;
        QTest::newRow("overlong three bytes") << QByteArray("\xE0\x80\xAF") << 0;
        QTest::newRow("surrogate") << QByteArray("x\xED\xA0\x80") << 1;
        QTest::newRow("above U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << 0;
        QTest::newRow("cut short") << QByteArray("ab\xE2\x82") << 2;
        QTest::newRow("FF") << QByteArray("\xFF") << 0;
    }

    void invalidUtf8()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, offset);
        QCOMPARE(textcodec::firstInvalidUtf8(bytes), offset);
    }

    void encode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ASCII") << "S <- NP VP" << QByteArray("S <- NP VP");
        QTest::newRow("code page") << QString::fromUtf8("é€") << QByteArray("\xE9\x80");
        QTest::newRow("Arabic") << QString::fromUtf8("ب") << QByteArray("\xEF\xBB\xBF\xD8\xA8");
        // Qt would write U+0081 as the undefined byte 0x81.
        QTest::newRow("C1 control") << QString(QChar(0x81)) << QByteArray("\xEF\xBB\xBF\xC2\x81");
    }

    void encode()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(textcodec::encode(text), bytes);
        const textcodec::Decoded back = textcodec::decode(bytes);
        QVERIFY(back.complete);
        QCOMPARE(back.text, text);
    }

    void splitLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("unicode");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << "" << false << QStringList();
        QTest::newRow("one end") << "\n" << false << QStringList { "" };
        QTest::newRow("text after last end") << "a\r\nb" << false << QStringList { "a", "b" };
        QTest::newRow("separator only in Unicode mode") << QString("a") + QChar(0x2028)
                + "b" << false << QStringList { QString("a") + QChar(0x2028) + "b" };
        QTest::newRow("separator")
            << QString("a") + QChar(0x2028) + "b" << true << QStringList { "a", "b" };
    }

    void splitLines()
    {
        QFETCH(QString, text);
        QFETCH(bool, unicode);
        QFETCH(QStringList, lines);
        QCOMPARE(textcodec::splitLines(
                     text, unicode ? textcodec::LineEnds::Unicode : textcodec::LineEnds::CrLf),
            lines);
    }
};

QTEST_APPLESS_MAIN(TestTextCodec)
#include "tst_textcodec.moc"
