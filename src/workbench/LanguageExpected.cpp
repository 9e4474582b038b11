/*
 * Keeps one expected parse per clause in step with a clause list that changes elsewhere. The lines
 * and a copy of the clauses are edited together at the same index, so a list that later arrives
 * with another length can be compared with the copy to find where the lines must shift. Edits to
 * the clause list reach the file only while keep is set.
 */
#include "workbench/LanguageExpected.h"

LanguageExpected::LanguageExpected(FileStore& store)
    : file(store)
{
    // Looks up report when a message comes, so it may be assigned after construction. The lambda
    // holds this, so the object must stay where it was built.
    file.report = [this](const QString& message) {
        if (report)
            report(message);
    };
}

void LanguageExpected::load(const QString& name, const QStringList& clauses)
{
    lang = name;
    loaded = true;
    const ExpectedParses::Read read = file.read(lang);
    lines = SidecarLines(read.lines);
    keep = read.found;
    lines.padTo(clauses.size());
    followed = clauses;
}

void LanguageExpected::clear()
{
    lang.clear();
    loaded = false;
    lines.clear();
    keep = false;
    followed.clear();
}

bool LanguageExpected::set(int clause, const QString& parse)
{
    put(clause, parse);
    return save();
}

void LanguageExpected::put(int clause, const QString& parse)
{
    lines.set(clause, parse);
}

bool LanguageExpected::save()
{
    // Set before the write, so even after a failed save later clause changes try to write again.
    keep = true;
    return file.write(lang, lines.lines());
}

void LanguageExpected::saveIfKept()
{
    if (keep)
        save();
}

void LanguageExpected::clauseInserted(int index, const QString& clause)
{
    lines.insert(index);
    followed.insert(qBound(0, index, int(followed.size())), clause);
    saveIfKept();
}

QString LanguageExpected::clauseRemoved(int index)
{
    if (index >= 0 && index < followed.size())
        followed.removeAt(index);
    const QString parse = lines.remove(index);
    saveIfKept();
    return parse;
}

void LanguageExpected::clauseRestored(
    int index, const QString& clause, const QString& parse, bool replacesEmpty)
{
    // The placeholder has to go before the insertion, or index would count it as a clause.
    if (replacesEmpty) {
        lines.remove(0);
        if (!followed.isEmpty())
            followed.removeAt(0);
    }
    lines.restore(index, parse);
    followed.insert(qBound(0, index, int(followed.size())), clause);
    saveIfKept();
}

void LanguageExpected::clausesReplaced(const ClauseRange& range, const QStringList& clauses)
{
    lines.replaceRange(range.index, range.removed, range.inserted);
    followed = clauses;
    saveIfKept();
}

void LanguageExpected::followClauses(const QStringList& clauses)
{
    // With an equal count the clauses are taken as edited in place, so each line keeps its
    // position and nothing is saved.
    if (clauses.size() != followed.size())
        clausesReplaced(changedRange(followed, clauses), clauses);
    else
        followed = clauses;
}

ClauseRange changedRange(const QStringList& had, const QStringList& has)
{
    const int shorter = qMin(had.size(), has.size());
    int start = 0;
    while (start < shorter && has[start] == had[start])
        ++start;
    int end = 0;
    // Stopping at shorter - start keeps the common end from overlapping the common start. From A B
    // C D to A X D, start and end are both 1, giving index 1, removed 2, inserted 1. From A A to A
    // A A, start is 2 and end stays 0, so one clause is inserted at 2.
    while (end < shorter - start && has[has.size() - 1 - end] == had[had.size() - 1 - end])
        ++end;
    ClauseRange range;
    range.index = start;
    range.removed = qMax(0, int(had.size()) - end - start);
    range.inserted = qMax(0, int(has.size()) - end - start);
    return range;
}
