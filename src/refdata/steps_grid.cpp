#include "refdata/steps_grid.h"

#include "platform/db/dataset.h"
#include "platform/db/field.h"
#include "platform/ui/host.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QStyledItemDelegate>
#include <optional>

namespace
{

// A typed value in the type of its field: empty is null, numbers are read in
// the workstation's notation (a full stop is taken as well).
std::optional<QVariant> typedValue(const QString& typed, QMetaType type)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return QVariant();
    const QLocale workstation;
    const QLocale c = QLocale::c();
    bool ok = false;
    const bool fraction = type.id() == QMetaType::Double || type.id() == QMetaType::Float;
    if (!fraction) {
        int number = workstation.toInt(text, &ok);
        if (!ok)
            number = c.toInt(text, &ok);
        return ok ? std::optional<QVariant>(number) : std::nullopt;
    }
    double number = workstation.toDouble(text, &ok);
    if (!ok)
        number = c.toDouble(text, &ok);
    return ok ? std::optional<QVariant>(number) : std::nullopt;
}

// Edits a cell as plain text and hands the model a value of the field's type.
class TextCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override
    {
        return new QLineEdit(parent);
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        static_cast<QLineEdit*>(editor)->setText(db::displayText(index.data(Qt::EditRole)));
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override
    {
        const auto* grid = static_cast<ui::DatasetModel*>(model);
        const db::Dataset& dataset = grid->dataset();
        const QString typed = static_cast<QLineEdit*>(editor)->text();
        const int field = dataset.fieldIndex(grid->columns()[index.column()].field);
        const std::optional<QVariant> value = typedValue(typed, dataset.fieldType(field));
        if (!value) {
            ui::showError(QStringLiteral("«%1» не является числом").arg(typed));
            return;
        }
        model->setData(index, *value, Qt::EditRole);
    }
};

} // namespace

StepsGrid::StepsGrid(QWidget* parent) : ui::DataGrid(parent)
{
    setItemDelegate(new TextCellDelegate(this));
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
}

void StepsGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // The grid following the dataset's own cursor is no move of the user's.
    const bool followsDataset =
        current.row() != previous.row() && datasetModel()->dataset().recNo() - 1 == current.row();
    if (leaving_ || followsDataset || !leavingCell || !current.isValid() || !previous.isValid() ||
        current == previous) {
        ui::DataGrid::currentChanged(current, previous);
        return;
    }
    // What is still in the cell's editor belongs to the row being left.
    commitEditor(previous);
    const int row = current.row();
    const int column = current.column();
    leaving_ = true;
    const bool reread = leavingCell(row != previous.row());
    leaving_ = false;
    if (!reread && currentIndex() == current) {
        ui::DataGrid::currentChanged(current, previous);
        return;
    }
    // The rows were put together anew (re-read, or a new row dropped) and the grid
    // already follows the dataset; the cell moved to is found again, after a re-read
    // on the stored row.
    const QModelIndex target =
        model()->index(reread ? datasetModel()->dataset().recNo() - 1 : row, column);
    if (currentIndex() != target)
        setCurrentIndex(target);
}

void StepsGrid::commitEditor(const QModelIndex& cell)
{
    if (QWidget* editor = indexWidget(cell)) {
        commitData(editor);
        ui::DataGrid::closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void StepsGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    const bool forward = hint == QAbstractItemDelegate::EditNextItem;
    if (!forward && hint != QAbstractItemDelegate::EditPreviousItem) {
        ui::DataGrid::closeEditor(editor, hint);
        return;
    }
    ui::DataGrid::closeEditor(editor, QAbstractItemDelegate::NoHint);
    setCurrentIndex(moveCursor(forward ? MoveNext : MovePrevious, Qt::NoModifier));
    const QModelIndex next = currentIndex();
    if (next.isValid() && next.flags().testFlag(Qt::ItemIsEditable))
        edit(next);
}

void StepsGrid::keyPressEvent(QKeyEvent* event)
{
    const bool onLastRow = currentIndex().row() == model()->rowCount() - 1;
    if (event->key() == Qt::Key_Insert || (event->key() == Qt::Key_Down && onLastRow)) {
        emit newRowWanted();
        return;
    }
    ui::DataGrid::keyPressEvent(event);
}
