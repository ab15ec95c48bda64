#pragma once

#include <QAbstractTableModel>
#include <QBrush>
#include <QFont>
#include <QVector>
#include <functional>
#include <optional>

namespace db
{
class Dataset;
}

namespace ui
{

struct GridColumn {
    QString field;
    QString title;
    int width = 64;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool editable = false;
    bool visible = true;
    // Display mask for numbers (see db::maskedNumber); empty for the plain text.
    QString mask = {};
};

// How one cell is painted, where it differs from the grid's default.
struct CellStyle {
    std::optional<bool> bold;
    std::optional<QColor> foreground;
    std::optional<QColor> background;
};

// The rows of a dataset as a table model. The model follows the dataset:
// opening, closing, filtering and edits show at once.
class DatasetModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using CellStyler = std::function<CellStyle(int row, int column)>;

    DatasetModel(db::Dataset& dataset, QVector<GridColumn> columns, QObject* parent = nullptr);

    db::Dataset& dataset() const { return dataset_; }
    const QVector<GridColumn>& columns() const { return columns_; }
    void setCellStyler(CellStyler styler) { styler_ = std::move(styler); }

    // The raw value of a cell, by the column's field.
    QVariant cellValue(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    db::Dataset& dataset_;
    QVector<GridColumn> columns_;
    CellStyler styler_;
};

} // namespace ui
