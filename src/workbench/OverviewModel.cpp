/*
 * Presents a language's clauses as table rows and keeps each row's check result, tree tally and
 * expected parse comparison in step with edits. An edit marks the touched rows as not up to date
 * and calls recheck(), which hands the stale rows to the worker under a new generation number.
 * Batches come back queued to the model's own thread, where apply() drops those of another
 * generation and store() writes the rest into the rows. Actions that need results at once use
 * checkNow() or finishNow() on the calling thread. data() starts no checks: it shows what is
 * stored, and pending where that is stale.
 */
#include "workbench/OverviewModel.h"

#include "grammar/ParseStop.h"
#include "grammar/Parser.h"
#include "grammar/Trace.h"
#include "marks/MarkPlacement.h"
#include "tree/ClauseTree.h"
#include "tree/TreeBuilder.h"
#include "tree/TreeTeardown.h"
#include "workbench/ParseDifference.h"

#include <QBrush>
#include <QColor>
#include <QFont>

namespace {

const QColor differingBackground(255, 220, 220);
const QColor brokenText(192, 0, 0);
const QColor fixedText(0, 128, 0);
const QColor pendingText(128, 128, 128);

// Which limit stopped the row's parse; the value is not kept with a check.
ParseStop stopOf(const ClauseCheck& check)
{
    ParseStop stop;
    if (check.status == ClauseStatus::StepLimit)
        stop.limit = Parser::Limit::Steps;
    else if (check.status == ClauseStatus::LevelLimit)
        stop.limit = Parser::Limit::Levels;
    return stop;
}

} // namespace

OverviewModel::OverviewModel(FileStore& store, QObject* parent)
    : OverviewModel(std::make_unique<LanguageExpected>(store), parent)
{
    own->report = [this](const QString& message) { Q_EMIT reported(message); };
}

// The report callback of shared is left as its owner set it, so this model does not emit
// reported() for it.
OverviewModel::OverviewModel(LanguageExpected& shared, QObject* parent)
    : OverviewModel(std::unique_ptr<LanguageExpected>(), parent, &shared)
{
}

// Both public constructors end here; either owned or shared must be non-null. The initialisers
// read own, not the moved-from owned, and rely on own being declared before expected in the class:
// members are initialised in declaration order, so swapping the two would bind expected through an
// unset pointer.
OverviewModel::OverviewModel(
    std::unique_ptr<LanguageExpected> owned, QObject* parent, LanguageExpected* shared)
    : QAbstractTableModel(parent)
    , own(std::move(owned))
    , expected(own ? *own : *shared)
    , recheckWorker([this](quint64 g, const QVector<RecheckResult>& batch, bool last) {
        // On the worker thread: the rows are the model's, so they are
        // changed on its own thread, in order.
        QMetaObject::invokeMethod(
            this, [this, g, batch, last] { apply(g, batch, last); }, Qt::QueuedConnection);
    })
{
    boldFont.setBold(true);
}

OverviewModel::~OverviewModel()
{
    recheckWorker.cancel();
}

// The new rows have no result and no baseline. recheck() at the end raises the generation, so a
// batch still queued for the previous language is dropped. While the model is inactive the rows
// stay pending until setActive(true) or an action that checks them itself.
void OverviewModel::loadLanguage(
    const QString& name, const QStringList& lines, bool direction, const QStringList& clauses)
{
    recheckWorker.cancel();
    beginResetModel();
    ruleEditOpen = false;
    lang = name;
    loaded = true;
    ruleLines = lines;
    rtl = direction;
    if (own)
        own->load(lang, clauses);
    rows.clear();
    rows.reserve(clauses.size());
    for (const QString& clause : clauses) {
        Row row;
        row.clause = clause;
        rows.append(row);
    }
    // The expected parses must be loaded by now: a view may read cells as soon as the reset ends,
    // and data() asks expected for each row.
    endResetModel();
    recheck();
    Q_EMIT countsChanged();
}

void OverviewModel::clear()
{
    recheckWorker.cancel();
    beginResetModel();
    ruleEditOpen = false;
    lang.clear();
    loaded = false;
    ruleLines.clear();
    rows.clear();
    if (own)
        own->clear();
    endResetModel();
    // recheck() is not called here, so the generation is raised by hand to make apply() drop a
    // batch already queued for the old rows.
    ++generation;
    Q_EMIT countsChanged();
}

