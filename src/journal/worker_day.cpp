#include "journal/worker_day.h"

#include "platform/db/connection.h"

#include <QSqlQuery>

namespace journal
{

namespace
{

// A key of the server's one-key lock space, the worker in the high half. The
// low half is the day as YYYYMMDD times ten, nine digits; a time sheet cell's
// key has seven there (YYYYMM times ten plus the shift), so the two never meet.
qint64 dayKey(int worker, const QDate& day)
{
    const qint64 yyyymmdd = day.year() * 10000 + day.month() * 100 + day.day();
    return (static_cast<qint64>(worker) << 32) | (yyyymmdd * 10);
}

} // namespace

void lockWorkerDay(db::Connection& connection, int worker, const QDate& day)
{
    connection.execute(
        QStringLiteral("select pg_advisory_xact_lock(%1::bigint)").arg(dayKey(worker, day)));
}

int workerDayHours(db::Connection& connection, int worker, const QDate& day,
                   std::optional<int> leftOut)
{
    QSqlQuery query =
        connection.run(QStringLiteral("select coalesce(sum(time), 0) from accounts_dep.smena "
                                      "where w_id=:worker and data=:day and id<>:left_out"),
                       {{QStringLiteral("worker"), db::ParamType::Integer, worker},
                        {QStringLiteral("day"), db::ParamType::Date, day},
                        {QStringLiteral("left_out"), db::ParamType::Integer, leftOut.value_or(0)}});
    return query.next() ? query.value(0).toInt() : 0;
}

} // namespace journal
