#include "migration/source_reader.h"

#include "platform/db/error.h"

#include <algorithm>
#include <sql.h>
#include <sqlext.h>
#include <type_traits>

namespace migration
{

namespace
{

static_assert(std::is_same_v<SQLULEN, unsigned long>, "row counters are unsigned longs");
static_assert(std::is_same_v<SQLUSMALLINT, unsigned short>, "row states are unsigned shorts");

// Texts of numbers and dates are short; a text column longer than this holds
// nothing the targets could take.
constexpr int shortestText = 32;
constexpr int longestText = 4000;

int countRows(const db::Connection& connection, const QString& table)
{
    OdbcStatement count(connection);
    count.execDirect(QStringLiteral("select count(*) from ") + table);
    SQLBIGINT rows = 0;
    SQLLEN length = 0;
    count.check(SQLBindCol(count.handle(), 1, SQL_C_SBIGINT, &rows, 0, &length));
    count.check(SQLFetch(count.handle()));
    return int(rows);
}

} // namespace

SourceReader::SourceReader(const db::Connection& connection, const ImportStep& step, int blockRows)
    : step_(step), statement_(connection), rowStatus_(blockRows)
{
    const SQLHSTMT h = statement_.handle();
    statement_.check(SQLSetStmtAttr(h, SQL_ATTR_ROW_BIND_TYPE, SQL_BIND_BY_COLUMN, 0));
    statement_.check(SQLSetStmtAttr(h, SQL_ATTR_ROW_ARRAY_SIZE, SQLPOINTER(SQLULEN(blockRows)), 0));
    statement_.check(SQLSetStmtAttr(h, SQL_ATTR_ROWS_FETCHED_PTR, &fetched_, 0));
    statement_.check(SQLSetStmtAttr(h, SQL_ATTR_ROW_STATUS_PTR, rowStatus_.data(), 0));

    rowCount_ = countRows(connection, step.source);
    statement_.execDirect(QStringLiteral("select * from ") + step.source +
                          (step.keepsKeys() ? QStringLiteral(" order by id") : QString()));

    const QVector<ResultColumn> result = statement_.describeResult();
    std::vector<RowBlock::Column> layout;
    std::vector<int> resultColumns;
    for (const ColumnCopy& copy : step.columns) {
        const auto found = std::find_if(result.begin(), result.end(), [&](const ResultColumn& c) {
            return c.name.compare(copy.name, Qt::CaseInsensitive) == 0;
        });
        if (found == result.end())
            throw db::Error(QStringLiteral("%1: нет поля %2").arg(step.source, copy.name));
        layout.push_back({copy.name, copy.as, std::clamp(found->size, shortestText, longestText)});
        resultColumns.push_back(int(found - result.begin()) + 1);
    }
    block_ = std::make_unique<RowBlock>(std::move(layout), blockRows);
    for (std::size_t c = 0; c < resultColumns.size(); ++c)
        block_->bindForFetch(statement_, int(c), resultColumns[c]);
}

int SourceReader::fetch()
{
    const SQLRETURN rc = SQLFetch(statement_.handle());
    if (rc == SQL_NO_DATA)
        return 0;
    statement_.check(rc);
    const int rows = int(fetched_);
    // A value the driver could not convert fails its row alone, not the fetch.
    for (int row = 0; row < rows; ++row)
        if (rowStatus_[row] == SQL_ROW_ERROR)
            throwDriverError(SQL_HANDLE_STMT, statement_.handle(), step_.source);
    block_->settle(rows, step_.source);
    return rows;
}

} // namespace migration
