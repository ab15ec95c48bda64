/*
 * Keeps the queued blocks, the row count and the finished and closed flags under one mutex, and
 * wakes both sides through one condition variable after every change. The reader pushes until it
 * calls finish. The writer pops until End, or calls close, which empties the queue and makes the
 * waiting push and every later push answer false.
 */
#include "migration/block_queue.h"

namespace migration
{

BlockQueue::BlockQueue(int depth) : depth_(std::size_t(depth)) {}

void BlockQueue::setRowCount(int rows)
{
    const std::lock_guard lock(mutex_);
    rowCount_ = rows;
}

bool BlockQueue::push(ColumnArrays block)
{
    std::unique_lock lock(mutex_);
    // Waits while depth blocks are queued, unless the writer has closed the queue.
    changed_.wait(lock, [&] { return closed_ || blocks_.size() < depth_; });
    if (closed_)
        return false;
    blocks_.push_back(std::move(block));
    changed_.notify_all();
    return true;
}

void BlockQueue::finish(std::exception_ptr failure)
{
    const std::lock_guard lock(mutex_);
    finished_ = true;
    failure_ = std::move(failure);
    changed_.notify_all();
}

BlockQueue::Next BlockQueue::pop(ColumnArrays& block, std::chrono::milliseconds wait)
{
    std::unique_lock lock(mutex_);
    // NotYet comes only when the wait times out with nothing queued and no finish. Blocks still
    // queued are handed out before the end or the reader's failure is reported.
    if (!changed_.wait_for(lock, wait, [&] { return finished_ || !blocks_.empty(); }))
        return Next::NotYet;
    if (!blocks_.empty()) {
        block = std::move(blocks_.front());
        blocks_.pop_front();
        changed_.notify_all();
        return Next::Block;
    }
    if (failure_)
        std::rethrow_exception(failure_);
    return Next::End;
}

int BlockQueue::rowCount() const
{
    const std::lock_guard lock(mutex_);
    return rowCount_;
}

void BlockQueue::close()
{
    const std::lock_guard lock(mutex_);
    closed_ = true;
    blocks_.clear();
    changed_.notify_all();
}

} // namespace migration
