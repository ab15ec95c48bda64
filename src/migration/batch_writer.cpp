#include "migration/batch_writer.h"

#include "migration/row_block.h"

#include <QStringList>
#include <algorithm>

namespace migration
{

namespace
{

constexpr int mostRows = 1000;
// The PostgreSQL client library drops the connection when the server's
// description of a statement's parameters (4 bytes each) exceeds 30,000 bytes.
constexpr int mostParameters = 7000;

QString insertStatement(const ImportStep& step, int rows)
{
    QStringList names;
    for (const ColumnCopy& column : step.columns)
        names << column.name;
    const QString row =
        QLatin1Char('(') +
        QStringList(step.columns.size(), QStringLiteral("?")).join(QLatin1Char(',')) +
        QLatin1Char(')');
    return QStringLiteral("insert into %1 (%2) values ")
               .arg(step.target, names.join(QLatin1Char(','))) +
           QStringList(rows, row).join(QLatin1Char(','));
}

} // namespace

int BatchWriter::rowsPerStatement(int columns)
{
    return std::clamp(mostParameters / std::max(columns, 1), 1, mostRows);
}

BatchWriter::BatchWriter(const db::Connection& connection, const ImportStep& step, RowBlock& block)
    : connection_(connection), step_(step), block_(block)
{
}

std::unique_ptr<OdbcStatement> BatchWriter::prepareFor(int rows)
{
    auto statement = std::make_unique<OdbcStatement>(connection_);
    statement->prepare(insertStatement(step_, rows));
    block_.bindAsParameters(*statement, rows);
    return statement;
}

void BatchWriter::write(int rows)
{
    Prepared& prepared = rows == block_.capacity() ? full_ : last_;
    if (prepared.rows != rows) {
        prepared.statement = prepareFor(rows);
        prepared.rows = rows;
    }
    prepared.statement->execute();
}

} // namespace migration
