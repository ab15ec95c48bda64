/*
 * Reads and changes the accounts_dep.closed_month table using statements with named year and month
 * parameters. The read functions first check whether the table exists, so a database without it
 * reports no closed month and an empty list. closeMonth and openMonth do not check and write to
 * the table directly.
 */
#include "app/closed_months.h"

#include "platform/db/connection.h"
#include "platform/ui/host.h"

namespace closed_months
{

namespace
{

db::Parameters monthParameters(int year, int month)
{
    // Both values are bound as integers under the names :year and :month that every statement here
    // uses.
    return {{QStringLiteral("year"), db::ParamType::Integer, year},
            {QStringLiteral("month"), db::ParamType::Integer, month}};
}

} // namespace

QString monthText(int year, int month)
{
    // The month is zero-padded to two digits, so month 3 becomes "03", followed by a dot and the
    // year.
    return QStringLiteral("%1.%2").arg(month, 2, 10, QLatin1Char('0')).arg(year);
}

bool available(db::Connection& connection)
{
    // to_regclass returns null for a missing table instead of raising an error, so this check
    // works on any database.
    QSqlQuery query = connection.run(
        QStringLiteral("select to_regclass('accounts_dep.closed_month') is not null"));
    return query.next() && query.value(0).toBool();
}

QString refusal(int year, int month)
{
    return QStringLiteral("Месяц %1 закрыт: изменения запрещены").arg(monthText(year, month));
}

std::optional<QString> closedMonthMessage(db::Connection& connection, int year, int month)
{
    if (!available(connection))
        return std::nullopt;
    QSqlQuery query =
        connection.run(QStringLiteral("select count(*) from accounts_dep.closed_month "
                                      "where year=:year and month=:month"),
                       monthParameters(year, month));
    // Any matching row, even more than one, makes the month closed.
    if (query.next() && query.value(0).toInt() > 0)
        return refusal(year, month);
    return std::nullopt;
}

bool refuseInClosedMonth(db::Connection& connection, const QDate& day)
{
    const std::optional<QString> refusal = closedMonthMessage(connection, day.year(), day.month());
    if (refusal)
        ui::showError(*refusal);
    // Answers true only when the error box has been shown.
    return refusal.has_value();
}

QStringList closedMonthNames(db::Connection& connection)
{
    QStringList names;
    if (!available(connection))
        return names;
    QSqlQuery query = connection.run(
        QStringLiteral("select year, month from accounts_dep.closed_month order by year, month"));
    while (query.next())
        names << monthText(query.value(0).toInt(), query.value(1).toInt());
    return names;
}

void closeMonth(db::Connection& connection, int year, int month)
{
    // on conflict do nothing skips a conflicting insert instead of raising an error.
    connection.execute(QStringLiteral("insert into accounts_dep.closed_month (year, month) "
                                      "values (:year, :month) on conflict do nothing"),
                       monthParameters(year, month));
}

void openMonth(db::Connection& connection, int year, int month)
{
    // Opening a month that is not closed deletes no rows and is not an error.
    connection.execute(
        QStringLiteral("delete from accounts_dep.closed_month where year=:year and month=:month"),
        monthParameters(year, month));
}

} // namespace closed_months
