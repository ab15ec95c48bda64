#pragma once

#include <QDate>
#include <optional>

namespace db
{
class Connection;
}

// A worker's day over all shifts: his hours in it stay within one day's length.
namespace journal
{

constexpr int maxDayHours = 24;

// Locks the worker's day, every shift of it, until the open transaction ends.
// Record writes take it before the time sheet locks, whose cells are per shift
// and so cannot guard a total over shifts.
void lockWorkerDay(db::Connection& connection, int worker, const QDate& day);

// The hours of the worker's records of the day in every shift, one record left out.
int workerDayHours(db::Connection& connection, int worker, const QDate& day,
                   std::optional<int> leftOut = std::nullopt);

} // namespace journal
