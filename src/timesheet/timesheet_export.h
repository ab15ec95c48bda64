#pragma once

#include <QString>
#include <functional>

namespace db
{
class Dataset;
}

namespace timesheet
{

// Writes the month's hours per worker (the open printout query: fio, sd1 … sd31) into a new
// spreadsheet through the spreadsheet channel and shows it: two heading rows, then one line
// per worker with all 31 days and the total. progress(written, total) is called once the
// spreadsheet is open and again after each worker. When the spreadsheet cannot be opened the
// channel says so and nothing is written.
void exportMonth(db::Dataset& hours, const QString& monthAndYear,
                 const std::function<void(int written, int total)>& progress);

} // namespace timesheet
