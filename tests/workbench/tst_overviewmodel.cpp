// The overview's model: rechecks on the worker after each edit, the rows a
// rule edit changed, results of older edits dropped, expected parses kept in
// step with the clauses.

#include "grammar/ParseResult.h"
#include "grammar/Parser.h"
#include "grammar/Trace.h"
#include "storage/FakeFileStore.h"
#include "workbench/OverviewModel.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>

namespace {

const QStringList englishRules {
    "S <- (Aux[+q]) NP VP",
    "NP <- (Det) (AdjP)* N (PP)*",
    "NP <- NP C NP",
    "AdjP <- (AdvP) Adj",
    "AdvP <- Adv",
    "VP <- V (NP) (PP|AdvP)*",
    "PP <- P NP",
};

// Rows are addressed by index: 1 has a PP with two places to attach, 2 a coordination, 3 an
// auxiliary, 4 and 5 adverbs. Row 6 cannot form a sentence and row 7 has no words. The expected
// counts, 6 complete, 1 in pieces and 1 without words, rest on this list.
const QStringList englishClauses {
    "(Det(the)) (N(dog)) (V(barks))",
    "(Det(the)) (Adj(big)) (Adj(old)) (N(dog)) (V(chased)) (Det(a)) (N(cat)) (P(into)) "
    "(Det(the)) (N(garden))",
    "(Det(the)) (N(dog)) (C(and)) (Det(the)) (N(cat)) (V(sleep))",
    "(Aux(does)) (Det(the)) (N(dog)) (V(bark))",
    "(N(Mary)) (V(sings)) (Adv(very)) (Adv(loudly))",
    "(Det(the)) (Adv(very)) (Adj(small)) (N(bird)) (V(sings))",
    "(Det(the)) (Det(a))",
    "",
};

QStringList without(QStringList rules, const QString& line)
{
    // A text that matches no line leaves the rules as they were, so the line must be given
    // exactly. Rules after the removed one move up by one line.
    rules.removeAll(line);
    return rules;
}

QStringList replaced(QStringList rules, const QString& line, const QString& by)
{
    // The line has to be present, since indexOf gives -1 otherwise and replace needs a valid
    // index. The list keeps its length, so the other rules keep their line numbers.
    rules.replace(rules.indexOf(line), by);
    return rules;
}

// The parse of a clause worked out here, apart from the model's worker.
QString parseOf(const QStringList& rules, const QString& clause)
{
    // A new Parser for each call keeps the result independent of clauses parsed earlier.
    Parser parser;
    trace::Silence silence;
    return parser.parse(rules, clausePaneTextFor(clause, false), false).bracketedParse;
}

QString cell(const OverviewModel& model, int row, int column)
{
    // Reads the display role, as a view would. A cell without a value gives an empty string.
    return model.data(model.index(row, column)).toString();
}

QList<int> rowsWhere(const OverviewModel& model, int column, const QString& prefix)
{
    QList<int> rows;
    // Every string starts with the empty string, so an empty prefix is made to match no row
    // instead of all. The prefix "newly" finds both kinds of change mark.
    for (int r = 0; r < model.rowCount(); ++r)
        if (!prefix.isEmpty() && cell(model, r, column).startsWith(prefix))
            rows << r;
    return rows;
}

} // namespace

// The tests share a pattern: load and activate the model, change rules or clauses, wait with
// QTRY_VERIFY until it is idle, then read cells as a view would. Waiting runs the event loop,
// through which the worker's results reach the model. Expected parses are worked out separately
// with parseOf, so the model is not measured against itself.
class TestOverviewModel : public QObject {
    Q_OBJECT

private:
    // Loaded, active and rechecked.
    void start(OverviewModel& model)
    {
        // Loading alone parses nothing; the rows stay pending until setActive(true) lets the
        // worker start.
        model.loadLanguage("English", englishRules, false, englishClauses);
        model.setActive(true);
        QTRY_VERIFY(model.isIdle());
    }

private Q_SLOTS:
    void rowsAndCounts()
    {
        FakeFileStore store;
        OverviewModel model(store);
        start(model);
        QCOMPARE(model.rowCount(), englishClauses.size());
        QCOMPARE(cell(model, 0, OverviewModel::NumberColumn), QString("1"));
        QCOMPARE(cell(model, 0, OverviewModel::WordsColumn), QString("the dog barks"));
        QCOMPARE(cell(model, 0, OverviewModel::StatusColumn), QString("complete"));
        QCOMPARE(cell(model, 0, OverviewModel::ParseColumn),
            QString("(S(NP(Det(the))(N(dog)))(VP(V(barks))))"));
        // Two determiners without a noun fit no rule together, so each stays a piece of its own.
        QCOMPARE(cell(model, 6, OverviewModel::StatusColumn), QString("in 2 pieces"));
        QCOMPARE(cell(model, 7, OverviewModel::StatusColumn), QString("no words"));
        QCOMPARE(model.countsText(), QString("6 complete, 1 in pieces, 1 without words"));
        // This includes the row in pieces and the empty one, whose parse cells must equal the
        // parser's output too.
        for (int r = 0; r < model.rowCount(); ++r)
            QCOMPARE(cell(model, r, OverviewModel::ParseColumn),
                parseOf(englishRules, englishClauses[r]));
    }

