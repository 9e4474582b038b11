#pragma once

#include "workbench/ExpectedParses.h"

#include <QString>
#include <QStringList>

#include <functional>

// Where a list of clauses `has` differs in number from `had`: the `removed`
// clauses from `index` on gave way to `inserted` others, the clauses before
// and after them being the same in both.
struct ClauseRange {
    int index = 0;
    int removed = 0;
    int inserted = 0;
};
ClauseRange changedRange(const QStringList& had, const QStringList& has);

// The expected parses of one language, one line per clause in the clause
// file's order, kept in step as clauses are added, removed, brought back or
// changed in number by a reading of the clause file. The file is written
// only once an expected parse was set or when it was there already; then it
// holds a line for every clause.
class LanguageExpected {
public:
    explicit LanguageExpected(FileStore& store = FileStore::disk());

    // Reads `lang`'s file for `clauses` as they stand now.
    void load(const QString& lang, const QStringList& clauses);
    // No language: nothing kept.
    void clear();
    const QString& language() const { return lang; }
    bool hasLanguage() const { return loaded; }

    QString at(int clause) const { return lines.at(clause); }
    const QStringList& allLines() const { return lines.lines(); }
    // Makes `parse` the clause's expected parse (none when empty) and saves
    // the file.
    bool set(int clause, const QString& parse);
    // The same without saving, for many at once; save() after the last.
    void put(int clause, const QString& parse);
    bool save();

    // `clause` is the clause's text as stored, for following a change of
    // number no one told (followClauses).
    void clauseInserted(int index, const QString& clause);
    // Returns the removed clause's expected parse, for an undo to bring back.
    QString clauseRemoved(int index);
    // With `replacesEmpty` the one empty clause left by that removal gives
    // way to it.
    void clauseRestored(int index, const QString& clause, const QString& parse, bool replacesEmpty);
    // The clauses of `range` gave way to others; `clauses` is the list now.
    void clausesReplaced(const ClauseRange& range, const QStringList& clauses);
    // Brings the lines in line with `clauses`: a change of number not told
    // by the calls above is placed between the unchanged start and end of
    // the list, as the clauses followed last stood.
    void followClauses(const QStringList& clauses);

    // A message for the user: a file that could not be read or written.
    std::function<void(const QString&)> report;

private:
    void saveIfKept();

    ExpectedParses file;
    QString lang;
    bool loaded = false;
    SidecarLines lines;
    bool keep = false; // the file exists, or an expected parse was set
    QStringList followed; // the clauses as the lines follow them
};
