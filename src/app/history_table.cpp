/*
 * Writes to the production-record history only where the database has the history table; each
 * function runs that check again with a query before acting.
 */
#include "app/history_table.h"

#include "platform/db/connection.h"

#include <QSqlQuery>

namespace history_table
{

bool available(db::Connection& connection)
{
    // to_regclass gives null rather than an error for a missing table, so this query works on any
    // database.
    QSqlQuery query = connection.run(
        QStringLiteral("select to_regclass('accounts_dep.smena_history') is not null"));
    return query.next() && query.value(0).toBool();
}

void suspendForImport(db::Connection& target)
{
    // With true as its third argument set_config lasts only for the current transaction, so the
    // history comes back on when the import step's transaction ends.
    if (available(target))
        target.run(QStringLiteral("select set_config('shop.history', 'off', true)"));
}

void writeImportLine(db::Connection& target, int replaced, int copied, const QString& source)
{
    if (!available(target))
        return;
    // The counts and the source are bound as parameters and cast in SQL, so the source text never
    // becomes part of the statement.
    target.execute(
        QStringLiteral("insert into accounts_dep.smena_history (action, new_row) "
                       "values ('import', jsonb_build_object('replaced', :replaced::integer, "
                       "'copied', :copied::integer, 'source', :source::text))"),
        {{QStringLiteral("replaced"), db::ParamType::Integer, replaced},
         {QStringLiteral("copied"), db::ParamType::Integer, copied},
         {QStringLiteral("source"), db::ParamType::Text, source}});
}

} // namespace history_table
