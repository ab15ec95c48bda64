#pragma once

#include <QDate>

class PeriodReport;

namespace db
{
class Connection;
}

// The month the report benchmarks measure, and a report opened on it.
namespace bench
{

// The month with the most records.
QDate busiestMonth(const db::Connection& connection);

// What the report window does for a report button before it lays the pages out:
// the report's query opened on the month, the title set.
void openForMonth(PeriodReport& report, const QDate& month);

} // namespace bench
