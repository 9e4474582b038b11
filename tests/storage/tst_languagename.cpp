/*
 * Checks which language names may become part of a file name. Each row pairs a name with the
 * expected verdict, and one test function runs them all through isSafeLanguageName, comparing both
 * the result and the reason it gives.
 */
#include "storage/LanguageName.h"

#include <QFile>
#include <QtTest>

class TestLanguageName : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("safe");
        QTest::newRow("plain") << "English" << true;
        QTest::newRow("Arabic script") << QString::fromUtf8("اردو") << true;
        QTest::newRow("inner blank") << "Old English" << true;
        QTest::newRow("leading blank") << " Greek" << true;
        QTest::newRow("ends with dot") << "Lang." << true;
        QTest::newRow("device name inside") << "Console" << true;
        // Each four-byte UTF-8 sequence becomes a surrogate pair in the QString. Paired surrogates
        // pass, while the single one further down is refused.
        QTest::newRow("astral letters")
            << QString::fromUtf8("\xF0\x90\x8C\xB0\xF0\x90\x8C\xB1") << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("slash") << "a/b" << false;
        QTest::newRow("backslash") << "a\\b" << false;
        QTest::newRow("dot dot") << ".." << false;
        QTest::newRow("colon") << "C:x" << false;
        QTest::newRow("star") << "a*" << false;
        QTest::newRow("question mark") << "a?" << false;
        QTest::newRow("quote") << "a\"b" << false;
        QTest::newRow("less than") << "a<b" << false;
        QTest::newRow("pipe") << "a|b" << false;
        QTest::newRow("line feed") << "a\nb" << false;
        QTest::newRow("tab") << "a\tb" << false;
        QTest::newRow("next line") << QString("a") + QChar(0x85) << false;
        // Only the end matters here: the same blank in front of Greek is accepted above.
        QTest::newRow("trailing blank") << "Greek " << false;
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + "a" << false;
        QTest::newRow("CON") << "CON" << false;
        QTest::newRow("nul lower case") << "nul" << false;
        QTest::newRow("COM1") << "COM1" << false;
        // An extension does not free a device name, nor does a blank before the dot, as the next
        // row shows.
        QTest::newRow("LPT9 with extension") << "LPT9.x" << false;
        QTest::newRow("AUX then blank and dot") << "AUX .x" << false;
        QTest::newRow("COM0 is no device") << "COM0" << true;
        // Its longest file, the expected parses kept aside, must fit in 255.
        QTest::newRow("longest") << QString(228, 'a') << true;
        // The limit of 255 leaves 27 for the rest of the longest file name: 228 + 27 = 255, so 229
        // is one too many.
        QTest::newRow("too long") << QString(229, 'a') << false;
        // Where file names are UTF-8, as on Linux, the limit is in bytes.
        if (QFile::encodeName(QString(QChar(0x00E9))).size() == 2)
            QTest::newRow("too long in UTF-8 bytes") << QString(115, QChar(0x00E9)) << false;
    }

    void names()
    {
        QFETCH(QString, name);
        QFETCH(bool, safe);
        QString reason;
        QCOMPARE(isSafeLanguageName(name, &reason), safe);
        // A reason must be given for a refused name and left empty for an accepted one.
        QCOMPARE(reason.isEmpty(), safe);
    }
};

QTEST_APPLESS_MAIN(TestLanguageName)
#include "tst_languagename.moc"
