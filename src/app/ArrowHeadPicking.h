#pragma once

#include "marks/MarkPlacement.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

class TreeDiagram;
struct NODE;

// After "Arrow To…" the arrow's tail waits, ringed on the tree pane, while
// its head is picked: by a click, or by moving to it with the arrow keys and
// pressing Return, Enter or Space. Esc, leaving the pane, or a tree of
// another clause ends the picking without an arrow.
class ArrowHeadPicking : public QObject {
    Q_OBJECT

public:
    // `draw` makes the arrow from the tail to the head on the shown tree;
    // `say` puts a text on the status bar; `shownClause` names the clause
    // whose tree the pane shows, so that another one's ends the picking.
    ArrowHeadPicking(TreeDiagram& diagram,
        std::function<void(const NodeAddress& tail, const NODE* head)> draw,
        std::function<void(const QString&)> say, std::function<QString()> shownClause);

    bool picking() const { return tail.has_value(); }
    // Starts with the tail at `from`, a node of the shown tree.
    void begin(const NODE* from);
    // Ends with no arrow; `why` goes on the status bar unless empty.
    void cancel(const QString& why = QString());
    // A click on the pane at `pos`: its node is the head.
    void clicked(const QPoint& pos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void finish(const NODE* head);
    void treeChanged();

    TreeDiagram& diagram;
    std::function<void(const NodeAddress&, const NODE*)> draw;
    std::function<void(const QString&)> say;
    std::function<QString()> shownClause;
    std::optional<NodeAddress> tail;
    QString tailClause;
};
