#pragma once

#include "load_run.h"
#include "load_settings.h"
#include "write_check.h"

namespace load
{

// The number of processes at which the target of no violation is held.
constexpr int targetProcesses = 8;

// Prints the operations held per second, the kills, what failed and every
// violation found, and the target "0 violations at 8 processes" as met or MISSED.
void printReport(const LoadSettings& settings, const LoadRun& run, int timeSheetViolations,
                 int daysOverHours, const WriteFindings& findings);

} // namespace load
