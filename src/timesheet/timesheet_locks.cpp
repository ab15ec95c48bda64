#include "timesheet/timesheet_locks.h"

#include "platform/db/connection.h"

#include <QString>
#include <algorithm>
#include <tuple>

namespace timesheet
{

namespace
{

// The two-key lock space of the server, first key: months of the time sheet.
constexpr int monthLockSpace = 74001;

int monthKey(int year, int month)
{
    return year * 100 + month;
}

// The one-key lock space (it never overlaps the two-key one): every cell has
// a key of its own, the worker in the high half.
qint64 cellKey(const CellKey& cell)
{
    return (static_cast<qint64>(cell.worker) << 32) |
           static_cast<qint64>(monthKey(cell.year, cell.month) * 10 + cell.shift);
}

} // namespace

bool operator<(const CellKey& left, const CellKey& right)
{
    return std::tie(left.year, left.month, left.worker, left.shift) <
           std::tie(right.year, right.month, right.worker, right.shift);
}

bool operator==(const CellKey& left, const CellKey& right)
{
    return std::tie(left.year, left.month, left.worker, left.shift) ==
           std::tie(right.year, right.month, right.worker, right.shift);
}

void lockCells(db::Connection& connection, std::vector<CellKey> cells)
{
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    int lockedMonth = 0;
    for (const CellKey& cell : cells) {
        const int month = monthKey(cell.year, cell.month);
        if (month != lockedMonth)
            connection.execute(QStringLiteral("select pg_advisory_xact_lock_shared(%1, %2)")
                                   .arg(monthLockSpace)
                                   .arg(month));
        lockedMonth = month;
    }
    for (const CellKey& cell : cells)
        connection.execute(
            QStringLiteral("select pg_advisory_xact_lock(%1::bigint)").arg(cellKey(cell)));
}

void lockMonthForRebuild(db::Connection& connection, int year, int month)
{
    connection.execute(QStringLiteral("select pg_advisory_xact_lock(%1, %2)")
                           .arg(monthLockSpace)
                           .arg(monthKey(year, month)));
}

} // namespace timesheet