bool OverviewModel::hasRules(const QStringList& lines, bool direction) const
{
    return direction == rtl && lines == ruleLines;
}

// Every row becomes stale, as a rule can bear on any clause. Take a clause that was good: the
// first keystroke breaks it and its check marks it newly broken; the second repairs it and the
// mark goes, because store() compares with the baseline from before the first keystroke, not with
// the previous check.
void OverviewModel::setRules(const QStringList& lines, bool direction)
{
    if (hasRules(lines, direction))
        return;
    ruleLines = lines;
    rtl = direction;
    // Keystrokes in the rules pane follow each other as one rule edit: the
    // marks compare with the rows as they stood before the first of them.
    const bool starting = active && !ruleEditOpen;
    // Stays false while inactive, so the first change after the overview is shown starts a new
    // edit with fresh baselines.
    ruleEditOpen = active;
    for (int r = 0; r < rows.size(); ++r) {
        Row& row = rows[r];
        if (!active) {
            // Edits made while nobody looks mark nothing.
            row.change = Change::None;
            row.hasBaseline = false;
        } else if (starting) {
            row.change = Change::None;
            // Must run before upToDate is cleared below: only a result for the old rules can serve
            // as baseline. A row still pending has none and gets no mark from this rule edit.
            row.hasBaseline = row.upToDate;
            if (row.upToDate)
                row.baselineGood = isGood(row.check, expected.at(r));
        }
        row.upToDate = false;
    }
    if (!rows.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(rows.size() - 1, ColumnCount - 1));
    recheck();
    Q_EMIT countsChanged();
}

// With the baselines gone, a result still on its way from the last rule change is stored without a
// new mark, since store() leaves change alone when there is no baseline.
void OverviewModel::endRuleEdit()
{
    ruleEditOpen = false;
    for (Row& row : rows)
        row.hasBaseline = false;
}

// The old check stays in the row, so the words column can go on showing its words while the new
// result is pending. This does not start a recheck; callers do so once after their last change.
void OverviewModel::markDirty(int r)
{
    Row& row = rows[r];
    row.upToDate = false;
    // What a rule edit did to this clause no longer shows once it is edited.
    row.change = Change::None;
    row.hasBaseline = false;
    rowChanged(r);
}

// Setting the text a row already has does nothing, so it does not end a running rule edit either.
void OverviewModel::setClause(int r, const QString& clause)
{
    if (r < 0 || r >= rows.size() || rows[r].clause == clause)
        return;
    rows[r].clause = clause;
    endRuleEdit();
    markDirty(r);
    recheck();
    Q_EMIT countsChanged();
}

void OverviewModel::insertClause(int r, const QString& clause)
{
    // A position past the end appends: 9 in a list of 4 rows becomes 4.
    r = qBound(0, r, rows.size());
    endRuleEdit();
    beginInsertRows(QModelIndex(), r, r);
    Row row;
    row.clause = clause;
    rows.insert(r, row);
    // The expected parses shift before endInsertRows(), because a view may then read the rows, and
    // data() pairs row r with expected.at(r).
    if (own)
        own->clauseInserted(r, clause);
    endInsertRows();
    recheck();
    Q_EMIT countsChanged();
}

void OverviewModel::removeClause(int r)
{
    if (r < 0 || r >= rows.size())
        return;
    endRuleEdit();
    beginRemoveRows(QModelIndex(), r, r);
    rows.remove(r);
    if (own)
        own->clauseRemoved(r);
    endRemoveRows();
    // Needed even when no row is stale: the rows below have moved up by one, and results still on
    // their way carry the old row numbers. The new generation gets them dropped.
    recheck();
    Q_EMIT countsChanged();
}

