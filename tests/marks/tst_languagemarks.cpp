// The marks file: its bytes, kept in step with the clauses, unreadable and
// unplaceable lines kept as they are.

#include "marks/LanguageMarks.h"
#include "storage/FakeFileStore.h"

#include <QtTest>

class TestLanguageMarks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Read back as written: UTF-8 without a mark, LF, a line per clause.
    void roundTrip()
    {
        FakeFileStore store;
        store.files["EnglishMarks.txt"]
            = QByteArray("\xef\xbb\xbfroof NP 5-6;index NP 1-2 i\r\n\nitalic 3\n");
        LanguageMarks marks(store);
        marks.load("English");
        QCOMPARE(marks.lineText(0), QStringLiteral("roof NP 5-6;index NP 1-2 i"));
        QCOMPARE(marks.line(0).marks().size(), 2);
        QVERIFY(marks.line(1).isEmpty());
        QVERIFY(marks.line(7).isEmpty());

        MarksLine third = marks.line(2);
        third.set(*markFromText(QString::fromUtf8("index 3 ع")));
        QVERIFY(marks.setLine(2, third));
        // The lines not edited are written back as they were read.
        QCOMPARE(store.files.value("EnglishMarks.txt"),
            QByteArray("roof NP 5-6;index NP 1-2 i\n\nitalic 3; index 3 \xd8\xb9\n"));
    }

    // A language without marks gets no file until it has one.
    void noFileUntilAMark()
    {
        FakeFileStore store;
        LanguageMarks marks(store);
        marks.load("English");
        marks.clauseInserted(0);
        marks.clauseRemoved(0);
        QVERIFY(!store.files.contains("EnglishMarks.txt"));
        QVERIFY(marks.setLine(3, MarksLine::fromText("strike 2")));
        QCOMPARE(store.files.value("EnglishMarks.txt"), QByteArray("\n\n\nstrike 2\n"));
    }

    // Adding, removing and bringing back clauses moves the lines with them;
    // a line that is not a mark is reported and stays in the file as it is.
    void keptInStep()
    {
        FakeFileStore store;
        store.files["EnglishMarks.txt"] = "italic 1\nbogus mark\nstrike 2\n";
        LanguageMarks marks(store);
        QStringList reports;
        marks.report = [&](const QString& m) { reports << m; };
        marks.load("English");
        QCOMPARE(reports,
            QStringList {
                "EnglishMarks.txt line 2: \"bogus mark\" is not a mark; it is kept as it is." });

        marks.clauseInserted(1);
        QCOMPARE(store.files.value("EnglishMarks.txt"),
            QByteArray("italic 1\n\nbogus mark\nstrike 2\n"));
        const QString removed = marks.clauseRemoved(0);
        QCOMPARE(removed, QStringLiteral("italic 1"));
        const QString removedToo = marks.clauseRemoved(1);
        QCOMPARE(store.files.value("EnglishMarks.txt"), QByteArray("\nstrike 2\n"));
        marks.clauseRestored(1, removedToo);
        marks.clauseRestored(0, removed);
        QCOMPARE(store.files.value("EnglishMarks.txt"),
            QByteArray("italic 1\n\nbogus mark\nstrike 2\n"));
        // Brought back past the end of a short file: the lines between are empty.
        marks.clauseRestored(6, QStringLiteral("roof NP 1-2"));
        QCOMPARE(store.files.value("EnglishMarks.txt"),
            QByteArray("italic 1\n\nbogus mark\nstrike 2\n\n\nroof NP 1-2\n"));
    }
};

QTEST_MAIN(TestLanguageMarks)
#include "tst_languagemarks.moc"
