// The glosses file: its bytes, kept in step with the clauses, and not
// created for a language that has no glosses.

#include "glosses/LanguageGlosses.h"
#include "storage/FakeFileStore.h"

#include <QtTest>

namespace {
const QString open(QChar(0x2018));
const QString close(QChar(0x2019));
} // namespace

class TestLanguageGlosses : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Read back as written: UTF-8 without a byte-order mark, LF, a line per
    // clause, the lines not edited as they were.
    void roundTrip()
    {
        FakeFileStore store;
        store.files["ArabicGlosses.txt"] = QByteArray("\xef\xbb\xbfthe\tdog-PL\r\n\n\t")
            + (open + "it rains" + close).toUtf8() + "\n";
        LanguageGlosses glosses(store);
        glosses.load("Arabic");
        QCOMPARE(glosses.line(0).glosses, (QStringList { "the", "dog-PL" }));
        QVERIFY(glosses.line(1).isEmpty());
        QCOMPARE(glosses.line(2).translation, QStringLiteral("it rains"));
        QVERIFY(glosses.line(9).isEmpty());

        ClauseGlosses second;
        second.glosses = QStringList { QString::fromUtf8("كتاب"), "book.DEF" };
        second.translation = "the book";
        QVERIFY(glosses.setLine(1, second));
        QCOMPARE(store.files.value("ArabicGlosses.txt"),
            QByteArray("the\tdog-PL\n")
                + (QString::fromUtf8("كتاب") + "\tbook.DEF\t" + open + "the book" + close + "\n")
                      .toUtf8()
                + (QString("\t") + open + "it rains" + close + "\n").toUtf8());

        LanguageGlosses again(store);
        again.load("Arabic");
        QCOMPARE(again.line(1), second);
        QCOMPARE(again.line(0), glosses.line(0));
        QCOMPARE(again.line(2), glosses.line(2));
    }

    // A language without glosses gets no file until a clause has some.
    void noFileUntilAGloss()
    {
        FakeFileStore store;
        LanguageGlosses glosses(store);
        glosses.load("English");
        glosses.clauseInserted(0);
        glosses.clauseRemoved(0);
        glosses.clauseRestored(0, QString());
        QVERIFY(glosses.setLine(1, ClauseGlosses()));
        QVERIFY(!store.files.contains("EnglishGlosses.txt"));

        ClauseGlosses only;
        only.translation = "it rains";
        QVERIFY(glosses.setLine(2, only));
        QCOMPARE(store.files.value("EnglishGlosses.txt"),
            QByteArray("\n\n\t") + (open + "it rains" + close).toUtf8() + "\n");
    }

    // A file that was there is kept in step even when it holds no glosses.
    void aFileWithoutGlossesIsKeptInStep()
    {
        FakeFileStore store;
        store.files["EnglishGlosses.txt"] = "\n\n\n";
        LanguageGlosses glosses(store);
        glosses.load("English");
        glosses.clauseRemoved(0);
        QCOMPARE(store.files.value("EnglishGlosses.txt"), QByteArray("\n\n"));
    }

    // Adding, removing and bringing back clauses moves the lines with them.
    void keptInStep()
    {
        FakeFileStore store;
        store.files["EnglishGlosses.txt"] = "one\ntwo\nthree\n";
        LanguageGlosses glosses(store);
        glosses.load("English");

        glosses.clauseInserted(1);
        QCOMPARE(store.files.value("EnglishGlosses.txt"), QByteArray("one\n\ntwo\nthree\n"));
        const QString removed = glosses.clauseRemoved(0);
        QCOMPARE(removed, QStringLiteral("one"));
        const QString removedToo = glosses.clauseRemoved(1);
        QCOMPARE(removedToo, QStringLiteral("two"));
        QCOMPARE(store.files.value("EnglishGlosses.txt"), QByteArray("\nthree\n"));
        glosses.clauseRestored(1, removedToo);
        glosses.clauseRestored(0, removed);
        QCOMPARE(store.files.value("EnglishGlosses.txt"), QByteArray("one\n\ntwo\nthree\n"));
        // Brought back past the end of a short file: the lines between are empty.
        glosses.clauseRestored(6, QStringLiteral("seven"));
        QCOMPARE(
            store.files.value("EnglishGlosses.txt"), QByteArray("one\n\ntwo\nthree\n\n\nseven\n"));
    }

    // A file that cannot be read is reported, and the glosses read so far
    // are not written over it unasked.
    void unreadableFileReported()
    {
        FakeFileStore store;
        store.files["EnglishGlosses.txt"] = "one\n";
        store.unreadable << "EnglishGlosses.txt";
        LanguageGlosses glosses(store);
        QStringList reports;
        glosses.report = [&](const QString& m) { reports << m; };
        glosses.load("English");
        QCOMPARE(reports.size(), 1);
        QVERIFY2(reports.first().startsWith("Only part of EnglishGlosses.txt could be read"),
            qPrintable(reports.first()));
        QCOMPARE(store.files.value("EnglishGlosses.txt"), QByteArray("one\n"));
    }

    // Nothing is read or written for no language.
    void clearedWritesNothing()
    {
        FakeFileStore store;
        store.files["EnglishGlosses.txt"] = "one\n";
        LanguageGlosses glosses(store);
        glosses.load("English");
        glosses.clear();
        ClauseGlosses some;
        some.glosses = QStringList { "x" };
        QVERIFY(!glosses.setLine(0, some));
        glosses.clauseInserted(0);
        QCOMPARE(store.files.value("EnglishGlosses.txt"), QByteArray("one\n"));
        QVERIFY(glosses.line(0).isEmpty());
    }
};

QTEST_MAIN(TestLanguageGlosses)
#include "tst_languageglosses.moc"
