/*
 * Writes the open per-worker month dataset into sheet 1 of a new spreadsheet through the reports
 * channel. Row 1 holds the month, row 2 the column titles, and each record fills one row from row
 * 3 on. exportMonth opens the channel and hides it while writing. It walks the dataset from first
 * to eof and shows the channel again at the end. writeWorker reads fio and sd1 to sd31 of the
 * current record and adds them up for the last column.
 */
#include "timesheet/timesheet_export.h"

#include "platform/db/dataset.h"
#include "reports/excel_channel.h"

namespace timesheet
{

namespace
{

constexpr int sheet = 1;
constexpr int nameColumn = 1;
// Day 31 sits in column 32, so the total follows right after it in column 33.
constexpr int totalColumn = 33;

int dayColumn(int day)
{
    // Day 1 lands in column 2, just right of the name column; day 31 lands in column 32.
    return day + 1;
}

// Headings are bold texts, except the day numbers, which stay numbers.
void writeHeading(const QString& monthAndYear)
{
    reports::WriteExcelCell(sheet, nameColumn, 1, monthAndYear, true, true, true);
    reports::WriteExcelCell(sheet, nameColumn, 2, QStringLiteral("Фамилия И.О."), true, true, true);
    for (int day = 1; day <= 31; ++day)
        reports::WriteExcelCell(sheet, dayColumn(day), 2, QString::number(day), false, true, true);
    reports::WriteExcelCell(sheet, totalColumn, 2, QStringLiteral("Итого"), true, true, true);
}

void writeWorker(db::Dataset& hours, int row)
{
    reports::WriteExcelCell(sheet, nameColumn, row,
                            hours.fieldByName(QStringLiteral("fio")).asString(), true, true, false);
    int total = 0;
    for (int day = 1; day <= 31; ++day) {
        // Each day is read as an integer, so the total is a sum of integers.
        const int value = hours.fieldByName(QStringLiteral("sd%1").arg(day)).asInteger();
        total += value;
        reports::WriteExcelCell(sheet, dayColumn(day), row, QString::number(value), false, true,
                                false);
    }
    reports::WriteExcelCell(sheet, totalColumn, row, QString::number(total), false, true, false);
}

} // namespace

void exportMonth(db::Dataset& hours, const QString& monthAndYear,
                 const std::function<void(int written, int total)>& progress)
{
    // A negative result ends the export before anything is written and before progress is ever
    // called.
    if (reports::OpenExcel(QStringLiteral("Табель по времени ") + monthAndYear) < 0)
        return;
    reports::SetExcelVisible(false);
    const int total = hours.recordCount();
    // Reported before the heading, so the caller can show "0 of N" at once.
    progress(0, total);
    writeHeading(monthAndYear);
    int written = 0;
    for (hours.first(); !hours.eof(); hours.next()) {
        // Rows 1 and 2 are the heading, so the first worker goes to row 3, the second to row 4.
        writeWorker(hours, written + 3);
        progress(++written, total);
    }
    reports::SetExcelVisible(true);
}

} // namespace timesheet
