/*
 * Checks the explanation given for a rule line that cannot be read. Each row goes through a full
 * rebuild, which must give the expected status message and leave exactly one RuleLineError in the
 * Parser. That error then goes to ruleLineHelp with the same lines and direction, so a row covers
 * both the reading and the wording built on it. The last test reads several panes with one Parser
 * and expects its error list to describe only the latest reading.
 */
#include "RebuildResult.h"

#include "grammar/Parser.h"
#include "grammar/RuleHelp.h"
#include "grammar/Trace.h"

#include <QtTest>

// The hover text of a red rule line, for the slips new users make. The
// error comes from a real reading of the lines, as the pane would colour it.
class TestRuleHelp : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        trace::setSink([](const QString&) {});
    }

    void slips_data()
    {
        // Each row streams its values in the order the columns are added here, and QFETCH finds
        // them by name and type, so a changed column must be changed in all three places.
        QTest::addColumn<QStringList>("rules");
        QTest::addColumn<bool>("rtl");
        QTest::addColumn<QString>("status"); // unchanged by the help
        QTest::addColumn<QString>("help");

        // Spaces around the sign give four pieces, enough for a rule, so the fault found is the
        // arrow. The next row has only two pieces and is already refused as not complete.
        QTest::newRow("unicode arrow")
            << QStringList { "VP \u2192 V NP" } << false
            << "Invalid PSR VP \u2192 V NP missing arrow."
            << "The arrow \u2192 is one character, and a rule's arrow is typed as two, a hyphen "
               "and "
               "an angle bracket: write \u201c<-\u201d or \u201c->\u201d instead, with a space on "
               "each side, as in \u201cVP -> V NP\u201d.";
        QTest::newRow("long unicode arrow, no spaces")
            << QStringList { "VP\u27f6V NP" } << false << "Invalid PSR VP\u27f6V NP not complete."
            << "The arrow \u27f6 is one character, and a rule's arrow is typed as two, a hyphen "
               "and "
               "an angle bracket: write \u201c<-\u201d or \u201c->\u201d instead, with a space on "
               "each side, as in \u201cVP -> V NP\u201d.";
        // Three pieces are enough for a rule, but the second is "<-Det" and not an arrow. Without
        // the first space as well, as in the next row, two pieces remain and the length is at
        // fault.
        QTest::newRow("arrow without spaces")
            << QStringList { "NP <-Det N" } << false << "Invalid PSR NP <-Det N missing arrow."
            << "The arrow needs a space on each side, or it is read as part of the words around "
               "it: write \u201cNP <- Det N\u201d.";
        QTest::newRow("arrow without spaces, too short")
            << QStringList { "NP<-Det N" } << false << "Invalid PSR NP<-Det N not complete."
            << "The arrow needs a space on each side, or it is read as part of the words around "
               "it: write \u201cNP <- Det N\u201d.";
        // The status quotes the rule without its daughters. The help counts lines from 1, while
        // the error itself counts from 0.
        QTest::newRow("second rule with the same head")
            << QStringList { "NP <- (Det) N", "NP <- Pron N" } << false
            << "Already encountered PSR with head N in NP <- "
            << "Only one rule may have N as its head, and line 1 (\u201cNP <- (Det) N\u201d) "
               "already has it, so this line and the lines below it are not read: write the "
               "alternatives in that one rule, a daughter that may be left out in brackets as (X) "
               "and a choice between categories as A|B, as in \u201cNP <- (Det|Pron) N "
               "(PP)*\u201d.";
        // Right to left, the arrow is looked for second to last; of these four pieces that is
        // "Det".
        QTest::newRow("left-to-right order in a right-to-left language")
            << QStringList { "NP -> Det N" } << true << "Invalid PSR NP -> Det N missing arrow."
            << "This language is read right to left, so a rule is written daughters first, then "
               "the arrow, then the mother: write \u201cDet N -> NP\u201d.";
        // What follows the # makes three pieces, so the status speaks of the arrow; the two pieces
        // of the next row are too few for a rule.
        QTest::newRow("comment after the rule in a right-to-left language")
            << QStringList { "Det N -> NP # the noun phrase" } << true
            << "Invalid PSR the noun phrase missing arrow."
            << "In a right-to-left language everything before the first # is a comment and only "
               "what follows it is read, here \u201cthe noun phrase\u201d: write the comment first "
               "and end it with #, then the rule, as in \u201cthe noun phrase # Det N -> NP\u201d.";
        QTest::newRow("comment mark first in a right-to-left language")
            << QStringList { "# NP VP" } << true << "Invalid PSR NP VP not complete."
            << "In a right-to-left language everything before the first # is a comment and only "
               "what follows it is read, here \u201cNP VP\u201d: write the comment first and end "
               "it with #, then the rule, as in \u201cNP VP #\u201d.";
        QTest::newRow("right-to-left order in a left-to-right language")
            << QStringList { "Det N -> NP" } << false << "Invalid PSR Det N -> NP missing arrow."
            << "This language is read left to right, so a rule is written mother first, then the "
               "arrow, then the daughters: write \u201cNP <- Det N\u201d.";
        QTest::newRow("too short")
            << QStringList { "NP <-" } << false << "Invalid PSR NP <- not complete."
            << "A rule needs a mother, an arrow and at least one daughter, with spaces between "
               "them, as in \u201cNP <- Det N\u201d; the lines below it are not read.";
        QTest::newRow("no head")
            << QStringList { "NP <- (Det) NP" } << false << "Invalid PSR NP <- (Det) NP no head."
            << "No daughter can be the head of this rule: the head is the daughter named like the "
               "mother less its last letter (N in NP), and a daughter named like the mother itself "
               "cannot be it; name the head so, as in \u201cNP <- Det N\u201d.";
    }
    void slips()
    {
        QFETCH(QStringList, rules);
        QFETCH(bool, rtl);
        QFETCH(QString, status);
        QFETCH(QString, help);

        Parser parser;
        const ParseResult result = rebuild(parser, rules, "N", "n", rtl);
        QCOMPARE(lastStatus(result), status);
        QCOMPARE(int(parser.ruleLineErrors.size()), 1);
        const RuleLineError& error = parser.ruleLineErrors.front();
        // The error keeps the line as typed, comment included, though the status quotes only the
        // part that was read. In each row the faulty line is the last one.
        QCOMPARE(error.raw, rules.last());
        QCOMPARE(error.line, rules.size() - 1);
        QCOMPARE(ruleLineHelp(error, rules, rtl), help);
    }

    // The errors kept for the help are those of the reading the pane shows,
    // also when the same lines are read again without being digested anew.
    void errorsFollowTheReading()
    {
        Parser parser;
        // The first two lines both have N as head, so the second is in error and reading ends
        // there.
        const QStringList rules { "NP <- N", "NP <- Det N", "VP <- V" };
        rebuild(parser, rules, "N");
        rebuild(parser, rules, "N");
        // A second reading of the same lines must replace the error, not add another.
        QCOMPARE(int(parser.ruleLineErrors.size()), 1);
        QCOMPARE(parser.ruleLineErrors.front().kind, RuleLineError::DuplicateHead);
        QCOMPARE(parser.ruleLineErrors.front().earlierLine, 0);
        rebuild(parser, { "NP <- N", "VP <- V" }, "N");
        QVERIFY(parser.ruleLineErrors.empty());
        // The index follows the new pane: the VP rule stood at 2 before and stands at 1 now.
        QCOMPARE(parser.lineOf(parser.PSRWithHead.at("V").get()), 1);
    }
};

// No application object is made for these tests. The moc output is included after the class
// because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TestRuleHelp)
#include "tst_rulehelp.moc"
