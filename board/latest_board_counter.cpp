/*
 * The constructor starts the worker thread, which sleeps on wake_ until Submit leaves a board in
 * pending_ or the destructor sets quit_. Submit and Cancel raise newest_ and stop the running
 * count through current_. Work takes only the latest pending board and runs count_ with the mutex
 * released. It calls report_, also unlocked, only when the count was not stopped and no newer
 * number was handed out meanwhile.
 */
#include "latest_board_counter.h"

LatestBoardCounter::LatestBoardCounter(CountFunction count, ReportFunction report)
    : count_(std::move(count)), report_(std::move(report)), thread_([this] { Work(); })
{
}

LatestBoardCounter::~LatestBoardCounter()
{
    {
        const std::lock_guard lock(mutex_);
        quit_ = true;
        StopCurrentLocked();
    }
    wake_.notify_all();
    thread_.join();
}

unsigned long long LatestBoardCounter::Submit(const Board& cells)
{
    unsigned long long number;
    {
        const std::lock_guard lock(mutex_);
        pending_ = cells;
        hasPending_ = true;
        number = ++newest_;
        StopCurrentLocked();
    }
    wake_.notify_all();
    return number;
}

void LatestBoardCounter::Cancel()
{
    const std::lock_guard lock(mutex_);
    hasPending_ = false;
    ++newest_;  // a count that ends anyway is not reported
    StopCurrentLocked();
}

void LatestBoardCounter::StopCurrentLocked()
{
    if (current_)
        current_->Request();
}

void LatestBoardCounter::Work()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return quit_ || hasPending_; });
        if (quit_)
            return;
        const Board board = pending_;
        const unsigned long long number = newest_;
        hasPending_ = false;
        SearchStop stop;
        current_ = &stop;
        lock.unlock();

        SolutionCount count;
        {
            const ScopedSearchStop scope(&stop);
            count = count_(board);
        }

        lock.lock();
        current_ = nullptr;
        // A count that ends after Submit or Cancel has raised newest_ is dropped, because its
        // number no longer matches.
        if (count == SolutionCount::Stopped || number != newest_)
            continue;
        lock.unlock();
        report_(number, count);
        lock.lock();
    }
}
