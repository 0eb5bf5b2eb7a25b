#pragma once
// Work spread over threads whose results come out in the order it was
// handed in, each as soon as it and all before it are done. Only a bounded
// window of work is in flight: handing in more waits until the oldest
// results are written, so memory does not grow with the input.
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <queue>
#include <string>
#include <thread>
#include <vector>

namespace command_line {

class OrderedWork {
public:
    using Job = std::function<std::string()>;
    // Writes one result; false when it could not be written.
    using Write = std::function<bool(const std::string& result)>;

    // `threads` workers; at most `window` jobs handed in and not yet written.
    OrderedWork(int threads, std::size_t window, Write write);
    // Waits for the work handed in (Finish).
    ~OrderedWork();
    OrderedWork(const OrderedWork&) = delete;
    OrderedWork& operator=(const OrderedWork&) = delete;

    // Hands in a job; waits while the window is full. False once a result
    // could not be written: then the rest is not worth doing.
    bool Add(Job job);
    // Waits until every result is written; false when one could not be.
    bool Finish();

private:
    void Work();

    const std::size_t window_;
    const Write write_;
    std::mutex mutex_;
    std::condition_variable workWaiting_;
    std::condition_variable roomLeft_;
    std::queue<std::pair<std::size_t, Job>> jobs_;
    std::map<std::size_t, std::string> done_;  // finished, waiting for earlier ones
    std::size_t added_ = 0;
    std::size_t written_ = 0;
    bool closing_ = false;
    bool failed_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace command_line