void OverviewModel::restoreClause(
    int r, const QString& clause, const QString& expectedParse, bool replacesEmpty)
{
    endRuleEdit();
    // Gives way only when that empty clause is the sole row; otherwise replacesEmpty has no
    // effect.
    const bool emptyGoes = replacesEmpty && rows.size() == 1 && rows[0].clause.isEmpty();
    if (emptyGoes) {
        beginRemoveRows(QModelIndex(), 0, 0);
        rows.remove(0);
        endRemoveRows();
    }
    // Clamped after the removal, against the list as it is now: with the one empty row gone,
    // position 1 becomes 0.
    r = qBound(0, r, rows.size());
    beginInsertRows(QModelIndex(), r, r);
    Row row;
    row.clause = clause;
    rows.insert(r, row);
    // One call tells own about both steps, the empty clause that went and the clause put back, so
    // it must not be told of the removal separately above.
    if (own)
        own->clauseRestored(r, clause, expectedParse, emptyGoes);
    endInsertRows();
    updateDifference(r);
    recheck();
    Q_EMIT countsChanged();
}

void OverviewModel::followClauses(const QStringList& clauses)
{
    const int had = rows.size();
    const int has = clauses.size();
    bool edited = false;
    if (had != has) {
        QStringList shown;
        shown.reserve(had);
        for (const Row& row : rows)
            shown << row.clause;
        // The range says where the lists part. With index 1, removed 1 and inserted 2, row 1 goes
        // and new rows come in at 1 and 2; the rows around them keep their results.
        const ClauseRange range = changedRange(shown, clauses);
        if (range.removed > 0) {
            beginRemoveRows(QModelIndex(), range.index, range.index + range.removed - 1);
            rows.remove(range.index, range.removed);
            endRemoveRows();
        }
        if (range.inserted > 0) {
            beginInsertRows(QModelIndex(), range.index, range.index + range.inserted - 1);
            for (int i = range.index; i < range.index + range.inserted; ++i) {
                Row row;
                row.clause = clauses[i];
                rows.insert(i, row);
            }
            endInsertRows();
        }
        if (own)
            own->clausesReplaced(range, clauses);
        edited = true;
    }
    // By now both lists have the same length, so they can be compared by index. For lists of equal
    // length from the start, this loop does all the work.
    for (int i = 0; i < has; ++i) {
        if (rows[i].clause != clauses[i]) {
            rows[i].clause = clauses[i];
            markDirty(i);
            edited = true;
        }
    }
    // A call that finds nothing changed leaves a running rule edit open and starts no recheck.
    if (edited) {
        endRuleEdit();
        recheck();
        Q_EMIT countsChanged();
    }
}

// Switching off cancels the worker through recheck() and leaves the stale rows pending; switching
// on sends them out again.
void OverviewModel::setActive(bool on)
{
    if (active == on)
        return;
    active = on;
    endRuleEdit();
    recheck();
}

// True for a model without rows.
bool OverviewModel::isIdle() const
{
    for (const Row& row : rows)
        if (!row.upToDate)
            return false;
    return true;
}

// Collects all stale rows, not just those of the last edit: raising the generation discards
// whatever the previous job still had to deliver, so its unfinished rows must be sent again.
void OverviewModel::recheck()
{
    // Every edit makes the results on their way stale.
    ++generation;
    RecheckJob job;
    job.generation = generation;
    job.ruleLines = ruleLines;
    job.rtl = rtl;
    for (int r = 0; r < rows.size(); ++r) {
        if (!rows[r].upToDate) {
            job.rows.append(r);
            job.clauses.append(rows[r].clause);
        }
    }
    if (!active || job.rows.isEmpty()) {
        recheckWorker.cancel();
        // When inactive with rows still stale, the worker is cancelled without idle(), as the rows
        // are not done.
        if (job.rows.isEmpty())
            Q_EMIT idle();
        return;
    }
    recheckWorker.start(std::move(job));
}

void OverviewModel::apply(quint64 g, const QVector<RecheckResult>& batch, bool last)
{
    if (g != generation) {
        ++dropped;
        return;
    }
    // Start values outside the list, so that the first stored row sets both ends. A batch with
    // rows 3, 1 and 5 gives one dataChanged() from 1 to 5.
    int first = rows.size();
    int lastRow = -1;
    for (const RecheckResult& result : batch) {
        if (result.row < 0 || result.row >= rows.size())
            continue;
        store(result.row, result.check, result.trees);
        first = qMin(first, result.row);
        lastRow = qMax(lastRow, result.row);
    }
    if (lastRow >= 0)
        Q_EMIT dataChanged(index(first, 0), index(lastRow, ColumnCount - 1));
    Q_EMIT countsChanged();
    if (last && isIdle())
        Q_EMIT idle();
}

