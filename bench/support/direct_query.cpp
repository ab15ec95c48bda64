/*
 * Prepares one benchmark baseline query and runs it many times. The constructor turns the
 * program's statement into driver text and stores the values bound at that moment. Each run then
 * prepares that text, binds the values by position and reads every column of every row.
 */
#include "direct_query.h"

#include "platform/db/connection.h"
#include "platform/db/parameters.h"
#include "platform/db/statement.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <stdexcept>

namespace bench
{

DirectQuery::DirectQuery(const db::Connection& connection, const db::Statement& statement)
    : connection_(&connection)
{
    // Values are stored in bindOrder order, because run binds them by position with addBindValue.
    // Later changes to the statement's parameters do not reach run.
    const db::ParsedStatement parsed = db::parseParameters(statement.statementText());
    text_ = parsed.text;
    for (const QString& name : parsed.bindOrder)
        values_.append(statement.params().boundValue(name));
}

int DirectQuery::run()
{
    QSqlQuery query(connection_->handle());
    query.setForwardOnly(true);
    if (!query.prepare(text_))
        throw std::runtime_error("prepare failed");
    for (const QVariant& value : values_)
        query.addBindValue(value);
    if (!query.exec())
        throw std::runtime_error(qPrintable(db::driverMessage(query.lastError())));
    const int columns = query.record().count();
    int rows = 0;
    while (query.next()) {
        for (int c = 0; c < columns; ++c)
            nonNull_ += query.value(c).isNull() ? 0 : 1;
        ++rows;
    }
    return rows;
}

} // namespace bench
