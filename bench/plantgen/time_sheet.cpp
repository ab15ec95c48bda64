/*
 * Adds each record's hours to its worker's row for that year, month and shift, under the record's
 * day.
 */
#include "time_sheet.h"

void TimeSheet::add(const ProductionRecord& record)
{
    const Key key{record.data.year(), record.data.month(), record.smena, record.worker};
    auto [row, inserted] = rows_.try_emplace(key);
    if (inserted)
        row->second.fill(0);
    row->second[record.data.day() - 1] += record.time;
}