// Writes the row but emits nothing; callers announce the change, so that many rows can share one
// signal.
void OverviewModel::store(int r, const ClauseCheck& check, const TreeTally& trees)
{
    Row& row = rows[r];
    row.check = check;
    row.trees = trees;
    row.checked = true;
    row.upToDate = true;
    // Without a baseline the mark stays as it is, which keeps the marks of a finished rule edit
    // visible.
    if (row.hasBaseline) {
        const bool good = isGood(check, expected.at(r));
        if (row.baselineGood && !good)
            row.change = Change::NewlyBroken;
        else if (!row.baselineGood && good)
            row.change = Change::NewlyFixed;
        else
            row.change = Change::None;
    }
    updateDifference(r);
}

// The row checked on this thread, as the worker would: its parse and the
// trees the rules allow, the rules read as a grammar once for many rows.
void OverviewModel::checkNow(
    int r, Parser& parser, std::shared_ptr<const LicensingGrammar>& grammar)
{
    const ClauseCheck check = checkClause(parser, ruleLines, rtl, rows[r].clause);
    // Built at the first row and reused for the others, which holds because ruleLines does not
    // change between the calls that share a grammar pointer.
    if (!grammar)
        grammar = std::make_shared<const LicensingGrammar>(LicensingGrammar::fromParser(parser));
    store(r, check, tallyTrees(grammar, rows[r].clause, rtl, check.parse));
}

void OverviewModel::checkNow(int r)
{
    Parser parser;
    std::shared_ptr<const LicensingGrammar> grammar;
    checkNow(r, parser, grammar);
}

// Has to be called whenever either side changes, the row's check or its expected parse, as the
// text is stored and not worked out on painting. An empty expected parse means there is none.
void OverviewModel::updateDifference(int r)
{
    Row& row = rows[r];
    const QString want = expected.at(r);
    if (want.isEmpty() || !row.checked || row.check.parse == want)
        row.difference.clear();
    else
        row.difference = describe(firstDifference(row.check.parse, want));
}

// Checks the stale rows before returning, even when the model is inactive, and blocks the calling
// thread meanwhile. Rows already up to date are not parsed again.
void OverviewModel::finishNow()
{
    recheckWorker.cancel();
    // Batches queued before the cancel would otherwise still pass the test in apply().
    ++generation;
    Parser parser;
    std::shared_ptr<const LicensingGrammar> grammar;
    bool any = false;
    for (int r = 0; r < rows.size(); ++r) {
        if (!rows[r].upToDate) {
            checkNow(r, parser, grammar);
            any = true;
        }
    }
    if (any && !rows.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(rows.size() - 1, ColumnCount - 1));
}

// Rebuilds a tree from the row's parse text just to try the marks on it, then discards it. data()
// calls this each time it is asked for an up-to-date status text, so the case without marks
// returns before any tree is built.
int OverviewModel::marksNotPlaced(int r) const
{
    if (!marksOf)
        return 0;
    const QVector<Mark> marks = marksOf(r);
    if (marks.isEmpty())
        return 0;
    trace::Silence quiet; // a look at the parse, not a drawing
    auto top = std::make_unique<NODE>(0, nullptr, QString());
    TreeBuilder::readTree(top.get(),
        TreeBuilder::normalise(TreeBuilder::cutPieces(plainTextOfPane(rows[r].check.parse))), {});
    const int lost = placeMarks(top.get(), marks).notPlaced.size();
    destroyTree(std::move(top));
    return lost;
}

void OverviewModel::rowChanged(int r)
{
    Q_EMIT dataChanged(index(r, 0), index(r, ColumnCount - 1));
}

// A stale row is checked first, so that the parse saved is one the current rules give. The signals
// for that check come from setExpected().
bool OverviewModel::markExpected(int r)
{
    if (!loaded || r < 0 || r >= rows.size())
        return false;
    if (!rows[r].upToDate)
        checkNow(r);
    return setExpected(r, rows[r].check.parse);
}

