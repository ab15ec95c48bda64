#pragma once

#include "platform/ui/data_grid.h"

#include <QLabel>
#include <functional>

// The editable grid of the piece-rate steps. Cells are edited as text in the
// workstation's notation. Before the current cell moves to another cell the
// grid asks its window to deal with a pending change; Insert, and Down on the
// last row, ask for a new row.
class StepsGrid : public ui::DataGrid
{
    Q_OBJECT

public:
    explicit StepsGrid(QWidget* parent = nullptr);

    // Called when the current cell is about to move (to another row when the
    // flag says so). Answers true when it re-read the rows: the grid then
    // stays on the dataset's current row, in the column it was moving to.
    std::function<bool(bool toAnotherRow)> leavingCell;

    // Where a cell's editor shows its column's limit when a typed digit goes
    // past it; the window places it.
    QLabel* limitHint;

    // Hands what is typed in an open editor to the row and closes the editor;
    // answers false, the editor left open, when the text was refused.
    bool commitEditor(const QModelIndex& cell);

signals:
    void newRowWanted();

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    // Tab and Backtab out of an editor go on editing in the next cell, which after
    // a re-read is found on the stored row.
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool leaving_ = false;
};
