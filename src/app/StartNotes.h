#pragma once

#include <QString>
#include <QStringList>

// What went wrong while the window was being put together (a clause line
// the notation cannot show, a tree that cannot be drawn). A box then would
// stand over no window, and off screen it would wait where nobody sees it;
// so each such note waits until the window is built and goes to the status
// bar with the settings file's problems, where the user reads every
// start-up problem in one place and a screen reader hears it.
class StartNotes {
public:
    // Keeps `text` while the window is being built; false once it is.
    bool keep(const QString& text);
    // Ends the keeping: the settings problems, then the notes kept, each in
    // the user's language, joined into one message; empty when none.
    QString release(const QStringList& settingsProblems);

private:
    QStringList notes;
    bool building = true;
};
