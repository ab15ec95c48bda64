/*
 * Runs work(index) on the given number of threads, released together. Each thread decrements a
 * shared counter under the mutex, and the last one to arrive wakes the others. The function
 * returns only after joining every thread. Zero threads returns at once.
 */
#include "released_together.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

void releasedTogether(int threads, const std::function<void(int index)>& work)
{
    std::mutex mutex;
    std::condition_variable started;
    int waiting = threads;
    std::vector<std::thread> running;
    for (int index = 0; index < threads; ++index)
        running.emplace_back([&, index] {
            {
                std::unique_lock<std::mutex> lock(mutex);
                if (--waiting == 0)
                    started.notify_all();
                else
                    started.wait(lock, [&] { return waiting == 0; });
            }
            work(index);
        });
    for (std::thread& thread : running)
        thread.join();
}
