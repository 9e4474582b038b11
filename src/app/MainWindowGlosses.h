#pragma once

#include "document/LanguageDocument.h"
#include "glosses/LanguageGlosses.h"

#include <QString>
#include <QStringList>

class Ui_MainWindow;

// The glosses in the main window: the language's glosses file kept in step
// with its clauses, the clause pane's third and fourth lines read into it,
// and the clauses' glosses handed on for drawing and export.
class MainWindowGlosses {
public:
    MainWindowGlosses(Ui_MainWindow& window, LanguageDocument& document);

    // The pane's text of a clause whose own lines are `clauseLines`.
    QString paneText(int clause, const QString& clauseLines) const;
    // Takes the pane's glosses and translation as the clause's; saves and
    // returns true when they differ from what it had.
    bool paneEdited(int clause, const QString& paneText);

    ClauseGlosses currentGlosses() const;
    // The glosses line of every clause, in clause order.
    QStringList allGlossLines(int clauses) const;

    LanguageGlosses& glosses; // the document's

private:
    Ui_MainWindow& w;
    LanguageDocument& doc;
};
