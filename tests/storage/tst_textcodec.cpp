/*
 * Checks the textcodec functions that turn file bytes into text, text into file bytes and text
 * into lines, with tables of exact input and result. In these tables text is written as
 * windows-1252 when those bytes read back as the same text, and otherwise as UTF-8 behind a
 * byte-order mark. Reading picks between the two from the bytes themselves. Each data slot feeds
 * the slot of the same name, whose QFETCH names and types must match the columns.
 */
#include "storage/TextCodec.h"

#include <QtTest>

class TestTextCodec : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The offset is where the bad sequence starts, not where the fault shows, and -1 stands for
    // valid input. In the "cut short" row the missing byte would be at 4, but the expected offset
    // is 2.
    void invalidUtf8_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("offset");
        QTest::newRow("ASCII") << QByteArray("abc") << -1;
        QTest::newRow("two, three, four bytes")
            << QByteArray("\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80") << -1;
        QTest::newRow("lone continuation") << QByteArray("a\x80") << 1;
        // C0 AF carries the bits of 0x2F, which fits in one byte, so the longer form is invalid.
        QTest::newRow("overlong slash") << QByteArray("ab\xC0\xAF") << 2;
        QTest::newRow("overlong three bytes") << QByteArray("\xE0\x80\xAF") << 0;
        QTest::newRow("surrogate") << QByteArray("x\xED\xA0\x80") << 1;
        // These bits work out to 0x110000, one past the last code point.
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
        // E9 opens a three-byte UTF-8 sequence that 80 does not complete, so decode() takes these
        // bytes as the code page again.
        QTest::newRow("code page") << QString::fromUtf8("é€") << QByteArray("\xE9\x80");
        QTest::newRow("Arabic") << QString::fromUtf8("ب") << QByteArray("\xEF\xBB\xBF\xD8\xA8");
        // Qt would write U+0081 as the undefined byte 0x81.
        QTest::newRow("C1 control") << QString(QChar(0x81)) << QByteArray("\xEF\xBB\xBF\xC2\x81");
        // In the code page these bytes would be UTF-8 for "é".
        QTest::newRow("code page that reads as UTF-8")
            << QString::fromUtf8("Ã©") << QByteArray("\xEF\xBB\xBF\xC3\x83\xC2\xA9");
    }

    // A settings or rule file: what is read, whether it is all read, why not.
    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QString>("error"); // empty: read in full
        const QString wide = "it begins with a %1 byte-order mark, and only UTF-8 and "
                             "windows-1252 are read";
        QTest::newRow("ASCII") << QByteArray("S <- NP VP") << "S <- NP VP" << false << "";
        QTest::newRow("code page")
            << QByteArray("caf\xE9") << QString::fromUtf8("café") << false << "";
        QTest::newRow("UTF-8 without mark")
            << QByteArray("D\xC3\xA9t \xE2\x86\x90") << QString::fromUtf8("Dét ←") << true << "";
        // The literal is split because D is a hex digit and would be drawn into the escape \xBF.
        QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF"
                                                       "D\xC3\xA9t")
                                         << QString::fromUtf8("Dét") << true << "";
        // EF BB BF is valid UTF-8 wherever it stands, yet away from the start it does not make the
        // input UTF-8.
        QTest::newRow("only a mark later on stays code page") << QByteArray(
            "a\r\n\xEF\xBB\xBF"
            "b") << QString::fromUtf8("a\r\nï»¿b") << false << "";
        // The length is given because the constructor would otherwise stop at the first NUL.
        QTest::newRow("UTF-16 little-endian mark") << QByteArray("\xFF\xFE"
                                                                 "a\0",
            4) << "" << false << wide.arg("UTF-16");
        QTest::newRow("UTF-16 big-endian mark")
            << QByteArray("\xFE\xFF\0a", 4) << "" << false << wide.arg("UTF-16");
        // FF FE also begins this mark, so the four-byte marks have to be tried before the two-byte
        // ones.
        QTest::newRow("UTF-32 little-endian mark")
            << QByteArray("\xFF\xFE\0\0a\0\0\0", 8) << "" << false << wide.arg("UTF-32");
        QTest::newRow("UTF-32 big-endian mark")
            << QByteArray("\0\0\xFE\xFF\0\0\0a", 8) << "" << false << wide.arg("UTF-32");
        QTest::newRow("UTF-16 without mark") << QByteArray("a\0b\0", 4) << "a" << false
                                             << "byte 0x00 at offset 1 is a NUL byte, not text";
        // The offset counts bytes, not characters: "é" takes two, so the NUL is at 2.
        QTest::newRow("NUL in UTF-8") << QByteArray("\xC3\xA9\0x", 4) << QString::fromUtf8("é")
                                      << true << "byte 0x00 at offset 2 is a NUL byte, not text";
        // The earlier of the two faults is the one reported, and the text before it is kept.
        QTest::newRow("undefined byte before a NUL") << QByteArray(
            "a\x81\0", 3) << "a" << false << "byte 0x81 at offset 1 is not defined in windows-1252";
    }

    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(bool, utf8);
        QFETCH(QString, error);
        const textcodec::Decoded decoded = textcodec::decode(bytes);
        QCOMPARE(decoded.text, text);
        QCOMPARE(decoded.utf8, utf8);
        QCOMPARE(decoded.error, error);
        QCOMPARE(decoded.complete, error.isEmpty());
    }

    void encode()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(textcodec::encode(text), bytes);
        // The comparison above has shown these bytes to be what encode() wrote, so this completes
        // the round trip.
        const textcodec::Decoded back = textcodec::decode(bytes);
        QVERIFY(back.complete);
        QCOMPARE(back.text, text);
    }

    void splitLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("unicode");
        QTest::addColumn<QStringList>("lines");
        // A line end closes a line rather than opening one: no text gives no lines, and a single
        // end gives one empty line.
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
