/*
 * Runs readTable on a thread of its own, through a connection of its own. The destructor closes
 * the queue before joining, so a reader that is waiting for room wakes up and stops.
 */
#include "migration/reading_thread.h"

#include "migration/source_reader.h"
#include "platform/db/connection.h"

namespace migration
{

namespace
{

void readTable(const QString& connectionString, const ImportStep& step, BlockQueue& queue)
{
    try {
        db::Connection connection;
        connection.open(connectionString);
        SourceReader reader(connection, step, ReadingThread::blockRows, ReadingThread::rangeRows);
        queue.setRowCount(reader.rowCount());
        ColumnArrays block;
        while (reader.read(block))
            if (!queue.push(std::move(block)))
                return;
        queue.finish();
    } catch (...) {
        // Any failure, opening the connection included, reaches the writer through the queue at
        // the end of its pops.
        queue.finish(std::current_exception());
    }
}

} // namespace

ReadingThread::ReadingThread(const QString& connectionString, const ImportStep& step,
                             BlockQueue& queue)
    : queue_(queue), thread_(readTable, connectionString, std::cref(step), std::ref(queue))
{
}

ReadingThread::~ReadingThread()
{
    queue_.close();
    thread_.join();
}

} // namespace migration
