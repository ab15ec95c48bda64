/*
 * Names each load process's connection and ends that process's server backend by finding the name
 * among the current database's sessions.
 */
#include "backend_killer.h"

#include "platform/db/connection.h"

#include <QSqlQuery>

namespace load
{

QString processName(int index)
{
    return QStringLiteral("shop-load-%1").arg(index);
}

bool killBackendOf(const db::Connection& connection, int index)
{
    QSqlQuery query = connection.run(
        QStringLiteral("select count(*) filter (where pg_terminate_backend(pid)) from "
                       "pg_stat_activity where datname = current_database() and "
                       "application_name = :name"),
        {{QStringLiteral("name"), db::ParamType::Text, processName(index)}});
    // No row, or a count of zero, means no backend was ended.
    return query.next() && query.value(0).toInt() > 0;
}

} // namespace load
