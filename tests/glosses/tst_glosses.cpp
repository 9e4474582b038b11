/*
 * Checks how a clause's glosses and translation are stored as one tab-separated line, and how a
 * gloss is cut into runs for small capitals. A line is read into ClauseGlosses, compared, written
 * back and read again, so reading and writing are held to the same format. Separate tests cover
 * the cleaning of raw input before it is stored and the choice of which parts of a gloss count as
 * abbreviations.
 */
#include "glosses/Glosses.h"

#include <QtTest>

namespace {
const QString open(QChar(0x2018));
const QString close(QChar(0x2019));
} // namespace

class TestGlosses : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void line_data();
    void line();
    void cleanedOnTheWayIn();
    void runs_data();
    void runs();
};

void TestGlosses::line_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("glosses");
    QTest::addColumn<QString>("translation");
    // Differs from the line read where that has stray blanks, a carriage return or trailing tabs,
    // none of which are written back.
    QTest::addColumn<QString>("written"); // as the program writes it back

    QTest::newRow("none") << "" << QStringList() << ""
                          << "";
    QTest::newRow("glosses only") << "the\tdog-PL\tbark" << QStringList { "the", "dog-PL", "bark" }
                                  << ""
                                  << "the\tdog-PL\tbark";
    QTest::newRow("both") << "the\tdog\t" + open + "the dog barks" + close
                          << QStringList { "the", "dog" } << "the dog barks"
                          << "the\tdog\t" + open + "the dog barks" + close;
    QTest::newRow("translation only")
        << "\t" + open + "it rains" + close << QStringList() << "it rains"
        << "\t" + open + "it rains" + close;
    // An empty gloss between others must stay, since a gloss belongs to its word by position; only
    // those at the end can be dropped.
    QTest::newRow("a word left unglossed")
        << "the\t\tbark" << QStringList { "the", "", "bark" } << ""
        << "the\t\tbark";
    QTest::newRow("trailing empty glosses") << "the\tdog\t\t" << QStringList { "the", "dog" } << ""
                                            << "the\tdog";
    QTest::newRow("windows line end") << "the\tdog\r" << QStringList { "the", "dog" } << ""
                                      << "the\tdog";
    QTest::newRow("blanks around") << " the \t dog " << QStringList { "the", "dog" } << ""
                                   << "the\tdog";
    // A quoted last gloss stays a gloss: an empty translation follows it.
    QTest::newRow("a gloss in quotes") << open + "so-called" + close + "\t" + open + close
                                       << QStringList { open + "so-called" + close } << ""
                                       << open + "so-called" + close + "\t" + open + close;
    // Only the outermost quotes mark the translation. The closing quote in "dog’s" is the same
    // character and must stay in the text.
    QTest::newRow("quotes inside a translation")
        << "x\t" + open + "the dog" + close + "s bone" + close << QStringList { "x" }
        << "the dog" + close + "s bone"
        << "x\t" + open + "the dog" + close + "s bone" + close;
}

void TestGlosses::line()
{
    QFETCH(QString, line);
    QFETCH(QStringList, glosses);
    QFETCH(QString, translation);
    QFETCH(QString, written);

    const ClauseGlosses read = glossesFromLine(line);
    QCOMPARE(read.glosses, glosses);
    QCOMPARE(read.translation, translation);
    QCOMPARE(glossesLine(read), written);
    // What is written must read back as the same glosses, even where it differs from the line
    // first read.
    QCOMPARE(glossesFromLine(written), read);
}

void TestGlosses::cleanedOnTheWayIn()
{
    // Tabs and newlines separate fields and lines in the stored form, so inside a gloss or
    // translation they become blanks. The two empty glosses at the end are dropped.
    const ClauseGlosses g
        = normalizedGlosses({ "the\tdog", " barks\n", "", "" }, "line one\nline\ttwo ");
    QCOMPARE(g.glosses, (QStringList { "the dog", "barks" }));
    QCOMPARE(g.translation, QString("line one line two"));
    QCOMPARE(glossesLine(g), "the dog\tbarks\t" + open + "line one line two" + close);
    QVERIFY(normalizedGlosses({ " ", "\t" }, " ").isEmpty());
}

void TestGlosses::runs_data()
{
    QTest::addColumn<QString>("gloss");
    QTest::addColumn<QString>("runs"); // small capitals in [ ]

    QTest::newRow("lexical") << "dog"
                             << "dog";
    QTest::newRow("abbreviation") << "DEF"
                                  << "[DEF]";
    QTest::newRow("after a hyphen") << "dog-PL"
                                    << "dog-[PL]";
    QTest::newRow("person and number") << "go-PST.3SG"
                                       << "go-[PST].[3SG]";
    QTest::newRow("a name is not one") << "John"
                                       << "John";
    QTest::newRow("a lone capital is not one") << "I"
                                               << "I";
    // The parts between separators are judged one by one: "M" counts here because it is joined to
    // another part, while "I" as a whole gloss does not.
    QTest::newRow("a lone capital joined is one") << "3SG.M"
                                                  << "[3SG].[M]";
    QTest::newRow("a name joined stays a name") << "Mary-ERG"
                                                << "Mary-[ERG]";
    QTest::newRow("inside a word") << "McDONALD"
                                   << "McDONALD";
    QTest::newRow("digits alone") << "3"
                                  << "3";
    QTest::newRow("non-latin capitals") << "собака-ПЛ"
                                        << "собака-[ПЛ]";
}

void TestGlosses::runs()
{
    QFETCH(QString, gloss);
    QFETCH(QString, runs);
    QString shown;
    // The runs joined in order must give back the whole gloss, so the hyphens and periods show up
    // too, outside the brackets.
    for (const GlossRun& run : glossRuns(gloss))
        shown += run.smallCaps ? "[" + run.text + "]" : run.text;
    QCOMPARE(shown, runs);
}

QTEST_APPLESS_MAIN(TestGlosses)
#include "tst_glosses.moc"
