#pragma once

#include <QObject>

class QAction;
class LanguageDocument;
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
    AppendClause(Ui_MainWindow& window, LanguageDocument& document);

    void append();

    QAction* action = nullptr;

private:
    bool allowed() const;

    Ui_MainWindow& w;
    LanguageDocument& doc;
};
