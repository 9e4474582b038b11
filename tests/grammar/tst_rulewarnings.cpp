/*
 * Checks the warnings for rule lines that are read differently from what their writer probably
 * meant. The lines test gives single lines and a direction to ruleLineWarnings and compares kind,
 * underlined piece and part of the text. The other test runs a whole pane through the Parser and
 * passes the line where it stopped to a RuleWarnings object, which is kept over several calls.
 * Places are given as a start and a length in the line as typed, so both tests cut the piece out
 * of that text.
 */
#include "grammar/ParseResult.h"
#include "grammar/Parser.h"
#include "grammar/RuleWarnings.h"
#include "grammar/Trace.h"

#include <QtTest>

namespace {

const char* kindName(RuleLineWarning::Kind kind)
{
    // There is no default case, so compilers that check switches over enums can report a kind
    // added without a name. The question mark is reached only by a value outside the enum.
    switch (kind) {
    case RuleLineWarning::UnclosedBracket:
        return "unclosed";
    case RuleLineWarning::UnopenedBracket:
        return "unopened";
    case RuleLineWarning::RequiredRepeated:
        return "required repeated";
    case RuleLineWarning::MarkInName:
        return "mark in name";
    case RuleLineWarning::FeaturesAlone:
        return "features alone";
    case RuleLineWarning::EmptyChoice:
        return "empty choice";
    case RuleLineWarning::HeadChoice:
        return "head choice";
    case RuleLineWarning::HeadMarks:
        return "head marks";
    case RuleLineWarning::ArrowRunIn:
        return "arrow run in";
    }
    return "?";
}

} // namespace

