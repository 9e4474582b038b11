/*
 * Checks how RuleFiles stores and reads back rule text, comparing the exact bytes in the file, the
 * text returned, the trace and the messages passed to `report`. A name such as "X" leads to the
 * file XPSRs.txt, relative to a working directory made anew for every test and data row. Where a
 * refused read or a full disk is needed, FakeFileStore stands in for the disk. The order of calls
 * on one RuleFiles object matters: how a read went decides how the next save encodes the text and
 * whether the old file is first kept aside.
 */
#include "FakeFileStore.h"
#include "common/TempWorkingDir.h"
#include "grammar/Trace.h"
#include "storage/RuleFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The marker text keeps a file that can't be opened from comparing equal to an empty one, which
// several tests expect.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

// Opened without text mode, so CR and LF reach the disk exactly as given. A failed QVERIFY marks
// the test as failed but returns only from this helper.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The first line fits the code page and the second does not, so the text as a whole can't be
// stored in it.
const QString arabicRules = QString::fromUtf8("S <- NP VP\nجملہ <- اسم فعل");

} // namespace

class TestRuleFiles : public QObject {
    Q_OBJECT

    std::unique_ptr<TempWorkingDir> workDir;

private Q_SLOTS:
    void init()
    {
        // A failed check in init makes Qt Test skip the test function, so no test writes its files
        // into some other directory.
        workDir = std::make_unique<TempWorkingDir>();
        QVERIFY(workDir->isValid());
    }

    // Runs after failed tests too. Letting go here means the next init never builds a new
    // directory while the old one is still held.
    void cleanup() { workDir.reset(); }

