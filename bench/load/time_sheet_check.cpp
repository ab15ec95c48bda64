/*
 * Counts two kinds of fault on a given connection: the time sheet's faults, found by a SQL script
 * read from the source tree, and the worker days whose record hours sum past 24.
 */
#include "time_sheet_check.h"

#include "platform/db/connection.h"

#include <QFile>
#include <QSqlQuery>
#include <stdexcept>

namespace load
{

int timeSheetViolations(const db::Connection& connection)
{
    QFile file(QStringLiteral(SHOP_SOURCE_DIR "/bench/plant-check.sql"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read " + file.fileName().toStdString());
    QSqlQuery query = connection.run(QString::fromUtf8(file.readAll()));
    // The script must answer at least one row, and its first column is taken as the count.
    if (!query.next())
        throw std::runtime_error("the time sheet check answered nothing");
    return query.value(0).toInt();
}

int daysOverHours(const db::Connection& connection)
{
    QSqlQuery query = connection.run(
        QStringLiteral("select count(*) from (select 1 from accounts_dep.smena group by w_id, "
                       "data having sum(time) > 24) as days"));
    return query.next() ? query.value(0).toInt() : 0;
}

} // namespace load