    // The trees the rules allow, counted on the worker with each row: the
    // ambiguous clause stands out, and a rule edit counts again.
    void treesCountedWithEachRow()
    {
        FakeFileStore store;
        OverviewModel model(store);
        start(model);
        QStringList counts;
        for (int r = 0; r < model.rowCount(); ++r)
            counts << cell(model, r, OverviewModel::TreesColumn);
        // "a cat into the garden": the PP on the NP or on the VP. The last
        // two come to no tree under S.
        QCOMPARE(counts, QStringList({ "1", "2", "1", "1", "1", "1", "0", "0" }));
        const QModelIndex two = model.index(1, OverviewModel::TreesColumn);
        // Bold type sets off a row with more than one tree; row 0 with its single tree stays
        // plain.
        QVERIFY(model.data(two, Qt::FontRole).value<QFont>().bold());
        QVERIFY(!model.data(model.index(0, OverviewModel::TreesColumn), Qt::FontRole)
                     .value<QFont>()
                     .bold());
        QCOMPARE(model.data(two, Qt::ToolTipRole).toString(),
            QString("2 trees the rules allow. The rules' parse is tree 1."));

        // The PP only on the verb: one tree.
        model.setRules(
            replaced(englishRules, "NP <- (Det) (AdjP)* N (PP)*", "NP <- (Det) (AdjP)* N"), false);
        // Without (PP)* in the NP rule only the VP can take "into the garden", so the count falls
        // from 2 to 1.
        QTRY_VERIFY(model.isIdle());
        QCOMPARE(cell(model, 1, OverviewModel::TreesColumn), QString("1"));
    }

    // A clause-final preposition projects its phrase alone: the row is
    // complete, and its status says what the phrase lacks.
    void statusTellsALackingDaughter()
    {
        FakeFileStore store;
        OverviewModel model(store);
        model.loadLanguage(
            "English", englishRules, false, { englishClauses[0], "(N(he)) (V(walked)) (P(into))" });
        model.setActive(true);
        QTRY_VERIFY(model.isIdle());
        QCOMPARE(cell(model, 0, OverviewModel::StatusColumn), QString("complete"));
        QCOMPARE(cell(model, 1, OverviewModel::StatusColumn),
            QString("complete, but PP over \"into\" lacks the NP its rule, line 7, requires"));
        QCOMPARE(cell(model, 1, OverviewModel::ParseColumn),
            parseOf(englishRules, "(N(he)) (V(walked)) (P(into))"));
        // A phrase that lacks a daughter still leaves its clause among the complete ones; only the
        // status text tells the difference.
        QCOMPARE(model.countsText(), QString("2 complete"));
    }

    // The number is how many of the eight rows get another bracketed parse under the edited rules.
    // The test works out which rows these are and uses the number as a check on that.
    void ruleEditFlagsExactlyTheChangedParses_data()
    {
        QTest::addColumn<QStringList>("edited");
        QTest::addColumn<int>("changed");
        QTest::newRow("prepositional phrases gone") << without(englishRules, "PP <- P NP") << 1;
        // Rows 4 and 5 are the ones with adverbs.
        QTest::newRow("adverb phrases gone") << without(englishRules, "AdvP <- Adv") << 2;
        // Only row 4 changes, as its adverbs lose their place. Row 1 keeps its parse because there
        // the PP hangs on the NP, whose rule is untouched.
        QTest::newRow("verb phrases take no adjuncts")
            << replaced(englishRules, "VP <- V (NP) (PP|AdvP)*", "VP <- V (NP)") << 1;
        QTest::newRow("no coordination") << without(englishRules, "NP <- NP C NP") << 1;
        // Six is also the number of rows that were complete before. The line is put first, so
        // every good rule follows the faulty one.
        QTest::newRow("a line in error at the top") << QStringList { "X <-" } + englishRules << 6;
        // The comment moves each rule down a line, which must not count as a change of any parse.
        QTest::newRow("a comment only") << QStringList { "# nouns first" } + englishRules << 0;
    }

