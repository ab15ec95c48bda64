#pragma once

#include "platform/ui/dataset_model.h"

#include <QTableView>

namespace ui
{

// A grid over a dataset: one row per record, whole-row selection that stays
// visible without focus, and the grid's current row kept in step with the
// dataset's cursor both ways.
class DataGrid : public QTableView
{
    Q_OBJECT

public:
    explicit DataGrid(QWidget* parent = nullptr);

    // Shows a dataset through a model of the grid's own.
    void bind(db::Dataset& dataset, const QVector<GridColumn>& columns);
    // Shows another model, without re-reading anything; the grid does not own it.
    void showModel(DatasetModel* model);
    DatasetModel* datasetModel() const { return model_; }
    void setBoldCenteredTitles();

signals:
    // A double click on a row (the dataset's cursor is already on it).
    void rowDoubleClicked();

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void followCursor(int row);

    DatasetModel* model_ = nullptr;
    QMetaObject::Connection cursorConnection_;
    QMetaObject::Connection resetConnection_;
    bool syncing_ = false;
};

} // namespace ui
