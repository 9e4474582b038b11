#pragma once

#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class Ui_MainWindow;
class MonkeyDialogs;
class SaveQueue;

// A seeded stream of ordinary actions on the real main window: typing into
// both panes, paging, clauses and languages added and removed, the toolbar's
// controls, copies, exports, undo, zoom and the overview. The same seed gives
// the same actions. After each action `check()` says what no longer holds.
class Monkey {
public:
    Monkey(Ui_MainWindow& window, MonkeyDialogs& dialogs, SaveQueue& saves,
           const QString& workingDir, quint64 seed);

    // Runs one action; returns what it did, for the log of a failing run.
    QString act();
    // Empty when every invariant holds, otherwise what broke.
    QString check();

private:
    using Action = std::function<QString()>;
    struct Weighted {
        int weight;
        Action action;
    };

    QString typeInto(class QTextEdit* pane, const QString& text, int run = 1);
    QString randomClauseText(int length);
    QString randomRuleText(int length);
    QString languageName();
    int pick(int n) { return int(rng.bounded(quint32(n))); }
    bool coin() { return rng.bounded(2u) == 1; }

    QString filesProblem();
    QString currentClauseProblem();

    Ui_MainWindow& w;
    MonkeyDialogs& dialogs;
    SaveQueue& saves;
    QString dir;
    QRandomGenerator rng;
    std::vector<Weighted> actions;
    int totalWeight = 0;
};