// Rule lines the reading takes otherwise than they were most likely meant:
// each gets a warning on the piece at fault, saying how it is read.
class TestRuleWarnings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        trace::setSink([](const QString&) {});
    }

    void lines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("rtl");
        QTest::addColumn<QStringList>("found"); // kind: piece underlined
        // Compared with the first warning only; later warnings of a row are checked by kind and
        // piece alone.
        QTest::addColumn<QString>("says"); // part of the first warning

        const QStringList none;
        QTest::newRow("unclosed bracket")
            << "ZP <- (Det N" << false << QStringList { "unclosed: (Det" }
            << "it is read as \u201c(Det)\u201d, a daughter that may be left out";
        QTest::newRow("unclosed, repeated")
            << "NP <- (Adj* N" << false << QStringList { "unclosed: (Adj*" }
            << "read as \u201c(Adj)*\u201d";
        // No daughter fits the stem Z, so the first one that is not optional, "Det)", becomes the
        // head. Heads are looked up by their whole label, so the piece gets the head's warning in
        // place of the one for a bracket that was not opened.
        QTest::newRow("unopened bracket, on the head")
            << "ZP <- Det) Adj" << false << QStringList { "head marks: Det)" }
            << "applies only to a constituent labelled \u201cDet)\u201d";
        // With N as head, the same piece is an ordinary daughter, and its stray bracket is simply
        // dropped in the reading.
        QTest::newRow("unopened bracket")
            << "NP <- Det) N" << false << QStringList { "unopened: Det)" }
            << "it is read as \u201cDet\u201d, a daughter that must be there";
        // The piece is also required and repeated, but only the bracket is reported: one warning
        // for one piece.
        QTest::newRow("unopened, repeated")
            << "VP <- V NP)*" << false << QStringList { "unopened: NP)*" } << "never applies";
        QTest::newRow("features alone")
            << "NP <- [Det] N" << false << QStringList { "features alone: [Det]" }
            << "so this rule never applies";
        // The same label as in the row above, but optional: the rule still works, only without
        // this daughter.
        QTest::newRow("features alone, optional")
            << "NP <- ([Det]) N" << false << QStringList { "features alone: ([Det])" }
            << "so it is always left out";
        QTest::newRow("empty choice")
            << "NP <- Det||Adj N" << false << QStringList { "empty choice: Det||Adj" }
            << "Write \u201cDet|Adj\u201d.";
        QTest::newRow("bar at the end")
            << "NP <- (Adj|) N" << false << QStringList { "empty choice: (Adj|)" }
            << "Write \u201c(Adj)\u201d.";
        // The text offers two ways of writing it because the star leaves open whether none or at
        // least one was meant.
        QTest::newRow("required and repeated")
            << "NP <- Det* N" << false << QStringList { "required repeated: Det*" }
            << "\u201cDet*\u201d is a daughter that must be there and repeats, and with such a "
               "daughter this rule never applies. Write \u201c(Det)*\u201d for any number of Det, "
               "none included, or \u201cDet (Det)*\u201d for one or more.";
        // A star counts as a mark only after the closing bracket; inside, it belongs to the name.
        QTest::newRow("star inside the brackets")
            << "NP <- (Det*) N" << false << QStringList { "mark in name: (Det*)" }
            << "a category named \u201cDet*\u201d";
        // The choice becomes the head because it begins with N. The suggested rule takes the first
        // alternative, NNP, and keeps the other daughters.
        QTest::newRow("head as a choice")
            << "NP <- (Det) NNP|NN|NNS" << false << QStringList { "head choice: NNP|NN|NNS" }
            << "write one rule for each, as in \u201cNP <- (Det) NNP\u201d";
        // The suggestion keeps the direction of the line: daughters first, the mother last.
        QTest::newRow("head as a choice, right to left")
            << "NNS|NN (Det) -> NP" << true << QStringList { "head choice: NNS|NN" }
            << "as in \u201cNNS (Det) -> NP\u201d";
        QTest::newRow("head in brackets")
            << "X <- (A) B" << false << QStringList { "head marks: (A)" } << "as \u201cA\u201d";
        QTest::newRow("head repeated")
            << "NP <- Det N*" << false << QStringList { "head marks: N*" } << "as \u201cN\u201d";
        // Unlike the other faulty lines below, one with a run-in arrow is warned even though the
        // reading refuses it. The suggestion only puts the missing space back.
        QTest::newRow("arrow run into a word")
            << "XP <-Det N" << false << QStringList { "arrow run in: <-Det" }
            << "without them this line has no arrow, so it is in error and the lines below it "
               "are not read. Write \u201cXP <- Det N\u201d.";
        QTest::newRow("arrow run in, too short")
            << "NP<-Det N" << false << QStringList { "arrow run in: NP<-Det" }
            << "Write \u201cNP <- Det N\u201d.";
        QTest::newRow("arrow run in, right to left")
            << "Det N-> NP" << true << QStringList { "arrow run in: N->" }
            << "Write \u201cDet N -> NP\u201d.";
        // The real arrow stands in its place, so the line is read, and "N->X" is just an oddly
        // named daughter.
        QTest::newRow("arrow in a daughter")
            << "NP <- Det N->X" << false << QStringList { "arrow run in: N->X" }
            << "is read as a category";
        // Warnings come in the order of the pieces in the line, whatever their kind.
        QTest::newRow("two at once, in line order")
            << "NP <- (Det Adj||Adv N" << false
            << QStringList { "unclosed: (Det", "empty choice: Adj||Adv" } << "(Det)";
        // The open bracket stands in the comment, which is cut off before the pieces are looked
        // at.
        QTest::newRow("comment cut first") << "NP <- (Det) N # (a comment" << false << none << "";
        // The comment comes first here and is not read, yet the place of "(Det" is still counted
        // from the start of the whole line.
        QTest::newRow("right-to-left comment")
            << "a comment # N (Det -> NP" << true << QStringList { "unclosed: (Det" } << "(Det)";
        QTest::newRow("runs of spaces")
            << "  NP  <-   (Det    N " << false << QStringList { "unclosed: (Det" } << "(Det)";

        // The notation's own forms say nothing.
        QTest::newRow("example noun phrase")
            << "NP <- (Det) (AdjP)* N (PP)*" << false << none << "";
        QTest::newRow("choices") << "VP <- V (NP) (PP|AdvP)*" << false << none << "";
        QTest::newRow("features") << "S <- (Aux[+q]) NP VP N[pl] (Det[@def])" << false << none
                                  << "";
        QTest::newRow("conjunction") << "NP <- NP C NP" << false << none << "";
        QTest::newRow("right to left") << "(PP) (Adj)* N -> NP" << true << none << "";
        // This line and the incomplete and arrowless ones below are errors of the reading, which
        // reports them itself, so no warning is added.
        QTest::newRow("no head") << "NP <- (Det) NP" << false << none << "";
        QTest::newRow("blank") << "   " << false << none << "";
        QTest::newRow("not complete") << "NP <-" << false << none << "";
        QTest::newRow("arrow missing") << "NP = Det N" << false << none << "";
    }
    void lines()
    {
        QFETCH(QString, line);
        QFETCH(bool, rtl);
        QFETCH(QStringList, found);
        QFETCH(QString, says);
        QStringList got;
        const std::vector<RuleLineWarning> warnings = ruleLineWarnings(line, rtl);
        // Cutting the piece from the typed line checks start and length together; places counted
        // in a trimmed or shortened copy would give the wrong text.
        for (const RuleLineWarning& w : warnings)
            got << QString::fromLatin1(kindName(w.kind)) + ": " + line.mid(w.from, w.length);
        QCOMPARE(got, found);
        // Rows that expect no warning have no first element to look at. A warning missing by
        // mistake has already failed the comparison above, so this test does not hide it.
        if (!warnings.empty())
            QVERIFY2(warnings.front().text.contains(says), qPrintable(warnings.front().text));
    }

    // Only the lines the reading read are warned, each under its own index;
    // a line changed is looked at again, the others give what they gave.
    void linesOfAReading()
    {
        const QStringList lines { "NP <- (Det) N", "", "AP <- Adv) A", "VP <- V NP*",
            "ZP <- (Det N", "PP <- (P NP" };
        Parser parser;
        QCOMPARE(
            parser.parse(lines, QString(), false).rulesStoppedAt, 4); // a second rule with head N

        // One object serves all calls below, so what it keeps from one pane must not show up in
        // the next.
        RuleWarnings warnings;
        auto found = [&](const QStringList& read, int stoppedAt) {
            QStringList out;
            for (const RuleLineWarning& w : warnings.find(read, false, stoppedAt))
                out << QString::number(w.line) + " " + read.at(w.line).mid(w.from, w.length);
            return out;
        };
        // The line where reading stopped is included: 4 is warned, and 5, with its own open
        // bracket, is not.
        QCOMPARE(found(lines, parser.rulesStoppedAt), QStringList({ "2 Adv)", "3 NP*", "4 (Det" }));
        QStringList mended = lines;
        // The brackets make the repeated daughter optional, so this line's warning goes while
        // those of the unchanged lines stay.
        mended[3] = "VP <- V (NP)*";
        QCOMPARE(found(mended, parser.rulesStoppedAt), QStringList({ "2 Adv)", "4 (Det" }));
        QCOMPARE(found(mended, -1), QStringList({ "2 Adv)", "4 (Det", "5 (P" }));
        QCOMPARE(found({ "NP <- (Det) N" }, -1), QStringList());
        // After a pane without warnings the kept list is empty as well, not left over from the
        // call before.
        QVERIFY(warnings.all().empty());
    }
};

// Unlike the other tests in this directory, this one runs with an application object.
QTEST_MAIN(TestRuleWarnings)
#include "tst_rulewarnings.moc"
