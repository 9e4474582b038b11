/*
 * Holds one language's clauses and rules in memory and keeps the files beside them in step. Marks,
 * glosses, expected parses and the choice of drawn tree are matched to clauses by position, so
 * inserting, removing or restoring a clause has to tell each of them, and the registered
 * followers, the same index. The usual order is open, then loadClauses and loadMarks, since the
 * loads go by the language name open sets. Signals tell listeners of changes; a removal is kept in
 * a history so that it can be undone and redone.
 */
#include "document/LanguageDocument.h"

#include "grammar/ParseResult.h"
#include "grammar/Parser.h"
#include "storage/Clauses.h"
#include "storage/LanguageName.h"
#include "storage/RuleFiles.h"
#include "storage/Workspace.h"
#include "storage/options.h"

#include <utility>

LanguageDocument::LanguageDocument(Workspace& workspace, Parser& parser, QObject* parent)
    : QObject(parent)
    , opt(workspace.settings())
    , folder(workspace.store())
    , psr(workspace.rules())
    , store(workspace.clauses())
    , marksFile(workspace.store())
    , glossesFile(workspace.store())
    , expectedFile(workspace.store())
    , drawnFile(workspace.store())
    , grammar(parser)
{
}

// The report callbacks hold a pointer to this document, so they are taken out before it goes.
LanguageDocument::~LanguageDocument()
{
    stopReporting();
}

// Routes the messages of the settings and the files into the message signal. Until this is called
// they do not reach it.
void LanguageDocument::reportMessages()
{
    const auto report = [this](const QString& text) { Q_EMIT message(text); };
    opt.report = report;
    psr.report = report;
    store.report = report;
    marksFile.report = report;
    glossesFile.report = report;
    expectedFile.report = report;
    drawnFile.report = report;
}

void LanguageDocument::stopReporting()
{
    opt.report = nullptr;
    psr.report = nullptr;
    store.report = nullptr;
    marksFile.report = nullptr;
    glossesFile.report = nullptr;
    expectedFile.report = nullptr;
    drawnFile.report = nullptr;
}

bool LanguageDocument::hasLanguage() const
{
    return !opt.Languages.empty();
}

QString LanguageDocument::language() const
{
    return opt.LanguageName;
}

// Falls back to 0 when no record has the current name, so the result is an index only while the
// list is not empty. Callers that use it check for that or rely on a language being there.
int LanguageDocument::recordIndex() const
{
    for (int i = 0; i < int(opt.Languages.size()); ++i)
        if (opt.Languages[i].LanguageName == opt.LanguageName)
            return i;
    return 0;
}

// Can differ from language(): when the current name has no record, this gives the name of the
// first one, whose settings are then in use.
QString LanguageDocument::recordName() const
{
    if (opt.Languages.empty())
        return opt.LanguageName;
    return opt.Languages[recordIndex()].LanguageName;
}

bool LanguageDocument::rtl() const
{
    return opt.rtl;
}

// Taken is decided first, and in that case the reason is not filled in.
LanguageDocument::NewName LanguageDocument::checkNewName(const QString& name, QString* reason) const
{
    for (const Language& record : opt.Languages)
        if (record.LanguageName == name)
            return NewName::Taken;
    return isSafeLanguageName(name, reason) ? NewName::Free : NewName::Unsafe;
}

// A record removed earlier under this name is taken back with its settings; otherwise a fresh one
// is made. The new name becomes the current one, but nothing is loaded.
void LanguageDocument::addRecord(const QString& name)
{
    opt.Languages.push_back(opt.takeRemovedLanguage(name).value_or(Language(name)));
    opt.LanguageName = name;
}

bool LanguageDocument::filesExist(const QString& name) const
{
    return psr.fileExists(name) || store.fileExists(name);
}

// Copies the record's font, keyboard and direction into the current settings and returns the
// rules' text without keeping it; setRulesText does that. At least one record must exist, because
// it is indexed unchecked.
QString LanguageDocument::open(const QString& lang)
{
    opt.LanguageName = lang;
    const Language& record = opt.Languages[recordIndex()];
    opt.FontName = record.FontName;
    opt.FontSize = record.FontSize;
    opt.Keyboard = record.Keyboard;
    opt.rtl = record.rtl;
    return psr.readPSRs(opt.LanguageName);
}

