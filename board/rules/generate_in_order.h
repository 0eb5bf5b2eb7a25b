#pragma once
// Many new puzzles at once: puzzle i of a run is made from the seed and i
// alone, so threads can make them in any order and the lines still come
// out in order, the same for a seed whatever the number of threads.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// Makes lines 0..count-1 with `make` on `threads` threads and hands each to
// `write` as soon as every line before it is written. `make` answers
// nothing when it gave up; then the lines after it are dropped and the
// others stopped, and the index of the line that gave up is returned.
// Nothing when every line was written.
std::optional<int> MakeLinesInOrder(int count, int threads, const std::function<std::optional<std::string>(int)>& make,
                                    const std::function<void(const std::string&)>& write);
