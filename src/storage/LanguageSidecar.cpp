/*
 * Holds one language's lines in memory and writes the whole list back after each edit. load() or
 * clear() sets which language the edits belong to; with none set, save() does nothing.
 */
#include "storage/LanguageSidecar.h"

#include <algorithm>

LanguageSidecar::LanguageSidecar(FileStore& store, const QString& suffix, const QString& what)
    : file(store, suffix, what)
{
    // Looks report up when a message comes, so the owner may set it after construction.
    file.report = [this](const QString& message) {
        if (report)
            report(message);
    };
}

void LanguageSidecar::load(const QString& language)
{
    lang = language;
    const ClauseSidecar::Read read = file.read(lang);
    lines = SidecarLines(read.lines);
    found = read.found;
}

void LanguageSidecar::clear()
{
    lang.clear();
    lines.clear();
    found = false;
}

bool LanguageSidecar::setLineText(int clause, const QString& line)
{
    if (lang.isEmpty() || clause < 0)
        return false;
    lines.set(clause, line);
    save();
    return true;
}

void LanguageSidecar::clauseInserted(int clause)
{
    lines.insert(clause);
    save();
}

QString LanguageSidecar::clauseRemoved(int clause)
{
    const QString line = lines.remove(clause);
    save();
    return line;
}

void LanguageSidecar::clauseRestored(int clause, const QString& line)
{
    lines.restore(clause, line);
    save();
}

void LanguageSidecar::save()
{
    if (lang.isEmpty())
        return;
    const QStringList& all = lines.lines();
    // Blank lines alone do not create a file. Once there is one, it is written even when every
    // line is empty, so that cleared text also goes from the disk.
    if (!found && std::all_of(all.begin(), all.end(), [](const QString& l) { return l.isEmpty(); }))
        return;
    found = true;
    file.write(lang, all);
}
