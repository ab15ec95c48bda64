#include "migration/batch_writer.h"

#include "migration/block_queue.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/sql_text.h"

#include <QHash>
#include <QSqlQuery>
#include <QStringList>
#include <sql.h>
#include <sqlext.h>

namespace migration
{

namespace
{

// The types of a table's columns by name, without length or precision, so
// that a value too long for its column still fails as it would in a row of
// its own instead of being cut by a cast.
QHash<QString, QString> columnTypes(const db::Connection& connection, const QString& table)
{
    QSqlQuery query = connection.run(
        QStringLiteral("select attname, format_type(atttypid, null) from pg_attribute "
                       "where attrelid = %1::regclass and attnum > 0 and not attisdropped")
            .arg(db::quoteText(table)));
    QHash<QString, QString> types;
    while (query.next())
        types.insert(query.value(0).toString(), query.value(1).toString());
    return types;
}

// Each array is read as an array of its target column's type, so that every
// value, texts of dates and times included, is converted by its column's own
// input rules.
QString insertStatement(const db::Connection& connection, const ImportStep& step)
{
    const QHash<QString, QString> types = columnTypes(connection, step.target);
    QStringList names;
    QStringList arrays;
    for (const ColumnCopy& column : step.columns) {
        const QString type = types.value(column.name);
        if (type.isEmpty())
            throw db::Error(QStringLiteral("%1: нет поля %2").arg(step.target, column.name));
        names << column.name;
        arrays << QStringLiteral("?::%1[]").arg(type);
    }
    return QStringLiteral("insert into %1 (%2) select * from unnest(%3)")
        .arg(step.target, names.join(QLatin1Char(',')), arrays.join(QLatin1Char(',')));
}

} // namespace

BatchWriter::BatchWriter(const db::Connection& connection, const ImportStep& step)
    : statement_(connection), byteLengths_(step.columns.size())
{
    statement_.prepare(insertStatement(connection, step));
}

void BatchWriter::write(const ColumnArrays& block)
{
    for (std::size_t c = 0; c < byteLengths_.size(); ++c) {
        const QString& array = block.arrays[c];
        byteLengths_[c] = long(array.size() * sizeof(char16_t));
        statement_.check(SQLBindParameter(statement_.handle(), SQLUSMALLINT(c + 1), SQL_PARAM_INPUT,
                                          SQL_C_WCHAR, SQL_WVARCHAR, SQLULEN(array.size()), 0,
                                          const_cast<QChar*>(array.constData()), byteLengths_[c],
                                          &byteLengths_[c]));
    }
    statement_.execute();
}

} // namespace migration