    void ruleEditFlagsExactlyTheChangedParses()
    {
        QFETCH(QStringList, edited);
        QFETCH(int, changed);
        FakeFileStore store;
        OverviewModel model(store);
        start(model);
        // Marking takes each row's present parse as its expected one, so no row differs before the
        // edit. Rows in pieces or without words can be marked as well.
        for (int r = 0; r < model.rowCount(); ++r)
            QVERIFY(model.markExpected(r));
        QCOMPARE(rowsWhere(model, OverviewModel::ExpectedColumn, "differs"), QList<int>());

        // The changed rows are found with parseOf, apart from the model.
        QList<int> parseChanged;
        for (int r = 0; r < englishClauses.size(); ++r)
            if (parseOf(edited, englishClauses[r]) != parseOf(englishRules, englishClauses[r]))
                parseChanged << r;
        // Without this check an edit that changed nothing would pass unnoticed, with empty lists
        // compared to empty lists.
        QCOMPARE(parseChanged.size(), changed);

        model.setRules(edited, false);
        QTRY_VERIFY(model.isIdle());
        QCOMPARE(rowsWhere(model, OverviewModel::ExpectedColumn, "differs"), parseChanged);
        // For a row with an expected parse, broken means that it matched before the edit and
        // differs now, so both columns name the same rows.
        QCOMPARE(rowsWhere(model, OverviewModel::ChangeColumn, "newly broken"), parseChanged);
        QCOMPARE(rowsWhere(model, OverviewModel::ChangeColumn, "newly fixed"), QList<int>());
        QCOMPARE(model.counts().differing, changed);

        // Ending the edit makes the broken rows the new base of comparison. Otherwise the return
        // to englishRules would be measured against the original rows and give no "newly fixed".
        model.endRuleEdit();
        model.setRules(englishRules, false);
        QTRY_VERIFY(model.isIdle());
        QCOMPARE(rowsWhere(model, OverviewModel::ExpectedColumn, "differs"), QList<int>());
        QCOMPARE(rowsWhere(model, OverviewModel::ChangeColumn, "newly fixed"), parseChanged);
        QCOMPARE(rowsWhere(model, OverviewModel::ChangeColumn, "newly broken"), QList<int>());
    }

    void differenceNamesTheFirstConstituent()
    {
        FakeFileStore store;
        OverviewModel model(store);
        start(model);
        QVERIFY(model.markExpected(1));
        model.setRules(without(englishRules, "PP <- P NP"), false);
        QTRY_VERIFY(model.isIdle());
        // S over the whole clause is the first expected constituent the parse lacks. Word places
        // count from 1, and the clause has ten words.
        QCOMPARE(cell(model, 1, OverviewModel::ExpectedColumn),
            QString("differs: S over \"the big old dog chased a cat into the garden\" "
                    "(words 1-10) is expected but not in the parse"));
        QCOMPARE(cell(model, 1, OverviewModel::StatusColumn), QString("in 3 pieces"));
        // Row 1 moved from complete to in pieces, hence 5 and 2. The part about expected parses is
        // there because one is set; rowsAndCounts shows the text without it.
        QCOMPARE(model.countsText(),
            QString("5 complete, 2 in pieces, 1 without words; expected parses: 0 match, "
                    "1 differ"));
    }

