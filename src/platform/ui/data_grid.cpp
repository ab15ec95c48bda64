/*
 * A read-only table view that selects one whole row at a time and shows a dataset through a
 * DatasetModel. It keeps the view's current row and the dataset's cursor in step in both
 * directions: cursor moves and model resets move the selection, and a row picked by the user sets
 * the dataset's record number. The syncing_ flag stops each direction from setting off the other.
 * Dataset record numbers are 1-based, while grid rows are 0-based.
 */
#include "platform/ui/data_grid.h"

#include "platform/db/dataset.h"
#include "platform/ui/guard.h"

#include <QHeaderView>
#include <QMouseEvent>

namespace ui
{

DataGrid::DataGrid(QWidget* parent) : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The column widths are those of the plant's workstations, laid out for a small font.
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
    verticalHeader()->hide();
    // Row height follows the small font: its line height plus 6 pixels.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // The inactive highlight copies the active one, so the selected row looks the same when the
    // grid loses focus.
    QPalette keep = palette();
    keep.setColor(QPalette::Inactive, QPalette::Highlight,
                  keep.color(QPalette::Active, QPalette::Highlight));
    keep.setColor(QPalette::Inactive, QPalette::HighlightedText,
                  keep.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(keep);
}

void DataGrid::bind(db::Dataset& dataset, const QVector<GridColumn>& columns)
{
    // The model is parented to the grid, which deletes it along with itself.
    showModel(new DatasetModel(dataset, columns, this));
}

void DataGrid::showModel(DatasetModel* model)
{
    // The connections to the previous model and dataset are dropped first, so only the model now
    // shown drives the grid.
    disconnect(cursorConnection_);
    disconnect(resetConnection_);
    model_ = model;
    setModel(model_);
    // Column settings are matched by position: model column i takes the width and visibility of
    // columns[i].
    const QVector<GridColumn>& columns = model_->columns();
    for (int i = 0; i < columns.size(); ++i) {
        setColumnWidth(i, columns[i].width);
        setColumnHidden(i, !columns[i].visible);
    }
    cursorConnection_ =
        connect(&model_->dataset(), &db::Dataset::cursorMoved, this, &DataGrid::followCursor);
    resetConnection_ = connect(model_, &QAbstractItemModel::modelReset, this,
                               [this] { followCursor(model_->dataset().recNo() - 1); });
    followCursor(model_->dataset().recNo() - 1);
}

void DataGrid::setBoldCenteredTitles()
{
    QFont bold = horizontalHeader()->font();
    bold.setBold(true);
    horizontalHeader()->setFont(bold);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
}

void DataGrid::followCursor(int row)
{
    // A call made while a sync is already running is ignored, and so is any call made before a
    // model is shown.
    if (syncing_ || !model_)
        return;
    syncing_ = true;
    // A row out of range, such as -1 for record number 0, clears the selection.
    if (row < 0 || row >= model_->rowCount()) {
        selectionModel()->clear();
    } else {
        // The current column is kept; with no current index the column is -1, and it falls back to
        // column 0.
        const int column = std::max(0, currentIndex().column());
        const QModelIndex target = model_->index(row, column);
        selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect |
                                                      QItemSelectionModel::Rows);
        scrollTo(target);
    }
    syncing_ = false;
}

void DataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // A move to another column within the same row leaves the dataset alone.
    if (syncing_ || !model_ || !current.isValid() || current.row() == previous.row())
        return;
    syncing_ = true;
    // Any cursorMoved raised while the record number is being set finds syncing_ on, so
    // followCursor ignores it.
    runGuarded([&] { model_->dataset().setRecNo(current.row() + 1); });
    syncing_ = false;
}

void DataGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
    // A double-click on empty space below the rows emits nothing.
    if (indexAt(event->position().toPoint()).isValid())
        emit rowDoubleClicked();
}

} // namespace ui
