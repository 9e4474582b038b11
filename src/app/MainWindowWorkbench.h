#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class ClausesOverview;
class OverviewModel;
class QAction;
class QMenu;
class Ui_MainWindow;

// The clauses overview in the main window: its dock, its menu, and the
// following of the window's rules, clauses and language. It writes no trace,
// no rule file and no clause file; paging to a row is the window's own
// paging.
class MainWindowWorkbench : public QObject {
    Q_OBJECT

public:
    explicit MainWindowWorkbench(Ui_MainWindow& window);
    ~MainWindowWorkbench() override;

    // After every rebuild: takes up what changed in the window.
    void follow();
    // At the end of every language switch.
    void languageLoaded();
    // A clause added or removed at `index` by the window.
    void clauseInserted(int index);
    void clauseRemoved(int index);
    // A removed clause put back at `index` by undo, with its expected parse.
    void clauseRestored(int index, const QString& expected);
    // The expected parse of the window's clause at `index`; empty when none.
    QString expectedOf(int index) const;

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
    QStringList ruleLines() const;
    int chosenRow() const;

    Ui_MainWindow& w;
    int shownClause = -1;
};