    // Without expected parses a clause is good when it is complete.
    void newlyBrokenAndFixedWithoutExpectations()
    {
        FakeFileStore store;
        OverviewModel model(store);
        start(model);
        const QStringList noAdverbs = without(englishRules, "AdvP <- Adv");
        model.setRules(noAdverbs, false);
        QTRY_VERIFY(model.isIdle());
        // Rows 4 and 5 were complete and now fall into pieces for want of an AdvP.
        QCOMPARE(
            rowsWhere(model, OverviewModel::ChangeColumn, "newly broken"), QList<int>({ 4, 5 }));
        QCOMPARE(rowsWhere(model, OverviewModel::ChangeColumn, "newly fixed"), QList<int>());
        // The clause that was in pieces before stays unmarked.
        QCOMPARE(cell(model, 6, OverviewModel::ChangeColumn), QString());

        // Further changes of the rules are the same rule edit: the marks
        // compare with the rows before its first change.
        model.setRules(noAdverbs + QStringList { "" }, false);
        QTRY_VERIFY(model.isIdle());
        // The added blank line changes no parse. If each call of setRules started a new
        // comparison, both rows would equal their broken state and lose their marks here.
        QCOMPARE(
            rowsWhere(model, OverviewModel::ChangeColumn, "newly broken"), QList<int>({ 4, 5 }));
        model.setRules(englishRules, false);
        QTRY_VERIFY(model.isIdle());
        // Back at the original rules within one edit, nothing differs from the starting rows, so
        // neither kind of mark may remain.
        QCOMPARE(rowsWhere(model, OverviewModel::ChangeColumn, "newly"), QList<int>());

        // Once the edit is over (another clause paged to, say) the marks stay
        // until the next one.
        model.setRules(noAdverbs, false);
        QTRY_VERIFY(model.isIdle());
        model.endRuleEdit();
        QCOMPARE(
            rowsWhere(model, OverviewModel::ChangeColumn, "newly broken"), QList<int>({ 4, 5 }));
        model.setRules(englishRules, false);
        QTRY_VERIFY(model.isIdle());
        // The base is now the state after endRuleEdit, where both rows were broken, so the same
        // return to englishRules gives marks this time.
        QCOMPARE(
            rowsWhere(model, OverviewModel::ChangeColumn, "newly fixed"), QList<int>({ 4, 5 }));

        // Editing a clause takes its mark away.
        model.setClause(4, "(N(Mary)) (V(sings))");
        // The mark goes at once, before the worker has looked at the new clause, and the check
        // after the wait makes sure that the recheck does not bring it back.
        QCOMPARE(cell(model, 4, OverviewModel::ChangeColumn), QString());
        QTRY_VERIFY(model.isIdle());
        QCOMPARE(cell(model, 4, OverviewModel::ChangeColumn), QString());
        QCOMPARE(cell(model, 5, OverviewModel::ChangeColumn), QString("newly fixed"));
    }

    // The worker is held between its last look for cancellation and the
    // delivery of a result; a newer edit comes in; the held result arrives
    // after it and must not be shown.
    void staleResultIsNeverShown()
    {
        FakeFileStore store;
        OverviewModel model(store);
        start(model);
        const QStringList older = without(englishRules, "PP <- P NP");
        const QStringList newer = without(englishRules, "NP <- NP C NP");
        const QString olderParse = parseOf(older, englishClauses[1]);
        // Both edits must give row 1 different parses, or an outdated result could not be told
        // from a current one.
        QVERIFY(olderParse != parseOf(newer, englishClauses[1]));

        // The worker signals reached when it has a result ready, and waits on release until the
        // test lets it go.
        QSemaphore reached;
        QSemaphore release;
        std::atomic<bool> hold { true };
        // The hook runs on the worker's thread, which is why hold is atomic.
        model.worker().beforeDelivery = [&](quint64) {
            // exchange returns the old value, so only the first delivery is held; later ones pass
            // straight through.
            if (hold.exchange(false)) {
                reached.release();
                release.acquire();
            }
        };
        QStringList shown;
        // Each change is recorded while row 1 counts as up to date, so even an older parse shown
        // for a moment would be caught, not just one left at the end.
        connect(&model, &QAbstractItemModel::dataChanged, this, [&] {
            if (model.rowAt(1).upToDate)
                shown << model.rowAt(1).check.parse;
        });

        model.setRules(older, false);
        const quint64 olderGeneration = model.currentGeneration();
        // This blocks without running the event loop and gives up after 30 seconds. Past it, the
        // older result exists but has not been delivered.
        QVERIFY(reached.tryAcquire(1, 30000)); // the older result is ready
        model.setRules(newer, false);
        // The generation number grows with an edit, which is what lets a result be recognised as
        // older than the present rules.
        QVERIFY(model.currentGeneration() > olderGeneration);
        // The release must come after the newer setRules, so that the held result arrives late.
        release.release();
        QTRY_VERIFY(model.isIdle());
        // One dropped batch shows that the held result did arrive and was turned away, rather than
        // never being sent.
        QTRY_COMPARE(model.droppedBatches(), 1);

        QVERIFY(!shown.contains(olderParse));
        for (int r = 0; r < model.rowCount(); ++r)
            QCOMPARE(model.rowAt(r).check.parse, parseOf(newer, englishClauses[r]));
        // The hook refers to the semaphores and the flag, which were declared after the model and
        // so are destroyed before it. It has to be cleared while they still exist.
        model.worker().beforeDelivery = nullptr;
    }

