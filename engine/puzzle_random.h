#pragma once
// The random numbers behind new puzzles, with algorithms of our own:
// xoshiro256** seeded through SplitMix64, a bounded number by rejection and
// the Fisher-Yates shuffle. The standard library's engines are fixed, but
// its distributions and std::shuffle differ from one library to another,
// so the same seed would give other puzzles on another system. No Qt, no UI.
#include <array>
#include <cstdint>
#include <utility>

class PuzzleRandom {
public:
    // The numbers of puzzle `index` of a run started with `seed`: they
    // depend on nothing else, so puzzle i comes out the same whichever
    // thread or part of a run makes it.
    explicit PuzzleRandom(std::uint64_t seed, std::uint64_t index = 0);

    // The next 64 random bits.
    std::uint64_t Next();

    // A number from 0 to bound - 1, each as likely; bound > 0.
    int Below(int bound);

    // The elements of [first, last) in a random order.
    template <class Iterator>
    void Shuffle(Iterator first, Iterator last)
    {
        for (auto count = last - first; count > 1; --count) {
            const int other = Below(static_cast<int>(count));
            using std::swap;
            swap(first[count - 1], first[other]);
        }
    }

private:
    std::array<std::uint64_t, 4> state_;
};

// A fresh seed from the system, for a run where none was given.
std::uint64_t FreshPuzzleSeed();
