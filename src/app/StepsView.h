#pragma once

#include "grammar/ParseStop.h"

#include <QDockWidget>
#include <QList>
#include <QStringList>

#include <vector>

class Parser;
class StepRecorder;
struct ParseStep;
struct WhyNot;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

// The "Steps" dock: every combination of the current clause's parse in
// order, and why the rules left did not combine. Choosing a row shows the
// constituents as they stood after that step; Up and Down go from step to
// step; clicking a rule asks for its line in the rules pane.
class StepsView : public QDockWidget {
    Q_OBJECT

public:
    enum Column { StepColumn, PassColumn, RuleColumn, JoinedColumn };

    explicit StepsView(QWidget* parent);

    // Fills the list after a rebuild, which drew the final tree: no step
    // stays chosen. `rules` are the rules pane's lines, to quote each
    // step's rule as it is written there. `stop` says which limit, if any,
    // ended the parse.
    // `notes` follow the reasons: what a complete parse's phrases lack.
    void showSteps(const std::vector<ParseStep>& steps, const QStringList& rules,
        const QList<WhyNot>& reasons, int constituents, const ParseStop& stop = {},
        const QStringList& notes = {});
    // The same for the parse `parser` just made with `record` listening.
    void showParse(
        const StepRecorder& record, const Parser& parser, const QStringList& rules, bool rtl);
    // The step shown, from 0; -1 for the final tree.
    int shownStep() const;

    QTableWidget* table = nullptr;
    QPushButton* finalTree = nullptr;
    QLabel* summary = nullptr;
    QPlainTextEdit* whyNot = nullptr;

Q_SIGNALS:
    // -1: the final tree.
    void stepChosen(int index);
    void ruleLineChosen(int line);

private:
    std::vector<int> ruleLines; // per row
    QStringList shownRows; // per row, to know the same steps again
};
