/*
 * Checks how rule lines become entries in the Parser's tables. The head lookup is tried first on
 * its own through PSR::getHeadInx and its trace, then whole panes are rebuilt and the head table,
 * the conjunction list, the kept error lines and the status messages are compared. The rows of
 * reading serve a second time, to show that a reading which reuses kept rules gives the same trace
 * and results as a first one. Other tests follow single rule objects by pointer from one rebuild
 * to the next. A trace::Capture has to exist before the call whose trace it is to hold.
 */
#include "RebuildResult.h"

#include "grammar/PSR.h"
#include "grammar/Parser.h"
#include "grammar/Trace.h"

#include <QtTest>

namespace {

// Lists the heads in the order the table iterates, so a row that expects several keys must name
// them in that order.
QStringList headKeys(const Parser& parser)
{
    QStringList keys;
    for (const auto& entry : parser.PSRWithHead)
        keys << entry.first;
    return keys;
}

// Keeps the order and the repeats of the list: unlike heads, the same mother may occur more than
// once.
QStringList conjMothers(const Parser& parser)
{
    QStringList mothers;
    for (const auto& rule : parser.conjPSRs)
        mothers << rule->PSRType;
    return mothers;
}

} // namespace

class TestRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        trace::setSink([](const QString&) {});
    }

    void head_data()
    {
        QTest::addColumn<QString>("line");
        // Counts the daughters alone, from 0, while the index in the trace counts all pieces of
        // the line. For "NP <- (Det) (Adj) N" the head is daughter 2 and piece 4, the mother and
        // the arrow making the difference.
        QTest::addColumn<int>("headInx");
        QTest::addColumn<QString>("foundBy");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("conj");
        QTest::addColumn<QStringList>("errors");
        const QStringList none;
        // The stem is the mother less its last letter, here N, and a daughter of exactly that name
        // is the head.
        QTest::newRow("stem of P")
            << "NP <- (Det) (Adj) N" << 2 << "getHeadInx found head N at index 4"
            << QStringList { "N" } << none << none;
        // For the mother S a VP is taken as head, ahead of the NP that stands before it.
        QTest::newRow("S takes VP") << "S <- NP VP" << 1 << "getHeadInx found head VP at index 3"
                                    << QStringList { "VP" } << none << none;
        // Without a VP, S less its last letter leaves an empty stem. Each name begins with that,
        // so the first daughter becomes the head.
        QTest::newRow("S empty stem") << "S <- NP Aux" << 0 << "getHeadInx found head  at index 2"
                                      << QStringList { "NP" } << none << none;
        // No daughter is named N, and C is looked for before names that merely begin with N. The
        // rule therefore goes to the conjunction list and gets no key in the head table.
        QTest::newRow("conjunction") << "NP <- NP C NP" << 1 << "getHeadInx found C at index 3"
                                     << none << QStringList { "NP" } << none;
        // Here C is found as the stem of CP, in the first step, yet the rule still counts as a
        // conjunction rule.
        QTest::newRow("C as stem") << "CP <- C IP" << 0 << "getHeadInx found head C at index 2"
                                   << none << QStringList { "CP" } << none;
        QTest::newRow("prefix stem") << "N' <- Adj N" << 1 << "getHeadInx found head N at index 3"
                                     << QStringList { "N" } << none << none;
        // Neither V, C nor a name beginning with V is there, so the first daughter that is not
        // optional is assumed to be the head.
        QTest::newRow("any non-optional")
            << "VP <- Aux Adv" << 0 << "getHeadInx Could not find head for phrase VP assuming Aux"
            << QStringList { "Aux" } << none << none;
        // The empty stem also matches a daughter in brackets, and the key keeps those brackets.
        QTest::newRow("optional by empty stem")
            << "X <- (A) B" << 0 << "getHeadInx found head  at index 2" << QStringList { "(A)" }
            << none << none;
        // The lookup itself succeeds, as NP begins with N. It is the reading that then refuses a
        // head named like its mother, so the line is in neither table and is listed as an error.
        QTest::newRow("head equals mother")
            << "NP <- (Det) NP" << 1 << "getHeadInx found head N at index 3" << none << none
            << QStringList { "NP <- (Det) NP" };
        // Both daughters are optional, so even the last step finds nothing and the index is -1.
        QTest::newRow("nothing qualifies")
            << "AB <- (C) (D)" << -1 << "getHeadInx could not find head for phrase AB" << none
            << none << QStringList { "AB <- (C) (D)" };
        // "N*" is found by its beginning, and the star stays in the key, so the rule is not filed
        // under plain N.
        QTest::newRow("marks kept in key")
            << "NP <- Det N*" << 1 << "getHeadInx found head N at index 3" << QStringList { "N*" }
            << none << none;
    }
    void head()
    {
        QFETCH(QString, line);
        QFETCH(int, headInx);
        QFETCH(QString, foundBy);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, conj);
        QFETCH(QStringList, errors);

        trace::Capture capture;
        // The lookup takes all pieces of the line, mother and arrow included. Splitting at each
        // single space keeps empty pieces, so the rows here must not hold runs of spaces.
        QCOMPARE(PSR::getHeadInx(line.split(' ')), headInx);
        // Only the last trace line is compared, because the steps tried before it are traced as
        // well.
        QVERIFY2(capture.text().endsWith(foundBy + "\n"), qPrintable(capture.text()));

        Parser parser;
        // The same line is now read as a pane of its own, which decides the table it lands in.
        rebuildPane(parser, { line }, QString());
        QCOMPARE(headKeys(parser), keys);
        QCOMPARE(conjMothers(parser), conj);
        QCOMPARE(parser.PSRErrors, errors);
    }

    void headTraceWalksEveryStep()
    {
        trace::Capture capture;
        // Passes through the whole search: exact stem, C, a name beginning with the stem, then any
        // daughter that is not optional. "(Adv)" is skipped in that last step, which leaves Aux,
        // daughter 1.
        QCOMPARE(PSR::getHeadInx({ "VP", "<-", "(Adv)", "Aux" }), 1);
        QCOMPARE(capture.text(),
            QString(
                "getHeadInx of VP\n"
                "getHeadInx looking for V\n"
                "getHeadInx looking for C\n"
                "getHeadInx looking for constituent starting with V\n"
                "getHeadInx looking for any other non-optional constituent not the same as name\n"
                "getHeadInx Could not find head for phrase VP assuming Aux\n"));
    }

    void setPSRReversesRtl()
    {
        trace::Capture capture;
        PSR rule;
        const QStringList messages = rule.setPSR("Det N -> NP", true);
        QCOMPARE(rule.PSRType, QString("NP"));
        // The daughters are stored in reverse, so the one next to the arrow comes first: "Det N ->
        // NP" gives N at 0 and Det at 1, and the head index refers to this stored order.
        QCOMPARE(rule.constituent, QStringList({ "N", "Det" }));
        QCOMPARE(rule.headInx, 0);
        QVERIFY(capture.text().endsWith("getHeadInx found head 0 N in PSR Det N -> NP\n"));
        // The flag only chooses the layout of the text. The daughters do not appear in it,
        // although constituent holds them; the messages about a second rule with the same head
        // quote a rule in this form.
        QCOMPARE(rule.getPSRString(true), QString(" -> NP"));
        QCOMPARE(rule.getPSRString(false), QString("NP <- "));
        QVERIFY(messages.isEmpty());
    }

    void reading_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("rtl");
        QTest::addColumn<QStringList>("status");
        QTest::addColumn<QStringList>("errors");
        QTest::addColumn<QStringList>("keys");
        // Looked for anywhere in the trace, not compared with the whole of it.
        QTest::addColumn<QString>("traced");
        const QStringList none;

        // Reading ends at the first incomplete line. The rule above it stays in the table, while
        // "bad" and the AP line leave neither an error nor a key.
        QTest::newRow("not complete stops")
            << QStringList { "VP <- V", "NP <-", "bad", "AP <- A" } << false
            << QStringList { "Invalid PSR NP <- not complete." } << QStringList { "NP <-" }
            << QStringList { "V" } << "Invalid PSR NP <- not complete.\n";
        QTest::newRow("missing arrow stops")
            << QStringList { "NP = Det N", "VP <- V" } << false
            << QStringList { "Invalid PSR NP = Det N missing arrow." }
            << QStringList { "NP = Det N" } << none << "Invalid PSR NP = Det N missing arrow.\n";
        // There is an arrow, but it is the third piece, and left to right only the second place
        // counts.
        QTest::newRow("arrow at wrong place")
            << QStringList { "NP Det <- N" } << false
            << QStringList { "Invalid PSR NP Det <- N missing arrow." }
            << QStringList { "NP Det <- N" } << none << "";
        // A rule without a usable head does not end the reading, so the VP line below still gets
        // its key. One such line gives two status messages but a single error entry.
        QTest::newRow("mother as head goes on")
            << QStringList { "NP <- (Det) NP", "VP <- V" } << false
            << QStringList { "Error in PSR: daughter constituent NP is the same as the mother node "
                             "name in PSR "
                             "NP <- (Det) NP",
                   "Invalid PSR NP <- (Det) NP no head." }
            << QStringList { "NP <- (Det) NP" } << QStringList { "V" }
            << "getHeadInx found a constituent the same as the PSR name in PSR NP <- (Det) NP\n"
               "Invalid PSR NP <- (Det) NP no head.\n";
        // The same faulty line twice is reported twice; neither the messages nor the error list
        // drop repeats.
        QTest::newRow("no head goes on")
            << QStringList { "AB <- (C) (D)", "AB <- (C) (D)", "VP <- V" } << false
            << QStringList { "Error in PSR: could not find head in PSR AB <- (C) (D)",
                   "Invalid PSR AB <- (C) (D) no head.",
                   "Error in PSR: could not find head in PSR AB <- (C) (D)",
                   "Invalid PSR AB <- (C) (D) no head." }
            << QStringList { "AB <- (C) (D)", "AB <- (C) (D)" } << QStringList { "V" }
            << "getHeadInx could not find head in PSR AB <- (C) (D)\n";
        // Both rules have N as head though their mothers differ. The message quotes the earlier
        // rule, the error list keeps the later line, and reading ends there, so V is missing from
        // the keys.
        QTest::newRow("duplicate head ltr")
            << QStringList { "NP <- (Det) N", "N' <- Adj N", "VP <- V" } << false
            << QStringList { "Already encountered PSR with head N in NP <- " }
            << QStringList { "N' <- Adj N" } << QStringList { "N" }
            << "Already encountered PSR with head N in NP <- \n";
        QTest::newRow("duplicate head rtl")
            << QStringList { "Det N -> NP", "Adj N <- N'" } << true
            << QStringList { "Already encountered PSR with head N in  -> NP" }
            << QStringList { "Adj N <- N'" } << QStringList { "N" } << "";
        // The message shows the line with its spaces reduced to one, while the error list keeps it
        // exactly as typed.
        QTest::newRow("runs of spaces")
            << QStringList { "NP  <-   Det  N", "  XP   =  Y  " } << false
            << QStringList { "Invalid PSR XP = Y missing arrow." }
            << QStringList { "  XP   =  Y  " } << QStringList { "N" } << "";
        QTest::newRow("comments and blanks ltr")
            << QStringList { "# comment", "NP <- Det N # trailing", "", "   ", "\t" } << false
            << none << none << QStringList { "N" } << "";
        // Right to left, the text after the # is what is read. The first line has none and is
        // skipped; the second leaves "NP VP", two pieces, which ends the reading before the VP
        // line.
        QTest::newRow("comment before hash in rtl")
            << QStringList { "this is a comment #", "# NP VP", "VP <- V" } << true
            << QStringList { "Invalid PSR NP VP not complete." } << QStringList { "# NP VP" }
            << none << "";
        // Either arrow is accepted in either direction; what counts is its place in the line.
        QTest::newRow("arrows in either mode") << QStringList { "NP -> Det N", "VP <- V" } << false
                                               << none << none << QStringList { "N", "V" } << "";
        QTest::newRow("rtl arrow second to last")
            << QStringList { "Det N <- NP" } << true << none << none << QStringList { "N" } << "";
        // Pieces are divided by spaces only, so the tab becomes part of one daughter's name and of
        // the key.
        QTest::newRow("tab stays inside a piece") << QStringList { "NP <- Det\tN" } << false << none
                                                  << none << QStringList { "Det\tN" } << "";
        // All three rules have C as head, but they are not entered in the head table, where only
        // one rule may hold a key.
        QTest::newRow("conjunction rules never clash")
            << QStringList { "NP <- NP C NP", "CP <- C IP", "VP <- VP C VP" } << false << none
            << none << none << "";
    }
    void reading()
    {
        QFETCH(QStringList, lines);
        QFETCH(bool, rtl);
        QFETCH(QStringList, status);
        QFETCH(QStringList, errors);
        QFETCH(QStringList, keys);
        QFETCH(QString, traced);

        Parser parser;
        trace::Capture capture;
        QCOMPARE(rebuildPane(parser, lines, QString(), rtl).statusMessages(), status);
        QCOMPARE(parser.PSRErrors, errors);
        QCOMPARE(headKeys(parser), keys);
        QVERIFY2(capture.text().contains(traced), qPrintable(traced));
    }

    // A rebuild keeps what reading each line gave and replays it for an
    // unchanged line: whatever the parser read before, a reading gives the
    // trace, messages, errors and table of a first reading.
    void rereadingReplaysTheReading_data() { reading_data(); }
    void rereadingReplaysTheReading()
    {
        QFETCH(QStringList, lines);
        QFETCH(bool, rtl);
        // Joins everything a reading leaves behind into one list, so a single comparison covers
        // it. The capture is new in each call and holds the trace of that reading alone.
        const auto readOnce = [&](Parser& parser, bool direction) {
            trace::Capture capture;
            // The tree pane has a line of words and a line of categories, divided by tabs, so that
            // rules with head N or V have something to combine.
            const ParseResult result = rebuildPane(parser, lines, "a\tb\nN\tV", direction);
            return QStringList { capture.text(), result.statusMessages().join('|'),
                parser.PSRErrors.join('|'), headKeys(parser).join('|'),
                conjMothers(parser).join('|'), QString::number(parser.rulesStoppedAt),
                result.bracketedParse };
        };
        Parser fresh;
        const QStringList first = readOnce(fresh, rtl);

        Parser same;
        // The result of this first reading is dropped; it only gives the Parser lines to reuse in
        // the next one.
        readOnce(same, rtl);
        QCOMPARE(readOnce(same, rtl), first);

        // Read with the trace off first: the rules are reused, their trace
        // is not missing.
        Parser silenced;
        {
            // The silence must end with this block, or the capture in the reading below would stay
            // empty.
            trace::Silence silence;
            silenced.parse(lines, QString(), rtl);
        }
        QCOMPARE(readOnce(silenced, rtl), first);

        // The same lines read in the other direction are other rules.
        Parser turned;
        readOnce(turned, !rtl);
        QCOMPARE(readOnce(turned, rtl), first);
    }

    // An unchanged line keeps its rule from one rebuild to the next; a
    // changed one is read anew, and a rule no longer in the pane lives only
    // as long as the nodes it built.
    void unchangedLinesKeepTheirRule()
    {
        Parser parser;
        const QString pane = "the\tdog\tbarks\nDet\tN\tV";
        QCOMPARE(rebuildPane(parser, { "NP <- (Det) N", "VP <- V (NP)", "S <- NP VP" }, pane)
                     .bracketedParse,
            QString("(S(NP(Det(the))(N(dog)))(VP(V(barks))))"));
        // Rules are filed by head, so the S rule is found under VP and the VP rule under V. The
        // first two are held by shared pointers, but the VP rule only weakly, since a shared
        // pointer here would keep it alive and the check for its end would fail.
        const std::shared_ptr<PSR> np = parser.PSRWithHead.at("N");
        const std::shared_ptr<PSR> s = parser.PSRWithHead.at("VP");
        const std::weak_ptr<PSR> oldVp = parser.PSRWithHead.at("V");

        const ParseResult second
            = rebuildPane(parser, { "NP <- (Det) N", "VP <- V (NP) (AdvP)", "S <- NP VP" }, pane);
        QCOMPARE(parser.PSRWithHead.at("N"), np);
        QCOMPARE(parser.PSRWithHead.at("VP"), s);
        // The locked pointer is a temporary that is gone after this statement, so it does not
        // prolong the life of the old rule. If that rule is already gone, it is null and differs
        // from the new one anyway.
        QVERIFY(parser.PSRWithHead.at("V") != oldVp.lock());
        QCOMPARE(parser.PSRWithHead.at("V")->constituentText, QString("V (NP) (AdvP)"));
        // The nodes of the first rebuild, which held it, are gone.
        QVERIFY(oldVp.expired());
        // The added daughter is optional and the sentence has no AdvP, so the tree stays as it
        // was.
        QCOMPARE(second.bracketedParse, QString("(S(NP(Det(the))(N(dog)))(VP(V(barks))))"));
    }

    void conjunctionRulesKeepLineOrder()
    {
        Parser parser;
        // The first and last lines are identical and still give two entries, in line order.
        rebuildPane(parser, { "NP <- NP C NP", "CP <- C IP", "NP <- NP C NP" }, QString());
        QCOMPARE(conjMothers(parser), QStringList({ "NP", "CP", "NP" }));
        QVERIFY(parser.PSRWithHead.empty());
    }

    void rebuildStartsAfresh()
    {
        Parser parser;
        // The first line is incomplete, so this reading leaves one error and no rules. The next
        // one must carry nothing of that over.
        rebuildPane(parser, { "NP <-", "VP <- V" }, QString());
        QCOMPARE(parser.PSRErrors.size(), 1);
        rebuildPane(parser, { "VP <- V", "NP <- NP C NP" }, QString());
        QVERIFY(parser.PSRErrors.isEmpty());
        QCOMPARE(headKeys(parser), QStringList({ "V" }));
        QCOMPARE(parser.conjPSRs.size(), size_t(1));
    }

    void errorListHelpers()
    {
        Parser parser;
        parser.markError("a");
        parser.markError("a");
        // markError appends without looking for an equal entry, as the repeated lines in
        // reading_data also need.
        QCOMPARE(parser.PSRErrors, QStringList({ "a", "a" }));
        parser.clearErrors();
        QVERIFY(parser.PSRErrors.isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestRules)
#include "tst_rules.moc"
