#pragma once

#include <QDockWidget>

class OverviewModel;
class QAction;
class QLabel;
class QPushButton;
class QTableView;

// The "Clauses" dock: the overview's rows with their counts above, and the
// two ways to mark expected parses. Double click or Enter on a row asks to
// page to that clause.
class ClausesOverview : public QDockWidget {
    Q_OBJECT

public:
    ClausesOverview(OverviewModel& model, QWidget* parent);

    // Selects the window's current clause without paging to it.
    void showCurrentRow(int row);
    // The row chosen in the table (by a click, or a right click for its
    // menu); -1 when none.
    int selectedRow() const;
    // What a right click on a row offers.
    void setRowActions(const QList<QAction*>& actions);

    QTableView* table = nullptr;
    QLabel* counts = nullptr;
    QPushButton* markCurrent = nullptr;
    QPushButton* markAllComplete = nullptr;

Q_SIGNALS:
    void rowChosen(int row);

private:
    void updateCounts();

    OverviewModel& model;
};