// The clauses are read first because the expected parses are loaded against them.
void LanguageDocument::loadClauses()
{
    store.clauses = store.readClauses(opt.LanguageName);
    if (hasLanguage()) {
        glossesFile.load(opt.LanguageName);
        expectedFile.load(opt.LanguageName, store.clauses);
        drawnFile.load(opt.LanguageName);
    } else {
        glossesFile.clear();
        expectedFile.clear();
        drawnFile.clear();
    }
    // The stored position may be past the end of a file that has become shorter: 9 with 4 clauses
    // becomes 3.
    index = store.clauses.isEmpty()
        ? 0
        : qBound(0, opt.Languages[recordIndex()].currentClause, store.clauses.size() - 1);
    Q_EMIT clausesChanged();
}

void LanguageDocument::loadMarks()
{
    if (hasLanguage())
        marksFile.load(opt.LanguageName);
    else
        marksFile.clear();
}

void LanguageDocument::setMarks(int clause, const MarksLine& line)
{
    marksFile.setLine(clause, line);
    Q_EMIT marksChanged(clause);
}

bool LanguageDocument::hasExpectedTree(int clause) const
{
    return !expectedFile.at(clause).isEmpty();
}

// A clause marked to draw its expected tree falls back to the rules' parse while it has none; the
// mark itself stays.
bool LanguageDocument::drawsExpected(int clause) const
{
    return drawnFile.drawsExpected(clause) && hasExpectedTree(clause);
}

// Compares the stored mark, not what is drawn, so the choice can be changed even for a clause that
// has no expected tree at the moment.
void LanguageDocument::setDrawsExpected(int clause, bool expected)
{
    if (drawnFile.drawsExpected(clause) == expected)
        return;
    drawnFile.setDrawsExpected(clause, expected);
    Q_EMIT drawnChanged(clause);
}

void LanguageDocument::clear()
{
    store.clauses.clear();
    glossesFile.clear();
    expectedFile.clear();
    drawnFile.clear();
    rules.clear();
    index = 0;
    Q_EMIT clausesChanged();
}

QStringList LanguageDocument::ruleLines() const
{
    return rules.split('\n');
}

void LanguageDocument::setRulesText(const QString& text)
{
    rules = text;
}

void LanguageDocument::writeRules(const QString& text)
{
    rules = text;
    psr.writePSRs(text, opt.LanguageName);
}

// Parses the pane's text and hands the result to `show`, which may itself call parse again. The
// depth counter tells the outermost call, the only one that emits the signal.
void LanguageDocument::parse(
    const QString& clausePaneText, int spacer, const std::function<void(const ParseResult&)>& show)
{
    const QStringList lines = ruleLines();
    ++showDepth;
    // A nested call with the same rules, text, direction and spacer gets the result now on show
    // instead of a second parse. At the outermost call nothing is on show, so a new result is
    // made.
    if (showing && showing->parsed(lines, clausePaneText, opt.rtl, spacer)) {
        show(*showing);
    } else {
        // Kept here while it is shown, whatever a nested parse makes newest.
        auto result = std::make_shared<const ParseResult>(
            grammar.parse(lines, clausePaneText, opt.rtl, spacer));
        last = result;
        // The outer result is put back after showing, so that a nested parse of another text does
        // not end its reuse.
        const ParseResult* outer = std::exchange(showing, result.get());
        show(*result);
        showing = outer;
    }
    --showDepth;
    // Runs once per outermost call. The signal carries the newest result: if showing one text led
    // to parsing another, it is the latter.
    if (showDepth == 0) {
        // The check keeps one language's expected parses from being matched to another's clauses.
        if (expectedFile.hasLanguage() && expectedFile.language() == opt.LanguageName)
            expectedFile.followClauses(store.clauses);
        Q_EMIT parsed(*last);
    }
}

const QStringList& LanguageDocument::clauses() const
{
    return store.clauses;
}

int LanguageDocument::clauseCount() const
{
    return store.clauses.size();
}

QString LanguageDocument::clauseAt(int at) const
{
    return store.clauses.value(at);
}

bool LanguageDocument::writeClauses()
{
    return store.writeClauses(opt.LanguageName);
}

void LanguageDocument::setCurrentIndex(int at)
{
    if (index == at)
        return;
    index = at;
    Q_EMIT clausesChanged();
}

// Emits paged even when the index stays the same, unlike clausesChanged.
void LanguageDocument::page(int at)
{
    setCurrentIndex(at);
    Q_EMIT paged(at);
}

void LanguageDocument::saveCurrentIndex()
{
    opt.Languages[recordIndex()].currentClause = index;
    opt.writeOptions();
}

// Adds at most one clause, which is enough when the index is just past the end: index 3 with 3
// clauses gives a fourth.
void LanguageDocument::makeRoomForShown()
{
    if (store.clauses.size() <= index)
        store.clauses.append(QString());
}

// The index must already be in range; makeRoomForShown sees to the case just past the end.
void LanguageDocument::replaceShown(const QString& bracketed)
{
    store.clauses[index] = bracketed;
}

