#pragma once

#include <QString>

namespace load
{

struct LoadSettings {
    int processes = 8;
    int seconds = 60;
    // The mean pause between two killed connections.
    int killEverySeconds = 3;
    QString database;
    // Where the processes' logs stay after the check; none: a temporary folder.
    QString keptLogs;
    // Set in a load process that the check started: its number, from 1, and its log.
    int worker = 0;
    QString logPath;
};

// Reads the command line of the program; --help prints and ends it. Raises
// std::invalid_argument for a bad value.
LoadSettings parseSettings();

} // namespace load
