#pragma once

#include "document/LanguageDocument.h"
#include "marks/LanguageMarks.h"
#include "marks/Marks.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <QVector>

#include <optional>

class ArrowHeadPicking;
class QMenu;
class Ui_MainWindow;
struct NODE;

// The marks in the main window: the document's marks of the current clause
// handed to the tree pane and the exports, and the tree pane's menu that
// sets them, with undo and redo.
class MainWindowMarks : public QObject, public ClauseFollower {
    Q_OBJECT

public:
    MainWindowMarks(Ui_MainWindow& window, LanguageDocument& document);

    // At the end of every language switch, and when the file changed outside.
    void languageLoaded();
    void clauseInserted(int) override { clausesMoving(); }
    void clauseRemoving(int, RemovalHistory::Removal&) override { clausesMoving(); }
    void clauseRestored(int, const RemovalHistory::Removal&) override { clausesMoving(); }

    // The current clause's marks.
    QVector<Mark> current() const;
    // The marks line of every clause, in clause order.
    QStringList allLines(int clauseCount) const;
    // How many of the current clause's marks the tree has no node for.
    int notPlaced() const;

    // The menu for the node at `pos` of the tree pane; none off a node.
    QMenu* menuAt(const QPoint& pos);
    // Undo and redo of the marks set from the menu; false with none left.
    bool undo();
    bool redo();
    bool canUndo() const;
    // After "Arrow To…", until its head is picked or the picking given up.
    ArrowHeadPicking* const arrowPicking;

    LanguageMarks& marks; // the document's

private:
    struct Edit {
        QString language;
        int clause = 0;
        QString before, after;
    };
    void edit(const NODE* node, const std::function<void(MarksLine&, const NodeAddress&)>& change);
    void put(const QString& language, int clause, const QString& line);
    void drawArrow(const NodeAddress& tail, const NODE* head);
    void forgetEdits();
    void clausesMoving();

    Ui_MainWindow& w;
    LanguageDocument& doc;
    QVector<Edit> undos, redos;
};
