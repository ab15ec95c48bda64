/*
 * Adapts a db::Dataset to Qt's table model: each row is a record by position, and each column
 * reads the field named by its GridColumn. The constructor turns the dataset's rowsReset and
 * rowChanged signals into a model reset and a one-row dataChanged, so views redraw on their own.
 * Display text goes through cellText, raw values through cellValue, and colours and bold come from
 * an optional per-cell styler. setData writes through the dataset's cursor, moving it to the row
 * and entering edit state first.
 */
#include "platform/ui/dataset_model.h"

#include "platform/db/dataset.h"
#include "platform/db/number_mask.h"

namespace ui
{

namespace
{

// A value that converts to a number gets the column's mask; a null value, a non-numeric text or an
// empty mask falls back to the dataset's plain display text.
QString cellText(const QVariant& value, const QString& mask)
{
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    if (!mask.isEmpty() && !value.isNull() && isNumber)
        return db::maskedNumber(number, mask);
    return db::displayText(value);
}

} // namespace

DatasetModel::DatasetModel(db::Dataset& dataset, QVector<GridColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), dataset_(dataset), columns_(std::move(columns))
{
    // An empty begin/end pair is enough: views drop every index and ask rowCount again, which
    // reads the dataset anew.
    connect(&dataset_, &db::Dataset::rowsReset, this, [this] {
        beginResetModel();
        endResetModel();
    });
    connect(&dataset_, &db::Dataset::rowChanged, this,
            [this](int row) { emit dataChanged(index(row, 0), index(row, columnCount() - 1)); });
}

int DatasetModel::rowCount(const QModelIndex& parent) const
{
    // A closed dataset shows no rows, so views never read values from it.
    return parent.isValid() || !dataset_.active() ? 0 : dataset_.recordCount();
}

int DatasetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant DatasetModel::cellValue(int row, int column) const
{
    // A field the dataset does not know (index below zero) gives an empty value instead of a read.
    const int field = dataset_.fieldIndex(columns_.value(column).field);
    return field < 0 ? QVariant() : dataset_.value(row, field);
}

QVariant DatasetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const GridColumn& column = columns_[index.column()];
    switch (role) {
    case Qt::DisplayRole:
        return cellText(cellValue(index.row(), index.column()), column.mask);
    case Qt::EditRole:
        return cellValue(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(column.alignment);
    case Qt::FontRole:
    case Qt::ForegroundRole:
    case Qt::BackgroundRole: {
        // Without a styler, or with a CellStyle member left unset, the role falls to the view's
        // default.
        if (!styler_)
            return {};
        const CellStyle style = styler_(index.row(), index.column());
        if (role == Qt::FontRole && style.bold) {
            QFont font;
            font.setBold(*style.bold);
            return font;
        }
        if (role == Qt::ForegroundRole && style.foreground)
            return QBrush(*style.foreground);
        if (role == Qt::BackgroundRole && style.background)
            return QBrush(*style.background);
        return {};
    }
    default:
        return {};
    }
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return columns_.value(section).title;
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags DatasetModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && columns_[index.column()].editable)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool DatasetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !columns_[index.column()].editable)
        return false;
    // recNo counts records from 1 and rows count from 0, so row 2 is record 3; the cursor moves
    // only when it is elsewhere.
    if (dataset_.recNo() != index.row() + 1)
        dataset_.setRecNo(index.row() + 1);
    // Edit state is entered only from Browse; a dataset already editing or inserting keeps its
    // state.
    if (dataset_.state() == db::DatasetState::Browse)
        dataset_.edit();
    dataset_.fieldByName(columns_[index.column()].field).setValue(value);
    return true;
}

} // namespace ui
