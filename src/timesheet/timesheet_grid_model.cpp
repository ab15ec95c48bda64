/*
 * Builds the grid model for one shift's dataset with 33 columns: fio, d1 to d31 and summ. dayOf
 * maps a grid column to its day, and both the cell styler and headerData use it to look up that
 * day's entry in days_. setMonthColumns replaces days_ and tells attached views that the day
 * headers and day cells changed, so they repaint in the new month's colours.
 */
#include "timesheet/timesheet_grid_model.h"

namespace timesheet
{

namespace
{

QVector<ui::GridColumn> gridColumns()
{
    QVector<ui::GridColumn> columns{{QStringLiteral("fio"), QStringLiteral("Фамилия И. О."), 200}};
    for (int day = 1; day <= 31; ++day)
        columns.append({QStringLiteral("d%1").arg(day), QString::number(day), 30, Qt::AlignCenter});
    columns.append({QStringLiteral("summ"), QStringLiteral("Итого"), 50, Qt::AlignCenter});
    return columns;
}

} // namespace

TimesheetGridModel::TimesheetGridModel(db::Dataset& dataset, QObject* parent)
    : ui::DatasetModel(dataset, gridColumns(), parent)
{
    setCellStyler([this](int row, int column) {
        const int day = dayOf(column);
        if (day == 0)
            return ui::CellStyle();
        // days_ is indexed from 0, so day 1 is entry 0.
        return dayCellStyle(cellValue(row, column).toInt(), days_[day - 1], QPalette());
    });
}

int TimesheetGridModel::dayOf(int column)
{
    // With firstDayColumn 1, column 1 gives day 1 and column 31 gives day 31. Column 0 (fio) gives
    // 0 and column 32 (summ) gives 32, and both map to 0.
    const int day = column - firstDayColumn + 1;
    return day >= 1 && day <= 31 ? day : 0;
}

void TimesheetGridModel::setMonthColumns(const MonthColumns& columns)
{
    days_ = columns;
    // firstDayColumn to firstDayColumn + 30 covers exactly the 31 day columns.
    emit headerDataChanged(Qt::Horizontal, firstDayColumn, firstDayColumn + 30);
    // With no rows, index(rowCount() - 1, …) would be invalid, so dataChanged is sent only when
    // rows exist.
    if (rowCount() > 0)
        emit dataChanged(index(0, firstDayColumn), index(rowCount() - 1, firstDayColumn + 30));
}

QVariant TimesheetGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const int day = dayOf(section);
    if (orientation == Qt::Horizontal && role == Qt::ForegroundRole && day != 0) {
        if (const auto color = dayTitleColor(days_[day - 1]))
            return QBrush(*color);
    }
    // Vertical headers, other roles, the name and total columns, and days without a title colour
    // all fall back to the base model.
    return ui::DatasetModel::headerData(section, orientation, role);
}

} // namespace timesheet
