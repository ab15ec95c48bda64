#include "timesheet/month_rebuild.h"

#include "app/data_module.h"
#include "platform/db/sql_text.h"
#include "platform/db/transaction.h"

#include <QDate>

namespace timesheet
{

namespace
{

// The day totals gathered so far, one row per shift, worker and day with records.
const QString dayTotals = QStringLiteral("tabel_day_totals");

QString dayTotalsInsert(const QDate& date)
{
    return QStringLiteral("insert into ") + dayTotals +
           QStringLiteral("(smena, w_id, day, tim) select smena, w_id, ") +
           QString::number(date.day()) +
           QStringLiteral(", coalesce(sum(time), 0) from accounts_dep.smena where data=to_date('") +
           db::dateText(date) + QStringLiteral("', 'DD.MM.YYYY') group by smena, w_id");
}

QString monthRowsInsert(const QString& month, const QString& year)
{
    QString days;
    QString sums;
    for (int day = 1; day <= 31; ++day) {
        days += QStringLiteral(", d%1").arg(day);
        sums += QStringLiteral(", coalesce(sum(tim) filter (where day=%1), 0)").arg(day);
    }
    return QStringLiteral("insert into accounts_dep.h_tabel(smena, w_id, month, year") + days +
           QStringLiteral(") select smena, w_id, ") + month + QStringLiteral(", ") + year + sums +
           QStringLiteral(" from ") + dayTotals + QStringLiteral(" group by smena, w_id");
}

} // namespace

void rebuildMonth(TDataModule6& dataModule, int month, int year,
                  const std::function<void(int day)>& dayDone)
{
    const QString m = QString::number(month);
    const QString y = QString::number(year);
    db::Connection& connection = dataModule.ADO_DB;

    db::Transaction transaction(connection);
    connection.execute(
        QStringLiteral("lock table accounts_dep.h_tabel in share row exclusive mode"));
    dataModule.DelSmena.setSql({QStringLiteral("delete from accounts_dep.h_tabel where month=") +
                                m + QStringLiteral(" and year=") + y});
    dataModule.DelSmena.execute();
    connection.execute(QStringLiteral("create temporary table ") + dayTotals +
                       QStringLiteral(" (smena integer, w_id integer, day integer, tim integer) "
                                      "on commit drop"));
    const QDate first(year, month, 1);
    for (int day = 1; day <= first.daysInMonth(); ++day) {
        connection.execute(dayTotalsInsert(first.addDays(day - 1)));
        dayDone(day);
    }
    connection.execute(monthRowsInsert(m, y));
    transaction.commit();
}

} // namespace timesheet
