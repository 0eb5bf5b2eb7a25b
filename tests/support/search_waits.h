#pragma once
// Waits of a fake search on its worker thread: for the stop flag, as an
// endless search polls it, or for a flag the test sets. Each gives up after
// ten seconds, so that a runner that never stops fails instead of hanging.
#include <atomic>
#include <chrono>
#include <thread>

#include "search_stop.h"

inline constexpr std::chrono::seconds kSearchWaitLimit{10};

// True when the search running on this thread was asked to stop in time.
inline bool WaitForStop()
{
    const auto giveUp = std::chrono::steady_clock::now() + kSearchWaitLimit;
    while (!SearchStopRequested()) {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// True when `flag` was set in time.
inline bool WaitFor(const std::atomic<bool>& flag)
{
    const auto giveUp = std::chrono::steady_clock::now() + kSearchWaitLimit;
    while (!flag) {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
