#pragma once

#include <vector>

namespace db
{
class Connection;
}

// The locks that keep the time sheet whole while several workstations write.
// They are transaction-scoped server locks: they last until the caller's open
// transaction ends, so they must be taken inside one.
namespace timesheet
{

// One cell row of the time sheet: a worker's shift in a month.
struct CellKey {
    int worker = 0;
    int shift = 0;
    int year = 0;
    int month = 0;
};

bool operator<(const CellKey& left, const CellKey& right);
bool operator==(const CellKey& left, const CellKey& right);

// Taken by every write of production records before it checks for duplicates
// or touches a cell: each month shared (a rebuild of it waits, other record
// writes do not), then each cell exclusive, so the duplicate check, the record
// statement and the cell's read-total-write of two workstations cannot
// interleave. The keys are taken in one fixed order, so two writers never
// deadlock.
void lockCells(db::Connection& connection, std::vector<CellKey> cells);

// Taken by the month rebuild: no record write touches the month meanwhile.
void lockMonthForRebuild(db::Connection& connection, int year, int month);

} // namespace timesheet
