/*
 * Loads a language's marks and reports the first unreadable piece of every line that has one.
 */
#include "marks/LanguageMarks.h"

void LanguageMarks::load(const QString& lang)
{
    LanguageSidecar::load(lang);
    // The check below serves only the reports, so it is skipped when nobody receives them.
    if (!report)
        return;
    const QStringList& lines = allLines();
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList unreadable = MarksLine::fromText(lines[i]).unreadable();
        if (!unreadable.isEmpty()) {
            report(QStringLiteral("%1 line %2: \"%3\" is not a mark; it is kept as it is.")
                       .arg(fileName(lang))
                       .arg(i + 1)
                       .arg(unreadable.first()));
        }
    }
}
