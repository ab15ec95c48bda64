#pragma once

#include "platform/report/definition.h"

namespace report
{

// The rows a total sums: [begin, end) of the data source.
struct RowRange {
    int begin = 0;
    int end = 0;
};

// The printed text of a label, field, computed field or total, for the band's row and the rows
// its totals cover. Page numbers are filled in by the layout, which alone knows them.
QString itemText(const Item& item, const Row& row, const DataSource& source, RowRange totalled);

QString pageNumberText(const QString& pattern, int number, int count);

} // namespace report