// Puts the new clause before the shown one and returns its position, but does not move the index
// to it or write the file.
int LanguageDocument::insertEmptyClause()
{
    // Each line opened with the mark that keeps a right-to-left clause's
    // words in their order.
    const QString empty = opt.rtl ? QString(QChar(0x200F)) + "\n" + QChar(0x200F) : "\n";
    store.clauses.insert(qBound(0, index, store.clauses.size()), empty);
    // Bounded again after the insertion, this gives the place really used: index 5 with 3 clauses
    // inserts at 3, and among the 4 clauses now there it is 3.
    const int added = qBound(0, index, store.clauses.size() - 1);
    removals.inserted(opt.LanguageName, added);
    expectedFile.clauseInserted(added, store.clauses[added]);
    for (ClauseFollower* follower : followers)
        follower->clauseInserted(added);
    marksFile.clauseInserted(added);
    glossesFile.clauseInserted(added);
    drawnFile.clauseInserted(added);
    Q_EMIT clausesChanged();
    return added;
}

// Collects all that belongs to the clause into one record before the clause goes, so that
// restoreRemoved can put it back. An index past the end removes nothing, but the index is still
// corrected and the signal sent. The clause file is not written here.
void LanguageDocument::removeClause(int at, bool redoing)
{
    index = at;
    if (index < store.clauses.size()) {
        RemovalHistory::Removal removal;
        removal.index = index;
        removal.clause = store.clauses[index];
        removal.leftPlaceholder = store.clauses.size() == 1;
        removal.expected = expectedFile.at(index);
        // Followers are called while the clause is still in the list and can add to the record;
        // they are called again once it is gone.
        for (ClauseFollower* follower : followers)
            follower->clauseRemoving(index, removal);
        removal.marks = marksFile.clauseRemoved(index);
        removal.glosses = glossesFile.clauseRemoved(index);
        removal.drawn = drawnFile.clauseRemoved(index);
        if (redoing)
            removals.redone(opt.LanguageName, removal);
        else
            removals.removed(opt.LanguageName, removal);
        store.clauses.removeAt(index);
        expectedFile.clauseRemoved(index);
        for (ClauseFollower* follower : followers)
            follower->clauseRemoved(index);
    }
    // Removing the last of 5 clauses, index 4, leaves the index at 3.
    index = store.clauses.isEmpty() ? 0 : qMin(index, store.clauses.size() - 1);
    Q_EMIT clausesChanged();
}

// Undoes the latest removal the history gives for this language and, unlike removeClause, writes
// the clause file itself. The result is empty when there is nothing to undo.
std::optional<RemovalHistory::Removal> LanguageDocument::restoreRemoved()
{
    if (!hasLanguage())
        return std::nullopt;
    std::optional<RemovalHistory::Removal> removed = removals.undo(opt.LanguageName);
    if (!removed)
        return std::nullopt;
    // The empty clause a removal of the last one left goes again.
    const bool placeholderGoes
        = removed->leftPlaceholder && store.clauses == QStringList(QString());
    // Cleared only if the list is still that one empty clause; if something has been typed into
    // it, it stays beside the restored one.
    if (placeholderGoes)
        store.clauses.clear();
    // The upper bound is the size itself, so the clause may go at the end: a removal at 4 with 2
    // clauses left is restored at 2.
    index = qBound(0, removed->index, int(store.clauses.size()));
    store.clauses.insert(index, removed->clause);
    expectedFile.clauseRestored(index, removed->clause, removed->expected, placeholderGoes);
    for (ClauseFollower* follower : followers)
        follower->clauseRestored(index, *removed);
    marksFile.clauseRestored(index, removed->marks);
    glossesFile.clauseRestored(index, removed->glosses);
    drawnFile.clauseRestored(index, removed->drawn);
    store.writeClauses(opt.LanguageName);
    Q_EMIT clausesChanged();
    return removed;
}

// Only finds the clause to remove again; removeClause with `redoing` set carries it out.
std::optional<int> LanguageDocument::removalToRedo()
{
    if (!hasLanguage())
        return std::nullopt;
    const std::optional<RemovalHistory::Removal> redo = removals.redo(opt.LanguageName);
    if (!redo)
        return std::nullopt;
    // The clause at that place must still have the text that was removed. If it was edited or has
    // moved, the redo is dropped, so that a different clause is not removed.
    if (redo->index >= store.clauses.size() || store.clauses.value(redo->index) != redo->clause) {
        removals.forgetRedo(opt.LanguageName);
        return std::nullopt;
    }
    return redo->index;
}
