#include "migration/source_reader.h"

#include "platform/db/error.h"

#include <QStringList>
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

// The numbers of the one row a statement answers; a null reads as 0.
std::vector<long long> singleRow(const db::Connection& connection, const QString& text, int columns)
{
    OdbcStatement statement(connection);
    statement.execDirect(text);
    std::vector<SQLBIGINT> values(std::size_t(columns), 0);
    std::vector<SQLLEN> lengths(std::size_t(columns), 0);
    for (int c = 0; c < columns; ++c)
        statement.check(SQLBindCol(statement.handle(), SQLUSMALLINT(c + 1), SQL_C_SBIGINT,
                                   &values[c], 0, &lengths[c]));
    statement.check(SQLFetch(statement.handle()));
    std::vector<long long> row;
    for (int c = 0; c < columns; ++c)
        row.push_back(lengths[c] == SQL_NULL_DATA ? 0 : values[c]);
    return row;
}

} // namespace

SourceReader::SourceReader(const db::Connection& connection, const ImportStep& step, int blockRows,
                           int rangeRows)
    : step_(step), statement_(connection), rangeRows_(rangeRows), rowStatus_(blockRows)
{
    const SQLHSTMT h = statement_.handle();
    statement_.check(SQLSetStmtAttr(h, SQL_ATTR_ROW_BIND_TYPE, SQL_BIND_BY_COLUMN, 0));
    statement_.check(SQLSetStmtAttr(h, SQL_ATTR_ROW_ARRAY_SIZE, SQLPOINTER(SQLULEN(blockRows)), 0));
    statement_.check(SQLSetStmtAttr(h, SQL_ATTR_ROWS_FETCHED_PTR, &fetched_, 0));
    statement_.check(SQLSetStmtAttr(h, SQL_ATTR_ROW_STATUS_PTR, rowStatus_.data(), 0));

    if (step.keepsKeys()) {
        const std::vector<long long> keys = singleRow(
            connection, QStringLiteral("select count(*), min(id), max(id) from ") + step.source, 3);
        rowCount_ = int(keys[0]);
        if (rowCount_ > 0) {
            nextKey_ = keys[1];
            lastKey_ = keys[2];
            rangeWidth_ = std::max(1LL, (lastKey_ - nextKey_ + 1) * rangeRows_ / rowCount_);
        }
    } else {
        rowCount_ =
            int(singleRow(connection, QStringLiteral("select count(*) from ") + step.source, 1)[0]);
    }

    // The columns, from a statement that answers none of the rows; then only
    // the step's columns are read, in the step's order.
    statement_.execDirect(QStringLiteral("select * from ") + step.source +
                          QStringLiteral(" where 1=0"));
    const QVector<ResultColumn> result = statement_.describeResult();
    std::vector<RowBlock::Column> layout;
    QStringList names;
    for (const ColumnCopy& copy : step.columns) {
        const auto found = std::find_if(result.begin(), result.end(), [&](const ResultColumn& c) {
            return c.name.compare(copy.name, Qt::CaseInsensitive) == 0;
        });
        if (found == result.end())
            throw db::Error(QStringLiteral("%1: нет поля %2").arg(step.source, copy.name));
        layout.push_back({copy.name, copy.as, std::clamp(found->size, shortestText, longestText)});
        names << statement_.quotedName(found->name);
    }
    selectColumns_ = QStringLiteral("select ") + names.join(QLatin1Char(',')) +
                     QStringLiteral(" from ") + step.source;
    block_ = std::make_unique<RowBlock>(std::move(layout), blockRows);
    for (int c = 0; c < int(names.size()); ++c)
        block_->bindForFetch(statement_, c, c + 1);

    if (!step.keepsKeys()) {
        statement_.execDirect(selectColumns_);
        open_ = true;
    }
}

bool SourceReader::startNextRange()
{
    if (!step_.keepsKeys() || nextKey_ > lastKey_)
        return false;
    // After a range, the next one is widened or narrowed to the keys' density,
    // at most twice as wide, so that a dense stretch after sparse ones stays small.
    if (rangesRead_ > 0)
        rangeWidth_ =
            std::clamp(rangeRead_ > 0 ? rangeWidth_ * rangeRows_ / rangeRead_ : rangeWidth_ * 2,
                       1LL, rangeWidth_ * 2);
    ++rangesRead_;
    const long long from = nextKey_;
    nextKey_ = std::min(from + rangeWidth_, lastKey_ + 1);
    statement_.execDirect(
        selectColumns_ +
        QStringLiteral(" where id>=%1 and id<%2 order by id").arg(from).arg(nextKey_));
    rangeRead_ = 0;
    open_ = true;
    return true;
}

int SourceReader::fetch()
{
    while (open_ || startNextRange()) {
        const SQLRETURN rc = SQLFetch(statement_.handle());
        if (rc == SQL_NO_DATA) {
            open_ = false;
            continue;
        }
        statement_.check(rc);
        const int rows = int(fetched_);
        // A value the driver could not convert fails its row alone, not the fetch.
        for (int row = 0; row < rows; ++row)
            if (rowStatus_[row] == SQL_ROW_ERROR)
                throwDriverError(SQL_HANDLE_STMT, statement_.handle(), step_.source);
        block_->settle(rows, step_.source);
        rangeRead_ += rows;
        return rows;
    }
    return 0;
}

bool SourceReader::read(ColumnArrays& block)
{
    block.rows = fetch();
    if (block.rows == 0)
        return false;
    block.arrays.resize(block_->columns().size());
    for (std::size_t c = 0; c < block.arrays.size(); ++c)
        block.arrays[c] = block_->arrayLiteral(int(c), block.rows);
    return true;
}

} // namespace migration
