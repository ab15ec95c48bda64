/*
 * Rebuilds one month's time sheet rows from the production records inside a single database
 * transaction. The month is locked, then its rows are deleted, then one insert recomputes them
 * all. The insert sums hours per worker, shift and day in a subquery and spreads those sums over
 * the columns d1 to d31. The caller's callback runs before the commit.
 */
#include "timesheet/month_rebuild.h"

#include "app/data_module.h"
#include "platform/db/sql_text.h"
#include "platform/db/transaction.h"
#include "timesheet/timesheet_locks.h"

#include <QDate>

namespace timesheet
{

namespace
{

QString dateLiteral(const QDate& date)
{
    // Builds a to_date literal from db::dateText's text in DD.MM.YYYY form.
    return QStringLiteral("to_date('") + db::dateText(date) + QStringLiteral("', 'DD.MM.YYYY')");
}

// One statement for the whole month: each worker's shift and day added up
// first, then spread over the day columns of one row per worker and shift.
QString monthRowsInsert(const QDate& first)
{
    // Always builds all 31 columns. Days past the month's end match no record, so they get 0
    // through coalesce.
    QString days;
    QString cells;
    for (int day = 1; day <= 31; ++day) {
        days += QStringLiteral(", d%1").arg(day);
        cells += QStringLiteral(", coalesce(sum(tim) filter (where day=%1), 0)").arg(day);
    }
    // The inner select totals hours per shift, worker and date, with null hours as 0. The outer
    // select turns those day totals into one row per shift and worker.
    return QStringLiteral("insert into accounts_dep.h_tabel(smena, w_id, month, year") + days +
           QStringLiteral(") select smena, w_id, ") + QString::number(first.month()) +
           QStringLiteral(", ") + QString::number(first.year()) + cells +
           QStringLiteral(" from (select smena, w_id, extract(day from data)::integer as day, "
                          "coalesce(sum(time), 0) as tim from accounts_dep.smena where data>=") +
           dateLiteral(first) + QStringLiteral(" and data<") + dateLiteral(first.addMonths(1)) +
           QStringLiteral(" group by smena, w_id, data) as day_totals group by smena, w_id");
}

} // namespace

void rebuildMonth(TDataModule6& dataModule, int month, int year,
                  const std::function<void(int daysGathered)>& daysGathered)
{
    const QDate first(year, month, 1);
    db::Connection& connection = dataModule.ADO_DB;

    // The lock, the delete and the insert all run in this transaction, so the lock is held until
    // the commit.
    db::Transaction transaction(connection);
    lockMonthForRebuild(connection, year, month);
    dataModule.DelSmena.setSql({QStringLiteral("delete from accounts_dep.h_tabel where month=") +
                                QString::number(month) + QStringLiteral(" and year=") +
                                QString::number(year)});
    dataModule.DelSmena.execute();
    connection.execute(monthRowsInsert(first));
    // Runs before the commit, once the insert has gathered every day of the month.
    daysGathered(first.daysInMonth());
    transaction.commit();
}

} // namespace timesheet
