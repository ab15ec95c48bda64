#pragma once

#include <QString>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <vector>

namespace migration
{

// A block of rows ready to be written: one array literal a column.
struct ColumnArrays {
    std::vector<QString> arrays;
    int rows = 0;
};

// The bounded hand-over between the thread that reads a source table and the
// one that writes its target: the reader waits while the queue is full, so
// that memory stays flat however far reading runs ahead of writing.
class BlockQueue
{
public:
    explicit BlockQueue(int depth);

    // Reader side. The row count comes before the first block.
    void setRowCount(int rows);
    // Waits for room; answers false once the writer has given up.
    bool push(ColumnArrays block);
    // The last call of the reader: the end of the table, or the failure that stopped it.
    void finish(std::exception_ptr failure = nullptr);

    // Writer side.
    enum class Next { Block, NotYet, End };
    // Waits up to `wait` for the next block. At the end it rethrows the
    // reader's failure, if any.
    Next pop(ColumnArrays& block, std::chrono::milliseconds wait);
    // The source's row count; known once pop has answered anything but NotYet.
    int rowCount() const;
    // The writer gives up: the reader's next push answers false.
    void close();

private:
    const std::size_t depth_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<ColumnArrays> blocks_;
    int rowCount_ = 0;
    bool finished_ = false;
    bool closed_ = false;
    std::exception_ptr failure_;
};

} // namespace migration
