#pragma once

#include <QString>

namespace db
{
class Connection;
}

namespace timesheet
{

// What in the person directory keeps the shift grids, which find a time sheet row's worker by
// the directory's code, from showing every row exactly once. The printout and the export find
// the worker by the directory's key and count every row once whatever the directory holds.
struct DirectoryFaults {
    int codeNotKey = 0;     // rows whose code is not their own key
    int sharedCodes = 0;    // rows holding a code an earlier row holds already
    int unknownWorkers = 0; // workers of the month's time sheet without a directory row
};

DirectoryFaults directoryFaults(const db::Connection& connection, int month, int year);

// The warning the time sheet window shows; empty when there is nothing to warn of.
QString directoryWarning(const DirectoryFaults& faults);

} // namespace timesheet
