#pragma once

#include "refdata/book_rows.h"

#include <QPair>
#include <QVariant>
#include <QVector>
#include <optional>

namespace db
{
class Command;
class Connection;
class Dataset;
} // namespace db

// A reference row as the user saw it in its list: its id and its version,
// the server's xmin of the row, which every write of the row changes.
struct SeenRow {
    int id = 0;
    QString version;
};

// The current row of a list with its version, when the database still holds
// it as the list shows it; nothing when another workstation changed or deleted
// it. The version is read first, so a change slipping in between is caught by
// the version later. With lock the row stays locked until the transaction
// that must be open ends.
std::optional<SeenRow> seeCurrentRow(db::Connection& connection, db::Dataset& list,
                                     const QString& versionTable, bool lock = false);

// Runs the update (a command on the same connection, writing only the fields
// the user changed) in one transaction that first locks the row, if it still
// has the version seen. Answers the book's message when it has not: then
// nothing is written.
std::optional<QString> writeSeenRow(db::Connection& connection, const BookRows& book,
                                    const SeenRow& seen, db::Command& update);

// Sets the update to write the fields given, each bound to its value:
// head, then "field=:field" joined by commas, then keyClause and the id.
void composeFieldUpdate(db::Command& update, const QString& head,
                        const QVector<QPair<QString, QVariant>>& fields, const QString& keyClause,
                        int id);
