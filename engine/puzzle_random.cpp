#include "puzzle_random.h"

#include <random>

namespace {

// SplitMix64: spreads a seed over 64 bits, so that near seeds and near
// indexes give unrelated states.
std::uint64_t SplitMix(std::uint64_t& state)
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t RotateLeft(std::uint64_t value, int bits) { return (value << bits) | (value >> (64 - bits)); }

}  // namespace

PuzzleRandom::PuzzleRandom(std::uint64_t seed, std::uint64_t index)
{
    // The index is spread on its own first, then mixed into the seed's
    // stream, so (seed, index) and (seed + 1, index - 1) do not meet.
    std::uint64_t indexState = index;
    std::uint64_t state = seed ^ SplitMix(indexState);
    for (std::uint64_t& word : state_)
        word = SplitMix(state);
}

std::uint64_t PuzzleRandom::Next()
{
    const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const std::uint64_t shifted = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= shifted;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

int PuzzleRandom::Below(int bound)
{
    // Numbers from the top of the range that would favour the small
    // results are drawn again.
    const std::uint64_t range = static_cast<std::uint64_t>(bound);
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % range;
    std::uint64_t value = Next();
    while (value >= limit)
        value = Next();
    return static_cast<int>(value % range);
}

std::uint64_t FreshPuzzleSeed()
{
    std::random_device device;
    return (std::uint64_t(device()) << 32) ^ device();
}
