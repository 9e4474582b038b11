/*
 * Keeps the gloss lines of one loaded language in memory, in step with its clauses, and hands the
 * full list to the sidecar file after an edit. Without a loaded language nothing is written.
 */
#include "glosses/LanguageGlosses.h"

#include <algorithm>

LanguageGlosses::LanguageGlosses(FileStore& store)
    : file(store, suffix(), QStringLiteral("glosses"))
{
    file.report = [this](const QString& message) {
        if (report)
            report(message);
    };
}

void LanguageGlosses::load(const QString& language)
{
    lang = language;
    const ClauseSidecar::Read read = file.read(lang);
    lines = SidecarLines(read.lines);
    found = read.found;
}

void LanguageGlosses::clear()
{
    lang.clear();
    lines.clear();
    found = false;
}

bool LanguageGlosses::setLine(int clause, const ClauseGlosses& glosses)
{
    if (lang.isEmpty() || clause < 0)
        return false;
    lines.set(clause, glossesLine(glosses));
    save();
    return true;
}

void LanguageGlosses::clauseInserted(int clause)
{
    lines.insert(clause);
    save();
}

QString LanguageGlosses::clauseRemoved(int clause)
{
    // The line goes back as raw text, so that clauseRestored can put it in again unparsed.
    const QString line = lines.remove(clause);
    save();
    return line;
}

void LanguageGlosses::clauseRestored(int clause, const QString& line)
{
    lines.restore(clause, line);
    save();
}

void LanguageGlosses::save()
{
    if (lang.isEmpty())
        return;
    // Once found is set, even an all-empty list is written, or the file would keep glosses already
    // removed.
    if (!found && std::all_of(lines.lines().begin(), lines.lines().end(), [](const QString& line) {
            return line.isEmpty();
        }))
        return;
    found = true;
    file.write(lang, lines.lines());
}
