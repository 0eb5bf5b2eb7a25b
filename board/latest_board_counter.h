#pragma once
// Counts the fillings of the newest board on a thread of its own. A new
// board stops the count in progress (through its SearchStop) and takes its
// place; boards handed in meanwhile that were never started are skipped.
// Handing a board in never waits for a count.
#include <array>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

#include "search_stop.h"
#include "solution_count.h"

class LatestBoardCounter {
public:
    using Board = std::array<std::int32_t, 81>;
    using CountFunction = std::function<SolutionCount(const Board&)>;
    // Called on the counter's thread with the number Submit gave the board.
    using ReportFunction = std::function<void(unsigned long long board, SolutionCount)>;

    LatestBoardCounter(CountFunction count, ReportFunction report);
    // Stops the count in progress and waits for the thread to end.
    ~LatestBoardCounter();
    LatestBoardCounter(const LatestBoardCounter&) = delete;
    LatestBoardCounter& operator=(const LatestBoardCounter&) = delete;

    // Returns the board's number; only the newest board's count is reported,
    // and a stopped count is not reported at all.
    unsigned long long Submit(const Board& cells);
    // Stops the count in progress and drops a board not yet started.
    void Cancel();

private:
    void Work();
    void StopCurrentLocked();

    CountFunction count_;
    ReportFunction report_;
    std::mutex mutex_;
    std::condition_variable wake_;
    Board pending_{};
    bool hasPending_ = false;
    bool quit_ = false;
    unsigned long long newest_ = 0;   // number of the last board handed in
    SearchStop* current_ = nullptr;   // the running count's stop, or null
    std::thread thread_;              // last: starts once the rest is ready
};
