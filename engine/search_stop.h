#pragma once
// Stopping a search from another thread. Whoever runs a search on a thread
// other than the window's registers a SearchStop for that thread; the search
// loops poll it and give up at once when it is set. A search that gave up
// leaves the board arrays in no particular state: its caller puts back what
// it saved before the search started.
#include <atomic>
#include <chrono>

class SearchStop {
public:
    void Request() { requested_.store(true, std::memory_order_relaxed); }
    bool Requested() const { return requested_.load(std::memory_order_relaxed); }
    // For a stop used again: only while no search polls it.
    void Reset() { requested_.store(false, std::memory_order_relaxed); }

private:
    std::atomic<bool> requested_{false};
};

// While alive, the searches run on this thread poll `stop`.
class ScopedSearchStop {
public:
    explicit ScopedSearchStop(const SearchStop* stop);
    ~ScopedSearchStop();
    ScopedSearchStop(const ScopedSearchStop&) = delete;
    ScopedSearchStop& operator=(const ScopedSearchStop&) = delete;

private:
    const SearchStop* previous_;
};

// While alive, the searches run on this thread also stop once `deadline`
// has passed, as if asked to.
class ScopedSearchDeadline {
public:
    explicit ScopedSearchDeadline(std::chrono::steady_clock::time_point deadline);
    ~ScopedSearchDeadline();
    ScopedSearchDeadline(const ScopedSearchDeadline&) = delete;
    ScopedSearchDeadline& operator=(const ScopedSearchDeadline&) = delete;

private:
    bool hadDeadline_;
    std::chrono::steady_clock::time_point previous_;
    bool previousPassed_;
};

// True when the search running on this thread has been asked to stop, or
// its deadline has passed.
bool SearchStopRequested();
// True once a poll of this thread's deadline found it passed.
bool SearchDeadlinePassed();
