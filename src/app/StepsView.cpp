/*
 * Lists the steps of a parse in a table, with a summary line above it and the reasons for an
 * unfinished result below. showParse reads the parser and the recorder and hands the result to
 * showSteps, which refills the table only when its rows would differ from those shown. Row
 * changes, clicks on a rule and the button go out as signals, with -1 standing for the final tree.
 * ruleLines and shownRows describe the rows now in the table, so all three must change together.
 */
#include "app/StepsView.h"
#include "app/ListTable.h"

#include "grammar/LackingDaughters.h"
#include "grammar/Parser.h"
#include "grammar/StepRecorder.h"
#include "grammar/WhyNot.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QString passName(ParseObserver::Pass pass)
{
    switch (pass) {
    case ParseObserver::Pass::HeadDriven:
        return StepsView::tr("head-driven");
    case ParseObserver::Pass::Forward:
        return StepsView::tr("forward attachment");
    case ParseObserver::Pass::Backward:
        return StepsView::tr("backward attachment");
    }
    // Reached only by a value that none of the cases names. As the switch has no default, a
    // compiler can warn when a pass is added without a label.
    return QString();
}

QTableWidgetItem* cell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    // Leaves out Qt::ItemIsEditable, which a new item has, so a double click cannot change a
    // cell's text.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

} // namespace

StepsView::StepsView(QWidget* parent)
    : QDockWidget(tr("Steps"), parent)
{
    setObjectName(QStringLiteral("dockWidget_steps"));
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(4, 4, 4, 4);

    auto* top = new QHBoxLayout();
    summary = new QLabel(body);
    summary->setObjectName(QStringLiteral("label_stepsSummary"));
    top->addWidget(summary, 1);
    finalTree = new QPushButton(tr("Final Tree"), body);
    finalTree->setObjectName(QStringLiteral("pushButton_finalTree"));
    finalTree->setToolTip(tr("Draw the tree the parse ended with"));
    top->addWidget(finalTree);
    layout->addLayout(top);

    auto* split = new QSplitter(Qt::Vertical, body);
    table = new QTableWidget(0, 4, split);
    table->setObjectName(QStringLiteral("tableWidget_steps"));
    table->setAccessibleName(tr("Steps"));
    table->setAccessibleDescription(tr("How the tree was built, one step a row"));
    table->setHorizontalHeaderLabels({ tr("Step"), tr("Pass"), tr("Rule"), tr("Joined") });
    setUpListTable(table);
    table->setColumnWidth(StepColumn, 36);
    // Measured from the translated label, so the width follows both language and font, with 16
    // pixels to spare.
    table->setColumnWidth(PassColumn,
        table->fontMetrics().horizontalAdvance(passName(ParseObserver::Pass::Backward)) + 16);
    table->setColumnWidth(RuleColumn, 170);
    whyNot = new QPlainTextEdit(split);
    whyNot->setObjectName(QStringLiteral("plainTextEdit_whyNot"));
    whyNot->setAccessibleName(tr("Why not"));
    whyNot->setAccessibleDescription(tr("Why the clause did not come to one tree"));
    whyNot->setReadOnly(true);
    whyNot->setPlaceholderText(
        tr("When the clause ends in more than one constituent, why the rules left did not "
           "combine is told here."));
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    layout->addWidget(split, 1);
    setWidget(body);

    // With a row current, clearing the cell already sends -1 through currentCellChanged, so
    // listeners may hear it twice. With none current that signal stays silent, and the explicit
    // one here is what asks for the tree.
    connect(finalTree, &QPushButton::clicked, this, [this] {
        // Choosing no row draws the final tree.
        table->setCurrentCell(-1, -1);
        table->clearSelection();
        Q_EMIT stepChosen(-1);
    });
    connect(
        table, &QTableWidget::currentCellChanged, this, [this](int row, int, int previousRow, int) {
            // Moving sideways, say from row 3, column 0 to row 3, column 2, stays on the same step
            // and sends nothing.
            if (row != previousRow)
                Q_EMIT stepChosen(row);
        });
    connect(table, &QTableWidget::cellClicked, this, [this](int row, int column) {
        // ruleLines is indexed by row, hence the bounds check. A step with a negative rule line
        // has no line to select, so a click there sends nothing.
        if (column == RuleColumn && row >= 0 && row < int(ruleLines.size())
            && ruleLines[size_t(row)] >= 0)
            Q_EMIT ruleLineChosen(ruleLines[size_t(row)]);
    });
}

int StepsView::shownStep() const
{
    // The current row alone is not enough: Qt can make a cell current without selecting it, for
    // instance when the table gets the focus. Without a selection the answer is the final tree.
    return table->selectionModel()->hasSelection() ? table->currentRow() : -1;
}

