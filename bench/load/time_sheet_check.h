#pragma once

namespace db
{
class Connection;
}

namespace load
{

// The time sheet's faults against the records (bench/plant-check.sql): cells
// off their records' hours, record days without a row, repeated rows.
int timeSheetViolations(const db::Connection& connection);

// The worker days whose records hold more than 24 hours over all shifts.
int daysOverHours(const db::Connection& connection);

} // namespace load
