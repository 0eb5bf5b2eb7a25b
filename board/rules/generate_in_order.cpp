#include "generate_in_order.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "search_stop.h"

std::optional<int> MakeLinesInOrder(int count, int threads, const std::function<std::optional<std::string>(int)>& make,
                                    const std::function<void(const std::string&)>& write)
{
    std::mutex mutex;
    std::condition_variable ready;
    std::map<int, std::optional<std::string>> done;  // made, not yet written
    std::atomic<int> next{0};
    SearchStop stop;  // asked once a line gave up: the later ones are not needed
    const auto work = [&] {
        const ScopedSearchStop scope(&stop);
        // next++ hands each index to one worker only. A worker ends when the indices run out or
        // the stop has been asked.
        for (int i = next++; i < count && !stop.Requested(); i = next++) {
            std::optional<std::string> line = make(i);
            const std::lock_guard lock(mutex);
            done.emplace(i, std::move(line));
            ready.notify_all();
        }
    };
    std::optional<int> gaveUp;
    if (threads <= 1) {
        // One thread: this one, writing each line as it comes.
        const ScopedSearchStop scope(&stop);
        for (int i = 0; i < count && !gaveUp; ++i) {
            if (const std::optional<std::string> line = make(i))
                write(*line);
            else
                gaveUp = i;
        }
        return gaveUp;
    }
    // Several: this thread writes what the workers make.
    std::vector<std::thread> workers;
    // No more workers than lines: with count 3 and threads 8, three workers start.
    for (int t = 0; t < std::min(threads, count); ++t)
        workers.emplace_back(work);
    for (int i = 0; i < count && !gaveUp; ++i) {
        std::unique_lock lock(mutex);
        // Indices are claimed in order and the stop is asked only after a line gave up, so every
        // index the writer waits for is claimed. The wait ends once that worker's make returns.
        ready.wait(lock, [&] { return done.count(i) > 0; });
        std::optional<std::string> line = std::move(done[i]);
        done.erase(i);
        lock.unlock();
        if (line) {
            write(*line);
        } else {
            gaveUp = i;
            stop.Request();
        }
    }
    for (std::thread& worker : workers)
        worker.join();
    return gaveUp;
}
