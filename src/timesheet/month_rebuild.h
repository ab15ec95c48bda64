#pragma once

#include <functional>

class TDataModule6;

namespace timesheet
{

// Throws the month's time sheet rows away, for every shift including overtime, and computes
// them again from the production records: one row per worker and shift with records in the
// month, each day cell the total hours of that worker's records of that shift and day
// (accepted or not, empty hours counting 0), 0 on days without records.
//
// All of it is one transaction of two set-based statements, whatever the size of the plant: a
// failure leaves the month's rows exactly as they were. The month stays locked against record
// writes until the rebuild ends, so a cell written meanwhile on another workstation lands in
// the rebuilt rows instead of being lost. daysGathered is called with the month's number of
// days once all of them have been gathered.
void rebuildMonth(TDataModule6& dataModule, int month, int year,
                  const std::function<void(int daysGathered)>& daysGathered);

} // namespace timesheet
