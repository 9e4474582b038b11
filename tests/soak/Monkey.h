#pragma once

#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class Ui_MainWindow;
class MonkeyDialogs;
class Workspace;

// A seeded stream of ordinary actions on the real main window: typing into
// both panes, paging, clauses and languages added and removed, the toolbar's
// controls, copies, exports, undo, zoom and the overview; another program
// editing the language's files, and a second process trying the folder. The same seed gives
// the same actions. After each action `check()` says what no longer holds.
class Monkey {
public:
    Monkey(Ui_MainWindow& window, MonkeyDialogs& dialogs, Workspace& workspace,
        const QString& workingDir, quint64 seed);

    // The second process's side: tries the folder's lock; 0 when it is
    // held by the running window, as it must be.
    static int tryFolderLock(const QString& folder);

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

    QString editOutside();
    QString secondProcess();
    QString filesProblem();
    QString currentClauseProblem();

    Ui_MainWindow& w;
    MonkeyDialogs& dialogs;
    Workspace& workspace;
    QString dir;
    QRandomGenerator rng;
    std::vector<Weighted> actions;
    int totalWeight = 0;
    // What an action itself found broken; check() reports it.
    QString actionFault;
};
