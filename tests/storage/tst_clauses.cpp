/*
 * Checks how Clauses turns a language's clause file into a list and back: which characters end a
 * line, which marks and blanks are dropped, and what happens to a file that cannot be read. The
 * first tests use real files in a temporary working directory, named after the language, such as
 * XClauses.txt; those that need a failing disk or a record of paths use FakeFileStore. Reading
 * returns the list and leaves the `clauses` member alone, so a test that wants to write back what
 * it read assigns the result first.
 */
#include "FakeFileStore.h"
#include "common/TempWorkingDir.h"
#include "grammar/Trace.h"
#include "storage/Clauses.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The UTF-8 byte-order mark EF BB BF with each byte taken as a Latin-1 character and encoded
// again: EF becomes C3 AF, BB becomes C2 BB, BF becomes C2 BF. Written files begin with these six
// bytes.
const QByteArray mangledBom("\xC3\xAF\xC2\xBB\xC2\xBF");

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A file that won't open gives a text no test expects, so it can't pass for an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

// A failed QVERIFY returns from this helper only; the calling test is marked as failed but runs
// on. The file is closed on return, so the bytes are there for the next read.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

class TestClauses : public QObject {
    Q_OBJECT

    std::unique_ptr<TempWorkingDir> workDir;

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row, so a file written by one row
    // does not reach the next.
    void init()
    {
        workDir = std::make_unique<TempWorkingDir>();
        QVERIFY(workDir->isValid());
    }

    void cleanup() { workDir.reset(); }

    void roundTrip_data()
    {
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("readBack");
        // An empty list does not survive the trip: the file holds just the mark, which reads back
        // as one empty clause, the same as the next row.
        QTest::newRow("no clauses") << QStringList() << QByteArray() << QStringList { "" };
        QTest::newRow("one empty clause")
            << QStringList { "" } << QByteArray("\n") << QStringList { "" };
        QTest::newRow("one clause")
            << QStringList { "(N(dog)) (V(runs))" } << QByteArray("(N(dog)) (V(runs))\n")
            << QStringList { "(N(dog)) (V(runs))" };
        // The last line feed ends the second clause and does not begin a third.
        QTest::newRow("clause then empty")
            << QStringList { "(N(dog))", "" } << QByteArray("(N(dog))\n\n")
            << QStringList { "(N(dog))", "" };
        // Blanks are written as they are and trimmed only on reading.
        QTest::newRow("blanks at the ends")
            << QStringList { "  (N(dog)) " } << QByteArray("  (N(dog)) \n")
            << QStringList { "(N(dog))" };
        QTest::newRow("Arabic script")
            << QStringList { u("(N(کتاب)) (V(ہے))") } << u("(N(کتاب)) (V(ہے))\n").toUtf8()
            << QStringList { u("(N(کتاب)) (V(ہے))") };
    }

    void roundTrip()
    {
        QFETCH(QStringList, written);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, readBack);
        Clauses store;
        store.clauses = written;
        trace::Capture capture;
        QVERIFY(store.writeClauses("English"));
        QCOMPARE(capture.text(), QString());
        QCOMPARE(readFile("EnglishClauses.txt"), mangledBom + bytes);

