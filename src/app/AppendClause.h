#pragma once

#include <QObject>

class QAction;
class Ui_MainWindow;

// Clauses > Append Clause: an empty clause after the last one, shown, for
// those who add clauses in order. Add Clause keeps putting one before the
// clause shown; this is the same addition at the end of the list, with
// everything that follows the clauses (overview, marks, glosses, the
// removed clauses' places) kept in step as Add Clause keeps it.
class AppendClause : public QObject {
    Q_OBJECT

public:
    // Puts the entry after Add Clause in the window's Clauses menu.
    explicit AppendClause(Ui_MainWindow& window);

    void append();

    QAction* action = nullptr;

private:
    bool allowed() const;

    Ui_MainWindow& w;
};