    // Saving changes only the line ends, from LF to CR LF. Leading blank lines, outer blanks and
    // one final line end are all stored, and are dropped on reading, which is why `pane` and
    // `readBack` differ.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("pane");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("blank line inside") << "a\n\nb" << QByteArray("a\r\n\r\nb") << "a\n\nb";
        QTest::newRow("leading blank lines") << "\n\na" << QByteArray("\r\n\r\na") << "a";
        QTest::newRow("line end at the end") << "a\n" << QByteArray("a\r\n") << "a";
        // The last line end closes a line instead of opening another: the file holds the lines "a"
        // and "", which join to "a\n".
        QTest::newRow("blank line at the end") << "a\n\n" << QByteArray("a\r\n\r\n") << "a\n";
        QTest::newRow("blanks at line ends") << "  a  \n b" << QByteArray("  a  \r\n b") << "a\nb";
        QTest::newRow("empty") << "" << QByteArray() << "";
        // é and € are the single bytes E9 and 80, as in Windows-1252, and no mark is written.
        QTest::newRow("code page")
            << QString::fromUtf8("N <- café €") << QByteArray("N <- caf\xE9 \x80")
            << QString::fromUtf8("N <- café €");
    }

    void roundTrip()
    {
        QFETCH(QString, pane);
        QFETCH(QByteArray, file);
        QFETCH(QString, readBack);
        RuleFiles psr;
        trace::Capture capture;
        QVERIFY(psr.writePSRs(pane, "English"));
        QCOMPARE(capture.text(), QString("Writing PSRs\nFinished writing PSRs\n"));
        QCOMPARE(readFile("EnglishPSRs.txt"), file);

        // Without this the read's trace would be compared with the save's lines still in front of
        // it.
        capture.clear();
        QCOMPARE(psr.readPSRs("English"), readBack);
        QCOMPARE(capture.text(), QString("Reading PSRs\nFinished reading PSRs\n"));
    }

    void readingCleans_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("text");
        QTest::newRow("lone CR ends") << QByteArray("a\rb\r") << "a\nb";
        QTest::newRow("LF ends") << QByteArray("a\nb") << "a\nb";
        // The literal is split because "a" is a hex digit and would otherwise be taken into the
        // \xBF escape.
        QTest::newRow("UTF-8 mark") << QByteArray("\xEF\xBB\xBF"
                                                  "a\r\nb")
                                    << "a\nb";
        QTest::newRow("UTF-8 mark, UTF-8 text") << QByteArray("\xEF\xBB\xBF"
                                                              "caf\xC3\xA9")
                                                << QString::fromUtf8("café");
        // Just one mark is removed. The second decodes to U+FEFF and stays as the first character.
        QTest::newRow("second mark is text") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                                           "a")
                                             << QString(QChar(0xFEFF)) + "a";
        QTest::newRow("mangled mark on a later line") << QByteArray("a\r\n\xEF\xBB\xBF"
                                                                    "b")
                                                      << "a\nb";
        // These bytes would be valid UTF-8, yet they are read as three code page characters: a
        // mark's bytes beyond the start of the file don't make it UTF-8.
        QTest::newRow("mark not at line start kept")
            << QByteArray("a\xEF\xBB\xBF") << QString::fromUtf8("aï»¿");
        QTest::newRow("no-break space and tab trimmed") << QByteArray("\xA0\ta\xA0\r\n") << "a";
        // Lines of nothing but blanks are empty once trimmed, so they fall away like other leading
        // blank lines.
        QTest::newRow("blank lines first") << QByteArray(" \r\n\t\r\na") << "a";
    }

    void readingCleans()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, text);
        writeFile("XPSRs.txt", file);
        RuleFiles psr;
        QCOMPARE(psr.readPSRs("X"), text);
    }

    // Saved by an editor as UTF-8 without a mark: read as UTF-8, without a
    // word said, and saved again as UTF-8 behind the mark. A file in the
    // code page reads and saves as it always has.
    void encodings_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("written");
        const QByteArray mark("\xEF\xBB\xBF");
        QTest::newRow("UTF-8 letter")
            << QByteArray("NP <- (D\xC3\xA9t) N") << QString::fromUtf8("NP <- (Dét) N")
            << mark + "NP <- (D\xC3\xA9t) N";
        QTest::newRow("UTF-8 arrow")
            << QByteArray("NP \xE2\x86\x90 N\r\nS <- NP") << QString::fromUtf8("NP ← N\nS <- NP")
            << mark + "NP \xE2\x86\x90 N\r\nS <- NP";
        QTest::newRow("UTF-8 with mark stays UTF-8")
            << mark + "NP <- (D\xC3\xA9t) N" << QString::fromUtf8("NP <- (Dét) N")
            << mark + "NP <- (D\xC3\xA9t) N";
        QTest::newRow("code page letter")
            << QByteArray("NP <- (D\xE9t) N") << QString::fromUtf8("NP <- (Dét) N")
            << QByteArray("NP <- (D\xE9t) N");
        // C3 A9 alone would be a UTF-8 é, but the closing E9 begins a sequence that never
        // continues. One such fault sends the whole file to the code page, giving Ã, © and é.
        QTest::newRow("code page letters that are not UTF-8")
            << QByteArray("N <- \xC3\xA9\xE9") << QString::fromUtf8("N <- Ã©é")
            << QByteArray("N <- \xC3\xA9\xE9");
        // ASCII bytes are the same in both encodings, so such a file gains no mark when saved.
        QTest::newRow("ASCII") << QByteArray("S <- NP VP") << "S <- NP VP"
                               << QByteArray("S <- NP VP");
    }

    // Reading and saving must go through the same object. The text "Dét" fits the code page and a
    // fresh object would store it that way, as in roundTrip; only the earlier read makes the save
    // keep UTF-8.
    void encodings()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, text);
        QFETCH(QByteArray, written);
        writeFile("XPSRs.txt", file);
        QStringList reports;
        RuleFiles psr;
        psr.report = [&](const QString& m) { reports << m; };
        QCOMPARE(psr.readPSRs("X"), text);
        QVERIFY(psr.writePSRs(text, "X"));
        QCOMPARE(readFile("XPSRs.txt"), written);
        QCOMPARE(psr.readPSRs("X"), text);
        QCOMPARE(reports, QStringList());
        QVERIFY(!QFile::exists("XPSRs.txt.unreadable"));
    }

    void missingFileIsCreated()
    {
        RuleFiles psr;
        trace::Capture capture;
        // The read itself makes the empty file through the save path, so the save's trace lines
        // appear and "Finished reading PSRs" does not.
        QCOMPARE(psr.readPSRs("English"), QString());
        QCOMPARE(capture.text(),
            QString("Reading PSRs\nPSRs don't exist. Creating...\nWriting PSRs\nFinished writing "
                    "PSRs\n"));
        QVERIFY(QFile::exists("EnglishPSRs.txt"));
        QCOMPARE(readFile("EnglishPSRs.txt"), QByteArray());
    }

    void textOutsideTheCodePageIsStoredAsUtf8()
    {
        RuleFiles psr;
        QVERIFY(psr.writePSRs(arabicRules, QString::fromUtf8("اردو")));
        const QByteArray bytes = readFile(QString::fromUtf8("اردوPSRs.txt"));
        // The expected bytes are built from a copy, since replace changes the string in place and
        // arabicRules is const.
        QCOMPARE(bytes,
            QByteArray("\xEF\xBB\xBF") + QString(arabicRules).replace("\n", "\r\n").toUtf8());
        QCOMPARE(psr.readPSRs(QString::fromUtf8("اردو")), arabicRules);
    }

    // A code-page text that begins with the characters of a mangled mark
    // would read back as UTF-8; it goes out as UTF-8 so it reads as before.
    void codePageTextLookingLikeAMark()
    {
        RuleFiles psr;
        const QString text = QString::fromUtf8("ï»¿é <- a");
        QVERIFY(psr.writePSRs(text, "X"));
        // After the mark comes C3 AF, the UTF-8 form of ï. In the code page the text would have
        // begun with EF BB BF, the mark itself.
        QVERIFY(readFile("XPSRs.txt").startsWith("\xEF\xBB\xBF\xC3\xAF"));
        // The three characters at the start of the line are dropped on reading, as a mangled mark
        // is on any line.
        QCOMPARE(psr.readPSRs("X"), QString::fromUtf8("é <- a"));
    }

    void partlyReadableFileIsKeptAside_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("readPart");
        QTest::addColumn<QStringList>("takenNames");
        QTest::addColumn<QString>("aside");
        QTest::addColumn<QByteArray>("written"); // the part read, saved again
        // Byte 81 has no character in the code page. Reading stops at the line that holds it, so
        // "a" is kept, while "b" and the sound line "d" after it are not returned.
        QTest::newRow("undefined byte")
            << QByteArray("a\r\nb\x81"
                          "c\r\nd")
            << "a" << QStringList() << "XPSRs.txt.unreadable" << QByteArray("a");
        QTest::newRow("undefined byte on first line")
            << QByteArray("\x9D"
                          "a")
            << "" << QStringList() << "XPSRs.txt.unreadable" << QByteArray();
        // A UTF-8 file stays UTF-8.
        QTest::newRow("malformed UTF-8 after mark") << QByteArray(
            "\xEF\xBB\xBF"
            "a\nb\xC3") << "a" << QStringList() << "XPSRs.txt.unreadable"
                                                    << QByteArray("\xEF\xBB\xBF"
                                                                  "a");
        // The plain name and .1 are taken, so the copy goes to the next free number, .2.
        QTest::newRow("earlier copies kept")
            << QByteArray("a\r\n\x8F") << "a"
            << QStringList { "XPSRs.txt.unreadable", "XPSRs.txt.unreadable.1" }
            << "XPSRs.txt.unreadable.2" << QByteArray("a");
    }

    // The failed read reports once and leaves the file alone. The first save afterwards moves the
    // original aside, reports where, and then writes, so the lines that could not be read are not
    // lost.
    void partlyReadableFileIsKeptAside()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, readPart);
        QFETCH(QStringList, takenNames);
        QFETCH(QString, aside);
        QFETCH(QByteArray, written);

        writeFile("XPSRs.txt", file);
        for (const QString& name : takenNames)
            writeFile(name, "older");
        QStringList reports;
        RuleFiles psr;
        psr.report = [&](const QString& m) { reports << m; };

        trace::Capture capture;
        QCOMPARE(psr.readPSRs("X"), readPart);
        // Only the start is compared, as the wording after it depends on the kind of damage.
        QVERIFY(capture.text().startsWith("Reading PSRs\nException reading PSRs file:  "));
        QVERIFY(!capture.text().contains("Finished"));
        QCOMPARE(reports.size(), 1);

        QVERIFY(psr.writePSRs(readPart, "X"));
        // The copy must equal the whole original, including the damaged bytes and what follows
        // them.
        QCOMPARE(readFile(aside), file);
        QCOMPARE(readFile("XPSRs.txt"), written);
        QCOMPARE(reports.size(), 2);
        QVERIFY(reports[1].contains(aside));
        for (const QString& name : takenNames)
            QCOMPARE(readFile(name), QByteArray("older"));

        // Once kept, later saves go ahead quietly.
        QVERIFY(psr.writePSRs("z", "X"));
        QCOMPARE(reports.size(), 2);
    }

    void unreadableFileIsKeptAside()
    {
        FakeFileStore store;
        store.files["XPSRs.txt"] = "S <- NP VP";
        store.unreadable << "XPSRs.txt";
        QStringList reports;
        RuleFiles psr(store);
        psr.report = [&](const QString& m) { reports << m; };

        trace::Capture capture;
        QCOMPARE(psr.readPSRs("X"), QString());
        QCOMPARE(capture.text(),
            QString("Reading PSRs\nException reading PSRs file:  XPSRs.txt (Permission denied)\n"));
        // Saving an empty text is the hardest case: without the copy, the rules that could not be
        // read would be replaced by nothing.
        QVERIFY(psr.writePSRs("", "X"));
        QCOMPARE(store.files["XPSRs.txt.unreadable"], QByteArray("S <- NP VP"));
        QCOMPARE(store.files["XPSRs.txt"], QByteArray());
        QVERIFY(reports.last().contains("XPSRs.txt.unreadable"));
    }

    void fileReplacedByAFolder()
    {
        QVERIFY(QDir().mkdir("XPSRs.txt"));
        RuleFiles psr;
        QStringList reports;
        psr.report = [&](const QString& m) { reports << m; };
        QCOMPARE(psr.readPSRs("X"), QString());
        QVERIFY(psr.writePSRs("a", "X"));
        // The folder is moved aside as it is, which frees the name for an ordinary file.
        QVERIFY(QFileInfo("XPSRs.txt.unreadable").isDir());
        QCOMPARE(readFile("XPSRs.txt"), QByteArray("a"));
        QCOMPARE(reports.size(), 2);
    }

    // "Writing PSRs" is traced only once the file has opened, so a refused opening leaves just the
    // exception line.
    void failedWrite_data()
    {
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("trace");
        QTest::newRow("disk full after opening") << true
                                                 << "Writing PSRs\nIOException writing PSRs file:  "
                                                    "XPSRs.txt (No space left on device)\n";
        QTest::newRow("cannot open")
            << false << "IOException writing PSRs file:  XPSRs.txt (Permission denied)\n";
    }

    void failedWrite()
    {
        QFETCH(bool, opens);
        QFETCH(QString, trace);
        FakeFileStore store;
        store.files["XPSRs.txt"] = "old rules";
        (opens ? store.failWrite : store.failOpen) << "XPSRs.txt";
        QStringList reports;
        RuleFiles psr(store);
        psr.report = [&](const QString& m) { reports << m; };

        // The local string `trace` does not hide the namespace here, because a name before :: is
        // looked up only among namespaces and types.
        trace::Capture capture;
        QVERIFY(!psr.writePSRs("new rules", "X"));
        QCOMPARE(capture.text(), trace);
        // Whether the opening or the writing fails, the earlier content must survive.
        QCOMPARE(store.files["XPSRs.txt"], QByteArray("old rules"));
        QCOMPARE(reports.size(), 1);
        QVERIFY(reports[0].contains("XPSRs.txt"));
    }

    // A name that leads out of the directory is refused before the store is asked anything. The
    // read gives empty text without creating a file, the save returns false, and each reports
    // once.
    void unsafeNameTouchesNoFile()
    {
        FakeFileStore store;
        QStringList reports;
        RuleFiles psr(store);
        psr.report = [&](const QString& m) { reports << m; };
        QCOMPARE(psr.readPSRs("../x"), QString());
        QVERIFY(!psr.writePSRs("a", "../x"));
        QVERIFY(store.touched.isEmpty());
        QCOMPARE(reports.size(), 2);
    }
};

// No application object is made, as no test here waits on an event loop.
QTEST_APPLESS_MAIN(TestRuleFiles)
#include "tst_rulefiles.moc"