    void clauseEditRechecksOnlyThatRow()
    {
        FakeFileStore store;
        OverviewModel model(store);
        start(model);
        model.setClause(2, "(N(cats)) (V(sleep))");
        // Looked at before the event loop runs again: row 2 alone is outdated, and the others keep
        // their results.
        for (int r = 0; r < model.rowCount(); ++r)
            QCOMPARE(model.rowAt(r).upToDate, r != 2);
        QCOMPARE(cell(model, 2, OverviewModel::StatusColumn), QString("checking\u2026"));
        // The parse of the old clause is not left standing beside the new words.
        QCOMPARE(cell(model, 2, OverviewModel::ParseColumn), QString());
        QTRY_VERIFY(model.isIdle());
        QCOMPARE(
            cell(model, 2, OverviewModel::ParseColumn), QString("(S(NP(N(cats)))(VP(V(sleep))))"));
    }

    void expectedLinesFollowAddedAndRemovedClauses()
    {
        FakeFileStore store;
        OverviewModel model(store);
        start(model);
        QVERIFY(model.markExpected(0));
        QVERIFY(model.markExpected(2));
        const QByteArray p0 = parseOf(englishRules, englishClauses[0]).toUtf8();
        const QByteArray p2 = parseOf(englishRules, englishClauses[2]).toUtf8();
        // Eight rows make eight lines: p0, a blank, p2 and five more blanks. The six line ends
        // after p2 are its own and those of rows 3 to 7.
        QCOMPARE(store.files.value("EnglishExpected.txt"), p0 + "\n\n" + p2 + "\n\n\n\n\n\n");

        model.insertClause(1, "(N(new))");
        QCOMPARE(model.rowCount(), englishClauses.size() + 1);
        // The new row brings a blank line of its own, which moves p2 from row 2 to row 3. The file
        // follows at once, without waiting for the worker.
        QCOMPARE(store.files.value("EnglishExpected.txt"), p0 + "\n\n\n" + p2 + "\n\n\n\n\n\n");
        QCOMPARE(model.expectedAt(3), QString(p2));

        model.removeClause(0);
        // Removing row 0 takes p0 out with it; the two blanks left belong to the inserted clause
        // and to the old row 1.
        QCOMPARE(store.files.value("EnglishExpected.txt"), "\n\n" + p2 + "\n\n\n\n\n\n");
        QTRY_VERIFY(model.isIdle());
        QCOMPARE(cell(model, 2, OverviewModel::ExpectedColumn), QString("matches"));

        // A change of length the window did not tell is placed between the
        // rows that stayed the same at both ends.
        QStringList clauses;
        for (int r = 0; r < model.rowCount(); ++r)
            clauses << model.rowAt(r).clause;
        clauses.insert(2, "(N(told))");
        model.followClauses(clauses);
        // Two rows are the same before the insertion and all the others after it, so the new
        // clause gets place 2 and p2 moves on to row 3.
        QCOMPARE(model.rowAt(2).clause, QString("(N(told))"));
        QCOMPARE(model.expectedAt(3), QString(p2));
        clauses.removeAt(2);
        model.followClauses(clauses);
        // Taking the clause out again must restore the earlier bytes exactly.
        QCOMPARE(store.files.value("EnglishExpected.txt"), "\n\n" + p2 + "\n\n\n\n\n\n");
    }

    void noFileIsCreatedWithoutExpectations()
    {
        FakeFileStore store;
        OverviewModel model(store);
        start(model);
        // Insertion, removal and replacement of the whole list each shift the expected lines, but
        // all of those are empty, so there is nothing to save.
        model.insertClause(0, "(N(new))");
        model.removeClause(3);
        model.followClauses({ "(N(one))" });
        QTRY_VERIFY(model.isIdle());
        QVERIFY(!store.files.contains("EnglishExpected.txt"));
    }

    void expectedFileReadOnLoad()
    {
        FakeFileStore store;
        // Two lines for eight clauses: the rows past the end of the file simply have no expected
        // parse.
        store.files["EnglishExpected.txt"] = "(S(NP(Det(the))(N(dog)))(VP(V(barks))))\n(N(x))\n";
        OverviewModel model(store);
        start(model);
        QCOMPARE(cell(model, 0, OverviewModel::ExpectedColumn), QString("matches"));
        // The second line covers another word than the clause, so the difference is told by word
        // and not by constituent.
        QVERIFY(cell(model, 1, OverviewModel::ExpectedColumn).startsWith("differs: word 1 is"));
        QCOMPARE(cell(model, 2, OverviewModel::ExpectedColumn), QString());
        QCOMPARE(model.counts().matching, 1);
        QCOMPARE(model.counts().differing, 1);
    }

