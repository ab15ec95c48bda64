#pragma once

#include "platform/ui/dataset_model.h"

#include <QColor>
#include <QPalette>
#include <QStringList>
#include <array>
#include <optional>

namespace timesheet
{

// The month names as the time sheet lists and headings write them, January first.
const QStringList& monthNames();

// How a day column of a month's grid is shown: a working day, a Saturday or Sunday (red),
// or a day past the month's end (its values vanish, its title is grey).
enum class DayColumn { Workday, Weekend, PastMonthEnd };

// Days 1 to 31 of the month; day d is at index d - 1.
using MonthColumns = std::array<DayColumn, 31>;
MonthColumns monthColumns(int month, int year);

// The title colour of a day column; nullopt keeps the grid's own.
std::optional<QColor> dayTitleColor(DayColumn column);

// How a day cell holding a number of hours is drawn: a 0 fades into its column, a normal
// working day of 8 hours is bold, anything longer is bold on light green.
ui::CellStyle dayCellStyle(int hours, DayColumn column, const QPalette& palette);

} // namespace timesheet
