#include "marks/LanguageMarks.h"

#include <algorithm>

LanguageMarks::LanguageMarks(FileStore& store)
    : file(store, suffix(), QStringLiteral("marks"))
{
    file.report = [this](const QString& message) {
        if (report)
            report(message);
    };
}

void LanguageMarks::load(const QString& language)
{
    lang = language;
    const ClauseSidecar::Read read = file.read(lang);
    lines = SidecarLines(read.lines);
    found = read.found;
    for (int i = 0; i < read.lines.size(); ++i) {
        const QStringList unreadable = MarksLine::fromText(read.lines[i]).unreadable();
        if (!unreadable.isEmpty() && report) {
            report(QStringLiteral("%1 line %2: \"%3\" is not a mark; it is kept as it is.")
                       .arg(fileName(lang))
                       .arg(i + 1)
                       .arg(unreadable.first()));
        }
    }
}

void LanguageMarks::clear()
{
    lang.clear();
    lines.clear();
    found = false;
}

bool LanguageMarks::setLine(int clause, const MarksLine& marks)
{
    if (lang.isEmpty() || clause < 0)
        return false;
    lines.set(clause, marks.text());
    save();
    return true;
}

void LanguageMarks::clauseInserted(int clause)
{
    lines.insert(clause);
    save();
}

QString LanguageMarks::clauseRemoved(int clause)
{
    const QString line = lines.remove(clause);
    save();
    return line;
}

void LanguageMarks::clauseRestored(int clause, const QString& line)
{
    lines.restore(clause, line);
    save();
}

void LanguageMarks::save()
{
    if (lang.isEmpty())
        return;
    if (!found && std::all_of(lines.lines().begin(), lines.lines().end(), [](const QString& line) {
            return line.isEmpty();
        }))
        return;
    found = true;
    file.write(lang, lines.lines());
}
