/*
 * Builds a dock with a table over the overview model, and a line of counts and two marking buttons
 * above it. A double click and Enter both end in rowChosen with the row's number; the dock itself
 * pages nowhere. The selection is set through showCurrentRow() and read through selectedRow(). The
 * counts are fetched from the model at the start and again whenever it signals a change or a
 * reset. The model is held by reference and must outlive the dock.
 */
#include "app/ClausesOverview.h"
#include "app/ListTable.h"

#include "workbench/OverviewModel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Enter chooses the current row, as a double click does; the view's own
// "activated" would also fire on a single click under some styles.
class RowTable : public QTableView {
public:
    using QTableView::QTableView;
    // Called without a test, and an empty std::function throws, so it has to be set before the
    // table can receive keys.
    std::function<void(int)> chosen;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Key_Return is the main key and Key_Enter the number pad's. With no current row the key
        // goes on to the view.
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            && currentIndex().isValid()) {
            chosen(currentIndex().row());
            return;
        }
        QTableView::keyPressEvent(event);
    }
};

} // namespace

ClausesOverview::ClausesOverview(OverviewModel& model, QWidget* parent)
    : QDockWidget(tr("Clauses"), parent)
    , model(model)
{
    setObjectName(QStringLiteral("dockWidget_clauses"));
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(4, 4, 4, 4);

    auto* top = new QHBoxLayout();
    counts = new QLabel(body);
    counts->setObjectName(QStringLiteral("label_counts"));
    counts->setTextInteractionFlags(Qt::TextSelectableByMouse);
    top->addWidget(counts, 1);
    markCurrent = new QPushButton(tr("Mark Current as Expected"), body);
    markCurrent->setObjectName(QStringLiteral("pushButton_markCurrent"));
    markCurrent->setToolTip(tr("Keep the current clause's parse as the one it should give"));
    top->addWidget(markCurrent);
    markAllComplete = new QPushButton(tr("Mark All Complete"), body);
    markAllComplete->setObjectName(QStringLiteral("pushButton_markAllComplete"));
    markAllComplete->setToolTip(
        tr("Keep the parse of every complete clause as the one it should give"));
    top->addWidget(markAllComplete);
    layout->addLayout(top);

    auto* rows = new RowTable(body);
    rows->chosen = [this](int row) { Q_EMIT rowChosen(row); };
    table = rows;
    table->setObjectName(QStringLiteral("tableView_clauses"));
    table->setAccessibleName(tr("Clauses"));
    table->setAccessibleDescription(
        tr("Every clause of the language with its status and its expected parse"));
    // The model comes before the widths: until it is set the header has no columns, and setting a
    // width would have no effect.
    table->setModel(&model);
    setUpListTable(table);
    table->setColumnWidth(OverviewModel::NumberColumn, 40);
    table->setColumnWidth(OverviewModel::WordsColumn, 240);
    table->setColumnWidth(OverviewModel::StatusColumn, 110);
    table->setColumnWidth(OverviewModel::ExpectedColumn, 380);
    table->setColumnWidth(OverviewModel::ChangeColumn, 120);
    layout->addWidget(table, 1);
    connect(table, &QAbstractItemView::doubleClicked, this,
        [this](const QModelIndex& index) { Q_EMIT rowChosen(index.row()); });
    setWidget(body);

    connect(&model, &OverviewModel::countsChanged, this, &ClausesOverview::updateCounts);
    connect(&model, &QAbstractItemModel::modelReset, this, &ClausesOverview::updateCounts);
    // The signals tell only of later changes, so the first text is set by hand.
    updateCounts();
}

// A row outside the model clears the selection: with 5 rows, 0 to 4 are selected, while -1 and 5
// clear it.
void ClausesOverview::showCurrentRow(int row)
{
    if (row < 0 || row >= model.rowCount()) {
        table->clearSelection();
        return;
    }
    // Both tests are needed: clearSelection() leaves the current index where it was, so a row can
    // be current without being selected.
    if (table->currentIndex().row() == row && table->selectionModel()->isRowSelected(row, {}))
        return;
    table->selectRow(row);
}

// Reads the selection, not the current index, which can still name a row after the selection was
// cleared.
int ClausesOverview::selectedRow() const
{
    const QModelIndexList rows = table->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void ClausesOverview::setRowActions(const QList<QAction*>& actions)
{
    // A right click selects the row under it before the menu opens.
    table->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The table does not take ownership of the actions, so whoever made them keeps them alive.
    table->addActions(actions);
}

void ClausesOverview::updateCounts()
{
    counts->setText(model.countsText());
}
