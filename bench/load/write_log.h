#pragma once

#include "journal/record_store.h"

#include <QString>
#include <QtGlobal>

// The log each load process keeps of the writes it tried, one line each.
namespace load
{

enum class WriteKind { Add, Change, Remove, Accept, Rebuild };

enum class Outcome {
    Written,
    Duplicate,
    // The record was gone, or no longer the version the write carried.
    Missing,
    // The worker's day would have passed 24 hours.
    TooManyHours,
    // The write raised an error: its commit may or may not have landed.
    Failed,
};

struct LoggedWrite {
    WriteKind kind = WriteKind::Add;
    Outcome outcome = Outcome::Written;
    // Monotonic clock (shared by the processes of one machine) before the
    // call and after its answer.
    qint64 startNs = 0;
    qint64 endNs = 0;
    // 0 when not known: an add that failed, or whose key could not be read.
    int recordId = 0;
    // The row version a change, delete or acceptance carried: the one it read
    // with the record. Empty for adds and rebuilds.
    QString seenVersion;
    // The saved values (add, change), the rebuilt month's first day (rebuild).
    journal::RecordValues values;
    // The mark a setAccepted wrote.
    bool accepted = false;
    // The process that logged it; not written in the line, its file tells.
    int process = 0;
    // The error's message of a failed write, on one line.
    QString error;

    bool acknowledged() const { return outcome == Outcome::Written; }
    // Written or perhaps written: what the stored record may show.
    bool mayHaveLanded() const { return outcome == Outcome::Written || outcome == Outcome::Failed; }
};

qint64 monotonicNs();

QString toLine(const LoggedWrite& write);
// Raises std::runtime_error for a line toLine did not write.
LoggedWrite fromLine(const QString& line);

QString kindName(WriteKind kind);
QString outcomeName(Outcome outcome);

} // namespace load
