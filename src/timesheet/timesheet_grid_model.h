#pragma once

#include "platform/ui/dataset_model.h"
#include "timesheet/month_columns.h"

namespace timesheet
{

// One shift's month in a grid: the worker's name, days 1 to 31 and the month's total. Day
// columns take their colours from the month shown, and day cells follow the painting rules.
class TimesheetGridModel : public ui::DatasetModel
{
    Q_OBJECT

public:
    static constexpr int firstDayColumn = 1;

    explicit TimesheetGridModel(db::Dataset& dataset, QObject* parent = nullptr);

    void setMonthColumns(const MonthColumns& columns);
    const MonthColumns& monthColumns() const { return days_; }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    // The day shown in a grid column, or 0 for the name and total columns.
    static int dayOf(int column);

    MonthColumns days_{}; // every day a working day until a month is shown
};

} // namespace timesheet
