#pragma once

#include "document/LanguageDocument.h"

#include <QObject>
#include <QString>
#include <QStringList>

class ClausesOverview;
class OverviewModel;
class QAction;
class QMenu;
class Ui_MainWindow;

// The clauses overview in the main window: its dock, its menu, and the
// following of the document's rules, clauses and language. It writes no trace,
// no rule file and no clause file; paging to a row is the window's own
// paging.
class MainWindowWorkbench : public QObject, public ClauseFollower {
    Q_OBJECT

public:
    MainWindowWorkbench(Ui_MainWindow& window, LanguageDocument& document);
    ~MainWindowWorkbench() override;

    // After every parse shown whole: takes up what changed in the window.
    void follow();
    // At the end of every language switch.
    void languageLoaded();
    // A clause added or removed at `index` by the document.
    void clauseInserted(int index) override;
    void clauseRemoved(int index) override;
    // A removed clause put back at `index` by undo.
    void clauseRestored(int index, const RemovalHistory::Removal& removal) override;

    void markCurrent();
    void markAllComplete();
    // On the row chosen in the shown overview, else on the window's clause.
    void editExpected();
    void clearExpected();
    void pageToRow(int row);
    // Shows or closes the dock; the overview rechecks only while shown.
    void setOverviewShown(bool shown);
    bool overviewShown() const;

    OverviewModel* model = nullptr;
    ClausesOverview* dock = nullptr;
    QMenu* menu = nullptr;
    QAction* actionOverview = nullptr;
    QAction* actionMarkCurrent = nullptr;
    QAction* actionMarkAllComplete = nullptr;
    QAction* actionEditExpected = nullptr;
    QAction* actionClearExpected = nullptr;

private:
    int chosenRow() const;

    Ui_MainWindow& w;
    LanguageDocument& doc;
    int shownClause = -1;
};
