// The expected parses' file: its bytes, missing and unreadable files,
// refused language names.

#include "storage/FakeFileStore.h"
#include "workbench/ExpectedParses.h"

#include <QtTest>

// Each test builds its own FakeFileStore, seeds or inspects its files map directly and hands it to
// ExpectedParses, so nothing carries over from one test to the next. Where messages matter, the
// report callback collects them in order.
class TestExpectedParses : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each list entry becomes one line ended by \n, and an empty entry is a bare line end that
    // holds the place of a clause without an expected parse. That is why an empty list gives no
    // bytes while a list with one empty string gives "\n".
    void roundTrip_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("no clauses") << QStringList() << QByteArray();
        QTest::newRow("one clause without an expected parse")
            << QStringList { "" } << QByteArray("\n");
        // Four entries give four line ends. The last \n stands for the trailing empty entry;
        // dropping it would read back as three lines.
        QTest::newRow("set and unset") << QStringList { "(S(N(dog))(V(barks)))", "", "(N(cat))",
            "" } << QByteArray("(S(N(dog))(V(barks)))\n\n(N(cat))\n\n");
        // UTF-8 without a byte-order mark; a tab inside a label stays.
        QTest::newRow("beyond ASCII") << QStringList { QString::fromUtf8("(NP(N(كتاب)))"),
            "(A\tB(x))" } << QByteArray("(NP(N(\xd9\x83\xd8\xaa\xd8\xa7\xd8\xa8)))\n(A\tB(x))\n");
    }

    void roundTrip()
    {
        QFETCH(QStringList, lines);
        QFETCH(QByteArray, bytes);
        FakeFileStore store;
        ExpectedParses file(store);
        QStringList reports;
        file.report = [&](const QString& m) { reports << m; };
        QVERIFY(file.write("English", lines));
        // For a missing name value() also gives an empty array, so with no clauses this comparison
        // passes even if no file was made. The check of read.found below settles that an empty
        // file does exist.
        QCOMPARE(store.files.value("EnglishExpected.txt"), bytes);
        const ExpectedParses::Read read = file.read("English");
        QVERIFY(read.found);
        QVERIFY(read.complete);
        QCOMPARE(read.lines, lines);
        QCOMPARE(reports, QStringList());
    }

    void readsWhatEditorsLeave_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The blank line is \r\n here and has to read as an empty string, not as a lone carriage
        // return.
        QTest::newRow("CR LF") << QByteArray("(N(a))\r\n\r\n(N(c))\r\n");
        QTest::newRow("byte-order mark") << QByteArray("\xef\xbb\xbf(N(a))\n\n(N(c))\n");
        // Stripping a single mark would leave the second one in front of the first bracket.
        QTest::newRow("two byte-order marks")
            << QByteArray("\xef\xbb\xbf\xef\xbb\xbf(N(a))\n\n(N(c))\n");
        QTest::newRow("no line end at the end") << QByteArray("(N(a))\n\n(N(c))");
    }

    void readsWhatEditorsLeave()
    {
        QFETCH(QByteArray, bytes);
        FakeFileStore store;
        store.files["EnglishExpected.txt"] = bytes;
        ExpectedParses file(store);
        // One result serves every row: three lines, with the blank one kept so that the third
        // stays with the third clause, and no fourth line after a final line end.
        QCOMPARE(file.read("English").lines, QStringList({ "(N(a))", "", "(N(c))" }));
    }

    void missingFileMeansNoExpectations()
    {
        FakeFileStore store;
        ExpectedParses file(store);
        QStringList reports;
        file.report = [&](const QString& m) { reports << m; };
        const ExpectedParses::Read read = file.read("English");
        // A missing file and an empty one both give no lines; found is what tells them apart. A
        // missing file is also no reason for a report.
        QVERIFY(!read.found);
        QCOMPARE(read.lines, QStringList());
        QVERIFY(store.files.isEmpty()); // nothing created
        QCOMPARE(reports, QStringList());
    }

    void unreadableFileIsKeptAside_data()
    {
        QTest::addColumn<bool>("permission");
        QTest::addColumn<QStringList>("readLines");
        QTest::newRow("malformed UTF-8 after two lines") << false << QStringList { "(N(a))", "" };
        QTest::newRow("no permission") << true << QStringList();
    }

    void unreadableFileIsKeptAside()
    {
        QFETCH(bool, permission);
        QFETCH(QStringList, readLines);
        // The byte 0xff cannot occur in UTF-8, so the third line does not decode. Reading ends
        // before it, and the fourth line is not returned although it is well formed.
        const QByteArray original("(N(a))\n\n(N(b\xff))\n(N(c))\n");
        FakeFileStore store;
        store.files["EnglishExpected.txt"] = original;
        // The name then stands in both files and unreadable: its content cannot be read, yet the
        // save below must still be able to move it aside.
        if (permission)
            store.unreadable << "EnglishExpected.txt";
        ExpectedParses file(store);
        QStringList reports;
        file.report = [&](const QString& m) { reports << m; };

        const ExpectedParses::Read read = file.read("English");
        QVERIFY(read.found);
        // Found but not complete marks a file that was read in part or not at all; the lines
        // before the break are still returned.
        QVERIFY(!read.complete);
        QCOMPARE(read.lines, readLines);
        QCOMPARE(reports.size(), 1);
        QVERIFY(reports[0].startsWith("Only part of EnglishExpected.txt could be read"));

        // Nothing lost: the first save moves the original aside whole.
        QVERIFY(file.write("English", { "(N(a))", "(N(x))" }));
        QCOMPARE(store.files.value("EnglishExpected.txt.unreadable"), original);
        QCOMPARE(store.files.value("EnglishExpected.txt"), QByteArray("(N(a))\n(N(x))\n"));
        // The first report came from the read, this second one from the save that moved the file.
        QCOMPARE(reports.size(), 2);
        QVERIFY(reports[1].contains("the original was kept as EnglishExpected.txt.unreadable"));
        // Only once: the next save simply replaces.
        QVERIFY(file.write("English", { "(N(y))" }));
        // Had the second save moved the file aside again, the bytes of the first save would stand
        // here or under a further name.
        QCOMPARE(store.files.value("EnglishExpected.txt.unreadable"), original);
        QVERIFY(!store.files.contains("EnglishExpected.txt.unreadable.1"));
    }

    void failedSaveLeavesTheFile()
    {
        FakeFileStore store;
        store.files["EnglishExpected.txt"] = "(N(a))\n";
        // Writing to this name now fails in the store, so write() must return false and report
        // once.
        store.failWrite << "EnglishExpected.txt";
        ExpectedParses file(store);
        QStringList reports;
        file.report = [&](const QString& m) { reports << m; };
        QVERIFY(!file.write("English", { "(N(b))" }));
        // A save that emptied or shortened the file before it failed would show here.
        QCOMPARE(store.files.value("EnglishExpected.txt"), QByteArray("(N(a))\n"));
        QCOMPARE(reports.size(), 1);
        QVERIFY2(reports[0].startsWith("The disk is full: EnglishExpected.txt could not be saved"),
            qPrintable(reports[0]));
    }

    void refusedLanguageName_data()
    {
        // The names cover different grounds for refusal: "../English" would leave the folder,
        // "Eng/lish" would name a subfolder, and CON is reserved on Windows.
        QTest::addColumn<QString>("name");
        QTest::newRow("a path") << "../English";
        QTest::newRow("a separator") << "Eng/lish";
        QTest::newRow("a device name") << "CON";
        QTest::newRow("empty") << "";
        QTest::newRow("a trailing blank") << "English ";
    }

    void refusedLanguageName()
    {
        QFETCH(QString, name);
        FakeFileStore store;
        ExpectedParses file(store);
        QStringList reports;
        file.report = [&](const QString& m) { reports << m; };
        // Unlike a missing file, a refused name is reported on reading as well, though the caller
        // gets the same empty list.
        QCOMPARE(file.read(name).lines, QStringList());
        QVERIFY(!file.write(name, { "(N(a))" }));
        // The name has to be checked before the store is asked for anything.
        QCOMPARE(store.touched, QStringList()); // no file was even looked at
        QCOMPARE(reports.size(), 2);
        QVERIFY(reports[0].startsWith("The expected parses were not read."));
        QVERIFY(reports[1].startsWith("The expected parses were not saved."));
    }
};

// The macro supplies main(), which runs the private slots as tests and feeds each from its _data
// slot if it has one. The moc output is included after it because the Q_OBJECT class is defined in
// a source file.
QTEST_MAIN(TestExpectedParses)
#include "tst_expectedparses.moc"
