#pragma once

#include "load_settings.h"
#include "write_log.h"

#include <vector>

namespace load
{

struct LoadRun {
    std::vector<LoggedWrite> writes;
    // Backends ended, and kills that found the chosen process without a named connection.
    int kills = 0;
    int killsMissed = 0;
};

// Makes the database afresh, starts the load processes (this program with --worker), kills the
// backend of a random one every few seconds while they write, waits for them all and gathers their
// logs. Raises std::runtime_error when a process fails.
LoadRun runLoad(const LoadSettings& settings);

} // namespace load
