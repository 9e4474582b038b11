#include "app/StartNotes.h"

#include "app/ShownMessages.h"

bool StartNotes::keep(const QString& text)
{
    if (!building)
        return false;
    if (!notes.contains(text))
        notes << text;
    return true;
}

QString StartNotes::release(const QStringList& settingsProblems)
{
    building = false;
    // Each is matched to its template alone: joined, they would not be.
    QStringList shown;
    for (const QString& problem : settingsProblems + notes)
        shown << messageForDisplay(problem);
    notes.clear();
    return shown.join(QLatin1Char(' '));
}
