#pragma once

#include <QDate>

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

enum class WriteResult {
    Written,
    // A record with the same worker, product, operation, day, shift and colour exists.
    Duplicate,
    // The record was deleted (or, for a change, moved away) at another workstation.
    Missing,
    // The worker, product or operation was deleted at another workstation.
    ReferenceGone,
};

// The writes of production records. Each one runs in one transaction together with
// every time sheet cell it affects, under the time sheet locks, so a failure leaves
// the records and the time sheet as they were and two workstations cannot interleave.
// What the user is told when a record to change, delete or accept is gone.
QString recordGoneMessage();
// What the user is told when the record's worker, product or operation is gone.
QString referenceGoneMessage();

class RecordStore
{
public:
    explicit RecordStore(db::Connection& connection) : connection_(connection) {}

    // Adds a record not yet accepted; its cell gets the day's total hours.
    WriteResult add(const RecordValues& values);
    // Changes a record; the cells of its old and its new day get their totals.
    WriteResult change(int recordId, const RecordValues& values);
    // Deletes a record; the cell of its own day, worker and shift gets its new total.
    WriteResult remove(int recordId);
    // Marks a record accepted ("ok") or not ("no").
    WriteResult setAccepted(int recordId, bool accepted);

private:
    db::Connection& connection_;
};

} // namespace journal
