#include "search_stop.h"

namespace {
thread_local const SearchStop* currentStop = nullptr;
thread_local bool hasDeadline = false;
thread_local bool deadlinePassed = false;
thread_local std::chrono::steady_clock::time_point currentDeadline;
thread_local unsigned pollsSinceClock = 0;
}

ScopedSearchStop::ScopedSearchStop(const SearchStop* stop) : previous_(currentStop)
{
    currentStop = stop;
}

ScopedSearchStop::~ScopedSearchStop()
{
    currentStop = previous_;
}

ScopedSearchDeadline::ScopedSearchDeadline(std::chrono::steady_clock::time_point deadline)
    : hadDeadline_(hasDeadline), previous_(currentDeadline), previousPassed_(deadlinePassed)
{
    // A deadline inside another keeps the earlier of the two.
    if (!hasDeadline || deadline < currentDeadline)
        currentDeadline = deadline;
    hasDeadline = true;
}

ScopedSearchDeadline::~ScopedSearchDeadline()
{
    hasDeadline = hadDeadline_;
    currentDeadline = previous_;
    deadlinePassed = previousPassed_;
}

bool SearchStopRequested()
{
    if (currentStop && currentStop->Requested())
        return true;
    if (!hasDeadline)
        return false;
    // The clock is read every 64th poll: polls come far more often than a
    // deadline needs.
    if (!deadlinePassed && ++pollsSinceClock % 64 == 0)
        deadlinePassed = std::chrono::steady_clock::now() >= currentDeadline;
    return deadlinePassed;
}

bool SearchDeadlinePassed()
{
    return hasDeadline && deadlinePassed;
}
