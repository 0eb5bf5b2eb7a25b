#pragma once
// Stopping a search from another thread. Whoever runs a search on a thread
// other than the window's registers a SearchStop for that thread; the search
// loops poll it and give up at once when it is set. A search that gave up
// leaves the board arrays in no particular state: its caller puts back what
// it saved before the search started.
#include <atomic>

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

// True when the search running on this thread has been asked to stop.
bool SearchStopRequested();
