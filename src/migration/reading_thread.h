#pragma once

#include "migration/block_queue.h"

#include <QString>
#include <thread>

namespace migration
{

struct ImportStep;

// Reads a step's source table in a thread of its own, through a connection of
// its own made from the given connection string, into the queue, while the
// caller writes what arrives. Leaving the scope stops the reading and waits
// for the thread.
class ReadingThread
{
public:
    ReadingThread(const QString& connectionString, const ImportStep& step, BlockQueue& queue);
    ~ReadingThread();
    ReadingThread(const ReadingThread&) = delete;
    ReadingThread& operator=(const ReadingThread&) = delete;

    // Rows a block carries, and about how many one statement on the source reads.
    static constexpr int blockRows = 1000;
    static constexpr int rangeRows = 20000;

private:
    BlockQueue& queue_;
    std::thread thread_;
};

} // namespace migration
