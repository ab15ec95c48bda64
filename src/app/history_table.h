#pragma once

#include <QString>

namespace db
{
class Connection;
}

// The database's history of production records, where the database has one.
namespace history_table
{

// Whether the database keeps the history of production records.
bool available(db::Connection& connection);

// The legacy import replaces every record: no history line per copied record
// while the step's transaction lasts, and one line for the whole step instead.
// Both do nothing on a database without the history.
void suspendForImport(db::Connection& target);
void writeImportLine(db::Connection& target, int replaced, int copied, const QString& source);

} // namespace history_table