void StepsView::showParse(
    const StepRecorder& record, const Parser& parser, const QStringList& rules, bool rtl)
{
    // The parser must still hold the parse that was recorded, as the stop, the constituents and
    // the reasons are all read from it here. The view itself keeps only texts and line numbers, no
    // reference to parser or record.
    const ParseStop stop = ParseStop::of(parser);
    const int constituents = int(parser.constituent.size());
    QStringList notes;
    // What a limit left is not what the rules made of the clause.
    if (constituents == 1 && stop.limit == Parser::Limit::None) {
        for (const LackingDaughter& l : lackingDaughters(parser))
            notes << tr("The clause is complete, but %1.").arg(lackingText(l));
    }
    // The leading :: is needed: inside the class, plain whyNot means the text box member, which
    // hides the function of that name.
    showSteps(record.steps, rules, ::whyNot(record, parser, rtl), constituents, stop, notes);
}

void StepsView::showSteps(const std::vector<ParseStep>& steps, const QStringList& rules,
    const QList<WhyNot>& reasons, int constituents, const ParseStop& stop, const QStringList& notes)
{
    // A row is the same only when its rule is the same line with the same
    // text: a line inserted above a rule moves it without changing a step.
    QStringList shown;
    for (const ParseStep& s : steps)
        shown << s.after + QLatin1Char('\n') + QString::number(s.ruleLine) + QLatin1Char('\n')
                + rules.value(s.ruleLine);
    // Each rebuild draws the final tree, so no step stays chosen.
    const QSignalBlocker quiet(table);
    // The table's signals are blocked until the end of the method, so neither this nor the refill
    // sends stepChosen.
    table->setCurrentCell(-1, -1);
    table->clearSelection();
    // When the keys are equal, the items and ruleLines still hold, because the line number and the
    // rule's text are part of each key. An empty first parse also skips the refill, since the
    // table starts with no rows.
    if (shown != shownRows) {
        // Removes the items but keeps the header labels, which clear() would take away too.
        table->clearContents();
        table->setRowCount(int(steps.size()));
        ruleLines.clear();
        for (const ParseStep& s : steps) {
            // Steps count from 1 and rows from 0, so step 1 fills row 0. The steps must come in
            // the order of their numbers without gaps: ruleLines is filled in loop order and would
            // otherwise not match the rows.
            const int row = s.number - 1;
            table->setItem(row, StepColumn, cell(QString::number(s.number)));
            table->setItem(row, PassColumn, cell(passName(s.pass)));
            const QString rule = rules.value(s.ruleLine).trimmed();
            auto* ruleCell = cell(QStringLiteral("%1: %2").arg(s.ruleLine + 1).arg(rule));
            ruleCell->setToolTip(
                tr("Click to select line %1 in the rules pane").arg(s.ruleLine + 1));
            ruleCell->setForeground(QBrush(Qt::darkBlue));
            table->setItem(row, RuleColumn, ruleCell);
            // Joining A and B into C reads "A B  →  C".
            const QString text
                = s.joined.join(QLatin1Char(' ')) + QStringLiteral("  \u2192  ") + s.result;
            auto* joined = cell(text);
            // The cell is often too narrow for the whole of it.
            joined->setToolTip(tr("%1\n\nAfter this step: %2").arg(text, s.after));
            table->setItem(row, JoinedColumn, joined);
            ruleLines.push_back(s.ruleLine);
        }
        shownRows = shown;
    }

    // In each text tr() fills %n with the number of steps and picks the plural form, leaving %1
    // and %2 for arg(). With 12 steps, 3 constituents and no limit it reads "12 steps; the clause
    // ends in 3 constituents."
    if (stop.limit != Parser::Limit::None)
        // What the limit left is not where the rules would have ended.
        summary->setText(constituents > 1
                ? tr("%n steps, then %1; the clause is left in %2 constituents.", nullptr,
                    int(steps.size()))
                      .arg(stop.text(), QString::number(constituents))
                : tr("%n steps, then %1; the clause is left as one constituent.", nullptr,
                    int(steps.size()))
                      .arg(stop.text()));
    else
        summary->setText(constituents > 1
                ? tr("%n steps; the clause ends in %1 constituents.", nullptr, int(steps.size()))
                      .arg(constituents)
                : tr("%n steps; the clause comes to one constituent.", nullptr, int(steps.size())));
    // Reasons come first, then notes, with a blank line between paragraphs. If there are none of
    // either, the text is empty and the placeholder shows.
    whyNot->setPlainText(
        (whyNotSentences(reasons, constituents, stop.limit) + notes).join(QStringLiteral("\n\n")));
}
