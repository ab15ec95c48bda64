#include "refdata/steps_grid.h"

#include "platform/db/dataset.h"
#include "platform/db/field.h"
#include "platform/ui/host.h"
#include "platform/ui/limit_hint.h"
#include "refdata/number_rule.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QStyledItemDelegate>

namespace
{

// What each column of a step takes: the threshold and the bonus are whole
// numbers, the price has at most four decimals, as the record price is rounded.
NumberRule stepRule(const QString& field)
{
    if (field.compare(QLatin1String("price"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("Цена"), 9, 4};
    if (field.compare(QLatin1String("prize"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("Премия, %"), 3, 0};
    return {QStringLiteral("Норматив"), 9, 0};
}

// Edits a cell as text in the workstation's notation, held to its column's
// rule, and hands the model a value of the field's type; an empty cell is null.
// A digit past the rule shows the column's limit in the grid's hint.
class TextCellDelegate : public QStyledItemDelegate
{
public:
    TextCellDelegate(QLabel* limitHint, QObject* parent)
        : QStyledItemDelegate(parent), limitHint_(limitHint)
    {
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override
    {
        auto* editor = new QLineEdit(parent);
        holdToRule(editor, ruleOf(index), QLocale().decimalPoint().at(0), limitHint_);
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        static_cast<QLineEdit*>(editor)->setText(db::displayText(index.data(Qt::EditRole)));
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override
    {
        const QString typed = static_cast<QLineEdit*>(editor)->text().trimmed();
        if (typed.isEmpty()) {
            model->setData(index, QVariant(), Qt::EditRole);
            return;
        }
        const NumberRule rule = ruleOf(index);
        const std::optional<double> number = checkedNumber(typed, rule);
        if (!number)
            return;
        model->setData(index,
                       rule.decimals == 0 ? QVariant(static_cast<int>(*number)) : QVariant(*number),
                       Qt::EditRole);
    }

private:
    QLabel* limitHint_;

    static NumberRule ruleOf(const QModelIndex& index)
    {
        const auto* grid = static_cast<const ui::DatasetModel*>(index.model());
        return stepRule(grid->columns()[index.column()].field);
    }
};

} // namespace

StepsGrid::StepsGrid(QWidget* parent) : ui::DataGrid(parent)
{
    limitHint = ui::limitHintLabel(largestNumber(stepRule(QStringLiteral("price"))));
    setItemDelegate(new TextCellDelegate(limitHint, this));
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
    // What is still in the cell's editor belongs to the row being left; a text
    // refused there is dropped with the editor.
    if (!commitEditor(previous))
        ui::DataGrid::closeEditor(indexWidget(previous), QAbstractItemDelegate::NoHint);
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

bool StepsGrid::commitEditor(const QModelIndex& cell)
{
    QWidget* editor = indexWidget(cell);
    if (!editor)
        return true;
    // The delegate refuses a text its column does not take, with a message;
    // the editor then stays open with the text as typed.
    const auto* line = qobject_cast<QLineEdit*>(editor);
    const bool refused = line && !line->text().trimmed().isEmpty() && !line->hasAcceptableInput();
    commitData(editor);
    if (refused)
        return false;
    ui::DataGrid::closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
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