    void unreadableExpectedFileLosesNothing()
    {
        FakeFileStore store;
        // The byte 0xfe cannot occur in UTF-8, so the first line is usable and the second is not.
        const QByteArray original("(S(NP(Det(the))(N(dog)))(VP(V(barks))))\n(N(\xfe))\n");
        store.files["EnglishExpected.txt"] = original;
        OverviewModel model(store);
        // The spy has to exist before the model loads, because the report is made during loading.
        QSignalSpy reported(&model, &OverviewModel::reported);
        start(model);
        QCOMPARE(reported.size(), 1);
        QCOMPARE(cell(model, 0, OverviewModel::ExpectedColumn), QString("matches"));
        // Marking saves the file, and this first save is what moves the unreadable original aside.
        QVERIFY(model.markExpected(2));
        QCOMPARE(store.files.value("EnglishExpected.txt.unreadable"), original);
        // Row 0 keeps the line that could be read, row 1 is blank because its line could not, and
        // row 2 has the newly marked parse.
        QVERIFY(store.files.value("EnglishExpected.txt")
                    .startsWith("(S(NP(Det(the))(N(dog)))(VP(V(barks))))\n\n(S(NP(NP(Det(the))"));
    }

    void markAllComplete()
    {
        FakeFileStore store;
        OverviewModel model(store);
        start(model);
        // The result is the number of rows marked, here the six complete ones. With false,
        // expected parses already set are left alone.
        QCOMPARE(model.markAllComplete(false), 6);
        for (int r = 0; r < model.rowCount(); ++r) {
            const bool complete = model.rowAt(r).check.status == ClauseStatus::Complete;
            QCOMPARE(model.expectedAt(r).isEmpty(), !complete);
        }
        // Clauses that now give another complete parse keep their expected
        // one unless asked.
        model.setRules(
            replaced(englishRules, "NP <- (Det) (AdjP)* N (PP)*", "NP <- (Det) (AdjP)* N"), false);
        // There is no wait after setRules, so this call must itself see that the rows are checked
        // under the new rules. Under the old ones every marked row matched and the count would be
        // 0.
        const int differing = model.completeDiffering();
        QVERIFY(differing > 0);
        // Each complete row already has an expected parse, so without leave to replace there is
        // nothing to mark.
        QCOMPARE(model.markAllComplete(false), 0);
        QCOMPARE(model.counts().differing, differing);
        // With true, just the differing ones are replaced, so the result equals the earlier count
        // and no difference is left.
        QCOMPARE(model.markAllComplete(true), differing);
        QCOMPARE(model.counts().differing, 0);
    }

    // While the overview is closed nothing is parsed; edits made then mark
    // nothing once it opens.
    void inactiveWhileClosed()
    {
        FakeFileStore store;
        OverviewModel model(store);
        std::atomic<int> deliveries { 0 };
        // The count is atomic because the hook runs on the worker's thread.
        model.worker().beforeDelivery = [&](quint64) { ++deliveries; };
        model.loadLanguage("English", englishRules, false, englishClauses);
        model.setRules(without(englishRules, "AdvP <- Adv"), false);
        // All eight rows are still waiting, although both a load and a rule edit have happened.
        QCOMPARE(model.counts().pending, englishClauses.size());
        QVERIFY(model.countsText().endsWith("checking 8"));
        model.setActive(true);
        QTRY_VERIFY(model.isIdle());
        // No row had been checked before the edit, so there is no earlier state to call broken or
        // fixed.
        QCOMPARE(rowsWhere(model, OverviewModel::ChangeColumn, "newly"), QList<int>());
        QVERIFY(deliveries > 0);

        // Rows 4 and 5 do go from pieces to complete across this closed spell, but an edit made
        // while closed leaves no mark.
        model.setActive(false);
        model.setRules(englishRules, false);
        model.setActive(true);
        QTRY_VERIFY(model.isIdle());
        QCOMPARE(rowsWhere(model, OverviewModel::ChangeColumn, "newly"), QList<int>());
        // The counter is destroyed before the model, so the hook that refers to it is cleared
        // first.
        model.worker().beforeDelivery = nullptr;
    }
};

QTEST_MAIN(TestOverviewModel)
#include "tst_overviewmodel.moc"
