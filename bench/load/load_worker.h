#pragma once

#include <QString>

namespace load
{

struct WorkerSettings {
    int index = 0;
    int seconds = 60;
    QString database;
    QString logPath;
};

// One load process: on a connection of its own, named after the process, it
// adds, changes (moving most records to another day, worker or shift),
// deletes and accepts random records of the busy days and rebuilds their
// months until its time is up, and logs every write it tried with its answer.
// A write that fails is logged as failed and the work goes on; the next
// statement opens the connection again.
void runWorker(const WorkerSettings& settings);

} // namespace load