        QCOMPARE(store.readClauses("English"), readBack);
        // The capture has been collecting since before the write, so this also shows that a
        // successful write traces nothing.
        QCOMPARE(capture.text(),
            QString("Reading clauses for English\nFinished reading clauses file. %1 clauses read\n")
                .arg(readBack.size()));
        // Reading must not replace the member; in the row with blanks at the ends it still holds
        // the untrimmed text.
        QCOMPARE(store.clauses, written);
    }

    void reading_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("clauses");
        // A file of no bytes gives no clause at all, unlike one that holds only the mark.
        QTest::newRow("empty file") << QByteArray() << QStringList();
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList { "a", "b" };
        QTest::newRow("lone CR") << QByteArray("a\rb") << QStringList { "a", "b" };
        // Two breaks with an empty clause between them, whereas CR LF above counts as one.
        QTest::newRow("CR CR") << QByteArray("a\r\rb") << QStringList { "a", "", "b" };
        // The literals are split because a hex escape takes every hex digit that follows: "\x0Bb"
        // would be read as one escape.
        QTest::newRow("VT FF") << QByteArray("a\x0B"
                                             "b\x0C"
                                             "c")
                               << QStringList { "a", "b", "c" };
        QTest::newRow("1C 1D 1E") << QByteArray("a\x1C"
                                                "b\x1D"
                                                "c\x1E")
                                  << QStringList { "a", "b", "c" };
        // U+0085, U+2028 and U+2029 in UTF-8; each ends a line. The last line needs no ending to
        // count as a clause.
        QTest::newRow("NEL LS PS") << QByteArray("a\xC2\x85"
                                                 "b\xE2\x80\xA8"
                                                 "c\xE2\x80\xA9"
                                                 "d")
                                   << QStringList { "a", "b", "c", "d" };
        // As editors save UTF-8; one that adds a mark to this program's file
        // puts it before the mangled one.
        QTest::newRow("real byte-order mark")
            << QByteArray("\xEF\xBB\xBF(N(a))\n(N(b))") << QStringList { "(N(a))", "(N(b))" };
        QTest::newRow("real mark before the mangled one") << QByteArray("\xEF\xBB\xBF") + mangledBom
                + "(N(a))\n" << QStringList { "(N(a))" };
        // U+FEFF is dropped only at the very start of the file, while the mangled mark goes from
        // the start of later lines too.
        QTest::newRow("real mark on a later line is text")
            << QByteArray("(N(a))\n\xEF\xBB\xBF(N(b))")
            << QStringList { "(N(a))", QChar(0xFEFF) + QString("(N(b))") };
        QTest::newRow("mangled mark on a later line")
            << mangledBom + "a\n" + mangledBom + "b" << QStringList { "a", "b" };
        // Blanks before the mark, or a second mark after it, would leave it
        // at the clause's start once saved, to be dropped at the next read.
        QTest::newRow("mangled mark after blanks, twice") << mangledBom + "a\n  " + mangledBom + " "
                + mangledBom + "b" << QStringList { "a", "b" };
        // Trimming takes the blank at the end but not U+200F, which is part of the text.
        QTest::newRow("right-to-left mark stays") << QByteArray(
            "\xE2\x80\x8F(N(a)) \n") << QStringList { QChar(0x200F) + QString("(N(a))") };
    }

    void reading()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, clauses);
        writeFile("XClauses.txt", file);
        Clauses store;
        QCOMPARE(store.readClauses("X"), clauses);
    }

    void crLfFileIsWrittenBackWithLineFeeds()
    {
        writeFile("XClauses.txt", mangledBom + "a\r\nb\r\n");
        Clauses store;
        store.clauses = store.readClauses("X");
        QVERIFY(store.writeClauses("X"));
        QCOMPARE(readFile("XClauses.txt"), mangledBom + "a\nb\n");
    }

    void missingFileIsCreated()
    {
        Clauses store;
        store.clauses = QStringList { "(N(kept))" };
        trace::Capture capture;
        // The first read finds nothing and creates a file with the mark alone, so the second read
        // below returns one empty clause instead of an empty list.
        QCOMPARE(store.readClauses("English"), QStringList());
        QCOMPARE(
            capture.text(), QString("Reading clauses for English\nClauses file doesn't exist\n"));
        QCOMPARE(readFile("EnglishClauses.txt"), mangledBom);
        QCOMPARE(store.clauses, QStringList { "(N(kept))" });
        QCOMPARE(store.readClauses("English"), QStringList { "" });
    }

    void malformedUtf8IsKeptAside()
    {
        // The byte FF cannot occur in UTF-8. Reading stops at the second line, so the first clause
        // is kept and the third, though well formed, is not returned.
        const QByteArray original = mangledBom + "(N(a))\n(N(b\xFF))\n(N(c))\n";
        writeFile("XClauses.txt", original);
        QStringList reports;
        Clauses store;
        store.report = [&](const QString& m) { reports << m; };
        trace::Capture capture;
        store.clauses = store.readClauses("X");
        QCOMPARE(store.clauses, QStringList { "(N(a))" });
        QVERIFY(
            capture.text().startsWith("Reading clauses for X\nException reading clauses file:  "));
        QVERIFY(!capture.text().contains("Finished"));
        QCOMPARE(reports.size(), 1);

        QVERIFY(store.writeClauses("X"));
        // The short list would otherwise overwrite the clauses that were not read, so the original
        // is moved aside whole before the new file is written.
        QCOMPARE(readFile("XClauses.txt.unreadable"), original);
        QCOMPARE(readFile("XClauses.txt"), mangledBom + "(N(a))\n");
        // One report came from the read, the second from the write, naming where the original
        // went.
        QCOMPARE(reports.size(), 2);
        QVERIFY(reports[1].contains("XClauses.txt.unreadable"));
    }

    void unreadableFileIsKeptAside()
    {
        FakeFileStore store;
        store.files["XClauses.txt"] = mangledBom + "(N(a))\n";
        store.unreadable << "XClauses.txt";
        // The first name for the kept file is taken, so the next one, ending in .1, must be used
        // and the older file left as it is.
        store.files["XClauses.txt.unreadable"] = "older";
        QStringList reports;
        Clauses clauses(store);
        clauses.report = [&](const QString& m) { reports << m; };
        QCOMPARE(clauses.readClauses("X"), QStringList());
        clauses.clauses = QStringList { "(N(new))" };
        QVERIFY(clauses.writeClauses("X"));
        QCOMPARE(store.files["XClauses.txt.unreadable.1"], mangledBom + "(N(a))\n");
        QCOMPARE(store.files["XClauses.txt.unreadable"], QByteArray("older"));
        QCOMPARE(store.files["XClauses.txt"], mangledBom + "(N(new))\n");
        QVERIFY(reports.last().contains("XClauses.txt.unreadable.1"));
    }

    void keepingAsideFailsSoNothingIsWritten()
    {
        FakeFileStore store;
        store.files["XClauses.txt"] = "\xFF";
        Clauses clauses(store);
        QStringList reports;
        clauses.report = [&](const QString& m) { reports << m; };
        // The bad file stays in place after the read; moving it is left to the write, which is why
        // the names can still be filled up in between.
        clauses.readClauses("X");
        // Every name beside it is taken.
        store.files["XClauses.txt.unreadable"] = "";
        for (int n = 1; n <= 999; ++n)
            store.files["XClauses.txt.unreadable." + QString::number(n)] = "";
        // With the plain name and .1 to .999 taken, the write gives up and leaves the original
        // bytes where they are.
        QVERIFY(!clauses.writeClauses("X"));
        QCOMPARE(store.files["XClauses.txt"], QByteArray("\xFF"));
        QCOMPARE(reports.size(), 2);
    }

    void failedWriteLeavesTheOldFile()
    {
        FakeFileStore store;
        store.files["XClauses.txt"] = mangledBom + "(N(old))\n";
        store.failWrite << "XClauses.txt";
        QStringList reports;
        Clauses clauses(store);
        clauses.report = [&](const QString& m) { reports << m; };
        clauses.clauses = QStringList { "(N(new))" };
        trace::Capture capture;
        QVERIFY(!clauses.writeClauses("X"));
        QCOMPARE(store.files["XClauses.txt"], mangledBom + "(N(old))\n");
        // The trace ends with the store's own error text, so this comparison depends on the
        // wording in FakeFileStore.
        QCOMPARE(capture.text(),
            QString("IOException writing clauses file:  XClauses.txt (No space left on device)\n"));
        QCOMPARE(reports.size(), 1);
    }

    void unsafeNameTouchesNoFile()
    {
        FakeFileStore store;
        Clauses clauses(store);
        QStringList reports;
        clauses.report = [&](const QString& m) { reports << m; };
        QCOMPARE(clauses.readClauses("..\\up"), QStringList());
        QVERIFY(!clauses.writeClauses("/etc/x"));
        // The name is refused before the store is asked anything, even whether the file exists.
        // The read and the write each report once.
        QVERIFY(store.touched.isEmpty());
        QCOMPARE(reports.size(), 2);
    }
};

// No application object is created, so nothing tested here may depend on one.
QTEST_APPLESS_MAIN(TestClauses)
#include "tst_clauses.moc"
