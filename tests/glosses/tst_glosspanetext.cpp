// The clause pane's glosses and translation lines, read and shown.

#include "glosses/GlossPane.h"

#include <QtTest>

namespace {
// The right-to-left and left-to-right marks are invisible characters that steer how mixed text is
// laid out, so they are named here to make the expected strings readable.
const QString rlm(QChar(0x200F));
const QString lrm(QChar(0x200E));
} // namespace

class TestGlossPaneText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The clause's own lines, its glosses and translation, and the pane text
    // that shows them; the pane text read back gives the same glosses.
    void shownAndReadBack_data()
    {
        QTest::addColumn<QString>("clauseLines");
        QTest::addColumn<QStringList>("glosses");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<bool>("rtl");
        QTest::addColumn<QString>("pane");

        QTest::newRow("neither: the two lines alone")
            << "the\tdog\nDet\tN" << QStringList() << "" << false << "the\tdog\nDet\tN";
        QTest::newRow("glosses only") << "les\tchiens\nDet\tN" << QStringList { "the.PL", "dog-PL" }
                                      << "" << false << "les\tchiens\nDet\tN\nthe.PL\tdog-PL";
        QTest::newRow("both") << "les\tchiens\nDet\tN" << QStringList { "the.PL", "dog-PL" }
                              << "the dogs" << false
                              << "les\tchiens\nDet\tN\nthe.PL\tdog-PL\nthe dogs";
        // The glosses line is kept though empty, because the translation is known only by being
        // the fourth line.
        QTest::newRow("translation only: an empty glosses line")
            << "il\tpleut\nPro\tV" << QStringList() << "it rains" << false
            << "il\tpleut\nPro\tV\n\nit rains";
        QTest::newRow("a word left unglossed") << "a\tb\tc\nA\tB\tC" << QStringList { "x", "", "z" }
                                               << "" << false << "a\tb\tc\nA\tB\tC\nx\t\tz";
        QTest::newRow("an empty clause with a translation")
            << "\n"
            << QStringList() << "hello" << false << "\n\n\nhello";
        QTest::newRow("right to left: each line begun by its mark")
            << rlm + QString::fromUtf8("الكتاب\tجديد") + "\n" + rlm + "N\tAdj"
            << QStringList { "the.book", "new" } << "the book is new" << true
            << rlm + QString::fromUtf8("الكتاب\tجديد") + "\n" + rlm + "N\tAdj\n" + rlm
                + "the.book\tnew\n" + rlm + "the book is new";
        // The period of "boy." would drift to the wrong side in a right-to-left line, so a
        // left-to-right mark follows it. The Arabic gloss ends in a period too but needs none, as
        // its letters already run the line's way. The translation has punctuation at both ends and
        // gets a mark at each.
        QTest::newRow("right to left: punctuation held to its text")
            << rlm + QString::fromUtf8("قرأ\tالولد") + "\n" + rlm + "V\tN"
            << QStringList { "read.PST", "boy.", QString::fromUtf8("ولد") + "." }
            << "\u2018The boy read.\u2019" << true
            << rlm + QString::fromUtf8("قرأ\tالولد") + "\n" + rlm + "V\tN\n" + rlm
                + "read.PST\tboy." + lrm + "\t" + QString::fromUtf8("ولد") + ".\n" + rlm + lrm
                + "\u2018The boy read.\u2019" + lrm;
        // The text starts with a bracket and ends with periods, yet without the rtl flag nothing
        // is added.
        QTest::newRow("left to right: no marks")
            << "a\nA" << QStringList { "boy." } << "(s)he reads." << false
            << "a\nA\nboy.\n(s)he reads.";
        QTest::newRow("right to left, neither")
            << rlm + "a\n" + rlm + "N" << QStringList() << "" << true << rlm + "a\n" + rlm + "N";
    }
    void shownAndReadBack()
    {
        QFETCH(QString, clauseLines);
        QFETCH(QStringList, glosses);
        QFETCH(QString, translation);
        QFETCH(bool, rtl);
        QFETCH(QString, pane);
        ClauseGlosses given;
        given.glosses = glosses;
        given.translation = translation;
        QCOMPARE(paneTextWithGlosses(clauseLines, given, rtl), pane);
        // Reading gets only the pane text and no rtl flag, so it has to drop the marks by itself
        // to give back the glosses as they were.
        QCOMPARE(glossesOfPane(pane), given);
    }

    // What a person types on the third and fourth lines, as stored.
    void readFromTyping_data()
    {
        QTest::addColumn<QString>("pane");
        QTest::addColumn<QStringList>("glosses");
        QTest::addColumn<QString>("translation");

        QTest::newRow("two lines: none") << "the\tdog\nDet\tN" << QStringList() << "";
        // The newline starts an empty third line, which must read the same as having no third
        // line.
        QTest::newRow("a third line begun, nothing on it") << "the\tdog\nDet\tN\n"
                                                           << QStringList() << "";
        QTest::newRow("blanks and trailing tabs dropped")
            << "the\tdog\nDet\tN\n the \t dog \t\t\n  it barks  " << QStringList { "the", "dog" }
            << "it barks";
        // The tab separates glosses on the third line only; on the fourth it is turned into a
        // blank so that the translation stays one text.
        QTest::newRow("a tab in the translation is a blank")
            << "a\nA\nx\nit\trains" << QStringList { "x" } << "it rains";
        // Marks are dropped at the start of a line and also around each gloss. The fourth line
        // holds nothing but a mark, so the translation is empty.
        QTest::newRow("right-to-left marks are not text")
            << rlm + "a\n" + rlm + "N\n" + rlm + "x" + rlm + "\t" + rlm + "y\n" + rlm
            << QStringList { "x", "y" } << "";
        // In the pane the translation is known by its line and not by quotes, so a typed pair is
        // part of the text and must not be stripped.
        QTest::newRow("quotes typed are kept")
            << "a\nA\n\n" + QString(QChar(0x2018)) + "hi" + QChar(0x2019) << QStringList()
            << QString(QChar(0x2018)) + "hi" + QChar(0x2019);
    }
    void readFromTyping()
    {
        QFETCH(QString, pane);
        QFETCH(QStringList, glosses);
        QFETCH(QString, translation);
        const ClauseGlosses read = glossesOfPane(pane);
        QCOMPARE(read.glosses, glosses);
        QCOMPARE(read.translation, translation);
    }
};

QTEST_MAIN(TestGlossPaneText)
#include "tst_glosspanetext.moc"
