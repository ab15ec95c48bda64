/*
 * Helpers for the report benchmarks: pick the month with the most production records, and open a
 * report's query on a month's date range.
 */
#include "report_month.h"

#include "platform/db/connection.h"
#include "platform/db/sql_text.h"
#include "reports/period_report.h"

#include <QSqlQuery>
#include <stdexcept>

namespace bench
{

QDate busiestMonth(const db::Connection& connection)
{
    QSqlQuery query = connection.run(
        QStringLiteral("select date_trunc('month', data)::date from accounts_dep.smena "
                       "group by 1 order by count(*) desc, 1 limit 1"));
    if (!query.next())
        throw std::runtime_error("the database holds no production records");
    return query.value(0).toDate();
}

void openForMonth(PeriodReport& report, const QDate& month)
{
    // The range runs from the month's first day to its last.
    report.query().openFor({{month, month.addMonths(1).addDays(-1)}});
    report.Title = db::dateText(month);
}

} // namespace bench
