#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace db
{
class Connection;
}

namespace journal
{

// The values of one production record, converted and range-checked by the caller.
struct RecordValues {
    int workerId = 0;
    int productId = 0;
    int operationId = 0;
    // The final unit price of one piece; written rounded to 4 decimals.
    double unitPrice = 0;
    int quantity = 0;
    int rejects = 0;
    int hours = 0;
    int colour = 0;
    QDate date;
    int shift = 1;
};

// A stored record as the user was shown it: its key and its row version
// (PostgreSQL's xmin, as text), which every write of the row changes.
struct SeenRecord {
    int id = 0;
    QString version;
};

// A deleted record as the history window showed it: the history line of its
// deletion and its key.
struct DeletedRecord {
    qint64 historyLine = 0;
    int id = 0;
};

enum class WriteResult {
    Written,
    // A record with the same worker, product, operation, day, shift and colour exists.
    Duplicate,
    // The record no longer holds what the user was shown: changed, moved or deleted at
    // another workstation (or, for a restore, restored there already).
    Missing,
    // The worker, product or operation was deleted at another workstation.
    ReferenceGone,
    // The worker's day would hold more hours than a day has, over all shifts.
    TooManyHours,
};

// The writes of production records. Each one runs in one transaction together with
// every time sheet cell it affects, under the time sheet locks, so a failure leaves
// the records and the time sheet as they were and two workstations cannot interleave.
// A write of a stored record changes it only while it still holds the version
// the user was shown; otherwise nothing is written.
class RecordStore
{
public:
    explicit RecordStore(db::Connection& connection) : connection_(connection) {}

    db::Connection& connection() const { return connection_; }

    // Adds a record not yet accepted; its cell gets the day's total hours.
    WriteResult add(const RecordValues& values);
    // Adds a deleted record again with its values, unless it was restored meanwhile.
    WriteResult restore(const DeletedRecord& deleted, const RecordValues& values);
    // Changes a record; the cells of its old and its new day get their totals.
    WriteResult change(const SeenRecord& record, const RecordValues& values);
    // Deletes a record; the cell of its own day, worker and shift gets its new total.
    WriteResult remove(const SeenRecord& record);
    // Marks a record accepted ("ok") or not ("no").
    WriteResult setAccepted(const SeenRecord& record, bool accepted);

    // The day and its hours over all shifts that the last TooManyHours refused.
    QDate refusedDay() const { return refusedDay_; }
    int refusedDayHours() const { return refusedDayHours_; }

private:
    // An add, or a restore of the deleted record given.
    WriteResult insert(const RecordValues& values, const DeletedRecord* restoring);
    // Whether the worker's day may take the values' hours; the record left out is the
    // one being changed. Sets the refused day and hours when not.
    bool dayHasRoomFor(const RecordValues& values, std::optional<int> leftOut);

    db::Connection& connection_;
    QDate refusedDay_;
    int refusedDayHours_ = 0;
};

// What the user is told when a write is refused (anything but Written).
QString refusalMessage(WriteResult result, const RecordStore& store);

} // namespace journal