QString OverviewModel::parseToEdit(int r)
{
    if (!loaded || r < 0 || r >= rows.size())
        return QString();
    if (!expected.at(r).isEmpty())
        return expected.at(r);
    if (!rows[r].upToDate) {
        checkNow(r);
        // checkNow() emits nothing and this path does not go through setExpected(), so the change
        // is announced here.
        rowChanged(r);
        Q_EMIT countsChanged();
    }
    return rows[r].check.parse;
}

QStringList OverviewModel::wordsAt(int r) const
{
    if (!loaded || r < 0 || r >= rows.size())
        return QStringList();
    return clauseWords(rows[r].clause, rtl);
}

// False means either that there is no such row or that saving failed; in the second case the new
// expected parse is still set in memory.
bool OverviewModel::setExpected(int r, const QString& parse)
{
    if (!loaded || r < 0 || r >= rows.size())
        return false;
    // Whether a row is good depends on its expected parse, so a baseline taken against the old one
    // must not be compared with later results.
    endRuleEdit();
    expected.put(r, parse);
    updateDifference(r);
    rowChanged(r);
    Q_EMIT countsChanged();
    return expected.save();
}

// The stale rows are checked first; otherwise old results would be counted.
int OverviewModel::completeDiffering()
{
    finishNow();
    int n = 0;
    for (int r = 0; r < rows.size(); ++r) {
        const QString want = expected.at(r);
        if (rows[r].check.status == ClauseStatus::Complete && !want.isEmpty()
            && want != rows[r].check.parse)
            ++n;
    }
    return n;
}

// Take three complete rows: one without an expected parse, one that matches and one that differs.
// Without replaceDiffering only the first is set and 1 is returned; with it the third is set too
// and 2 is returned. The file is saved once at the end, and only if something was set.
int OverviewModel::markAllComplete(bool replaceDiffering)
{
    if (!loaded)
        return 0;
    finishNow();
    endRuleEdit();
    int marked = 0;
    for (int r = 0; r < rows.size(); ++r) {
        const Row& row = rows[r];
        if (row.check.status != ClauseStatus::Complete || expected.at(r) == row.check.parse)
            continue;
        if (!expected.at(r).isEmpty() && !replaceDiffering)
            continue;
        expected.put(r, row.check.parse);
        updateDifference(r);
        ++marked;
    }
    if (!rows.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(rows.size() - 1, ColumnCount - 1));
    Q_EMIT countsChanged();
    if (marked > 0)
        expected.save();
    return marked;
}

// A stale row counts as pending only, whatever its last result was.
StatusCounts OverviewModel::counts() const
{
    StatusCounts c;
    for (int r = 0; r < rows.size(); ++r) {
        if (rows[r].upToDate)
            c.add(rows[r].check, expected.at(r));
        else
            ++c.pending;
    }
    return c;
}

QString OverviewModel::countsText() const
{
    if (!loaded)
        return tr("No language");
    const StatusCounts c = counts();
    QString text = statusCountsText(c);
    const QString expectations = expectationCountsText(c);
    if (!expectations.isEmpty())
        text += QStringLiteral("; ") + expectations;
    if (c.pending > 0)
        text += tr("; checking %1").arg(c.pending);
    return text;
}

void OverviewModel::setWordsFamily(const QString& family)
{
    if (family == wordsFamily)
        return;
    wordsFamily = family;
    // Starts from a fresh font so that nothing of the previous family is carried over.
    wordsFont = QFont();
    wordsFont.setFamily(family);
    if (!rows.isEmpty())
        Q_EMIT dataChanged(index(0, WordsColumn), index(rows.size() - 1, WordsColumn));
}

// The table is flat: a valid parent is a cell, and cells have no children.
int OverviewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows.size();
}

int OverviewModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant OverviewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows.size())
        return QVariant();
    const int r = index.row();
    const Row& row = rows[r];
    const QString want = expected.at(r);
    // A stale row never counts as differing, since its parse may belong to older rules or an older
    // clause.
    const bool differs = row.upToDate && !want.isEmpty() && row.check.parse != want;
    const int column = index.column();

    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        case NumberColumn:
            return r + 1;
        case WordsColumn:
            // Shown for stale rows too, so the words do not vanish during a recheck.
            return row.check.words;
        case StatusColumn:
            if (!row.upToDate)
                return tr("checking…");
            // A parse stopped at a limit shows that reason alone; its marks are not tried.
            if (const ParseStop stop = stopOf(row.check); stop.limit != Parser::Limit::None)
                return stop.shortText();
            if (const int lost = marksNotPlaced(r); lost > 0)
                return statusText(row.check)
                    + (lost == 1 ? tr("; 1 mark not placed")
                                 : tr("; %1 marks not placed").arg(lost));
            return statusText(row.check);
        case ExpectedColumn:
            if (!row.upToDate || want.isEmpty())
                return QString();
            return differs ? tr("differs: ") + row.difference : tr("matches");
        case ChangeColumn:
            if (!row.upToDate)
                return QString();
            if (row.change == Change::NewlyBroken)
                return tr("newly broken");
            if (row.change == Change::NewlyFixed)
                return tr("newly fixed");
            return QString();
        case TreesColumn:
            if (!row.upToDate)
                return QString();
            if (!row.trees.counted)
                return QStringLiteral("\u2014");
            return row.trees.count.isInfinite() ? QStringLiteral("\u221e")
                                                : row.trees.count.toString();
        case ParseColumn:
            return row.upToDate ? row.check.parse : QString();
        }
        break;
    case Qt::ToolTipRole:
        if (column == StatusColumn && row.upToDate) {
            if (stopOf(row.check).limit != Parser::Limit::None)
                return tr("The parse gave up at a limit that grows with the "
                          "clause's length: the rules may loop. The Steps view "
                          "shows the limit and how far the parse came.");
        }
        if (column == TreesColumn && row.upToDate)
            return treesTip(row.trees);
        if (column == ParseColumn && row.upToDate)
            return row.check.parse;
        // Not tied to upToDate: the expected parse does not depend on the check.
        if (column == ExpectedColumn && !want.isEmpty())
            return tr("Expected: ") + want;
        break;
    case Qt::ForegroundRole:
        // Comes before the change colours, so all cells of a stale row are grey, even those with a
        // mark.
        if (!row.upToDate)
            return QBrush(pendingText);
        if (column == ChangeColumn && row.change == Change::NewlyBroken)
            return QBrush(brokenText);
        if (column == ChangeColumn && row.change == Change::NewlyFixed)
            return QBrush(fixedText);
        break;
    case Qt::BackgroundRole:
        if (differs)
            return QBrush(differingBackground);
        break;
    case Qt::FontRole:
        if (column == ChangeColumn && row.change != Change::None)
            return boldFont;
        // An ambiguous clause stands out: the rules allow more than one tree.
        if (column == TreesColumn && row.upToDate && row.trees.count.capped() > 1)
            return boldFont;
        if (column == WordsColumn && !wordsFamily.isEmpty())
            return wordsFont;
        break;
    case Qt::TextAlignmentRole:
        if (column == NumberColumn || column == TreesColumn)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (rtl && (column == WordsColumn || column == ParseColumn))
            return int(Qt::AlignRight | Qt::AlignVCenter);
        break;
    default:
        break;
    }
    return QVariant();
}

QVariant OverviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case NumberColumn:
        return QStringLiteral("#");
    case WordsColumn:
        return tr("Words");
    case StatusColumn:
        return tr("Status");
    case ExpectedColumn:
        return tr("Expected parse");
    case ChangeColumn:
        return tr("Last rule edit");
    case TreesColumn:
        return tr("Trees");
    case ParseColumn:
        return tr("Parse");
    }
    return QVariant();
}

// ownIndex counts from 0, so 0 reads as tree 1. When the rules' parse is among the trees but has
// no index, the tip says nothing about it.
QString OverviewModel::treesTip(const TreeTally& trees)
{
    if (!trees.counted)
        return tr("Too long to count here: quorvane parses counts its trees.");
    QString tip = trees.count.isInfinite()
        ? tr("Infinitely many trees the rules allow.")
        : tr("%1 trees the rules allow.").arg(trees.count.toString());
    if (trees.ownIndex)
        tip += QLatin1Char(' ') + tr("The rules' parse is tree %1.").arg(*trees.ownIndex + 1);
    else if (!trees.ownAmong)
        tip += QLatin1Char(' ') + tr("The rules' parse is not among them.");
    return tip;
}
