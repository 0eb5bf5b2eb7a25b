/*
 * Runs jobs on a fixed pool of threads and writes their results strictly in the order they were
 * handed in. Add waits until fewer than window jobs are unwritten, then queues the job under its
 * index. Workers run jobs outside the lock, keep each result in done_, and write every result that
 * is next in line. A failed write sets failed_: after that Add refuses, queued jobs are skipped
 * and Finish returns false. Finish closes the queue and joins; the destructor calls it.
 */
#include "ordered_work.h"

#include <algorithm>

namespace command_line {

OrderedWork::OrderedWork(int threads, std::size_t window, Write write)
    : window_(std::max<std::size_t>(window, 1)), write_(std::move(write))
{
    // A thread count below 1 still gets one worker, so jobs handed in always run.
    for (int i = 0; i < std::max(threads, 1); ++i)
        workers_.emplace_back([this] { Work(); });
}

OrderedWork::~OrderedWork() { Finish(); }

bool OrderedWork::Add(Job job)
{
    std::unique_lock lock(mutex_);
    // With window 8, a ninth Add waits while added_ is 8 and written_ is 0, until the first result
    // is written.
    roomLeft_.wait(lock, [this] { return failed_ || added_ - written_ < window_; });
    if (failed_)
        return false;
    jobs_.emplace(added_++, std::move(job));
    workWaiting_.notify_one();
    return true;
}

bool OrderedWork::Finish()
{
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    workWaiting_.notify_all();
    // Finish can run twice, once directly and once from the destructor; threads already joined are
    // not joinable, so the second call only reads failed_.
    for (std::thread& worker : workers_) {
        if (worker.joinable())
            worker.join();
    }
    std::lock_guard lock(mutex_);
    return !failed_;
}

void OrderedWork::Work()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        workWaiting_.wait(lock, [this] { return closing_ || !jobs_.empty(); });
        // A worker exits only when closing is set and the queue is empty, so jobs queued before
        // Finish still run.
        if (jobs_.empty())
            return;
        auto [index, job] = std::move(jobs_.front());
        jobs_.pop();
        std::string result;
        // After a failure, a job is not run, but its empty result still goes into done_ so that
        // written_ keeps advancing.
        if (!failed_) {
            lock.unlock();
            result = job();
            lock.lock();
        }
        done_.emplace(index, std::move(result));
        // Whoever finishes the oldest result writes it, and those after it
        // that are already done; the lock keeps the writes in order.
        for (auto next = done_.find(written_); next != done_.end(); next = done_.find(written_)) {
            if (!failed_ && !write_(next->second))
                failed_ = true;
            done_.erase(next);
            ++written_;
        }
        roomLeft_.notify_all();
    }
}

}  // namespace command_line
