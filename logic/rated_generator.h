#pragma once
// New puzzles of a chosen difficulty: generate (puzzle_generator.h) and rate
// until the rating's ER falls in the range asked for. No Qt, no UI.
#include <array>
#include <functional>
#include <optional>

#include "puzzle_generator.h"
#include "rate.h"

namespace logic {

// Above every rating the scale gives.
inline constexpr Rating kHighestRating = 1000;

// ER from `low` to `high`, both included, in tenths.
struct RatingRange {
    Rating low = 0;
    Rating high = kHighestRating;
    bool Contains(Rating er) const { return er >= low && er <= high; }
};

// Rates a puzzle; Rate in the program, a stand-in in tests.
using Rater = std::function<PuzzleRating(const std::array<int, 81>&)>;

struct RatedPuzzle {
    PuzzleCells cells{};
    PuzzleRating rating;
};

// Generates and rates puzzles until one's ER is in `range`, and returns it.
// Puzzles the rater cannot rate are passed over. `progress`, when given, is
// called with the number of puzzles tried so far after each one that missed.
// Nothing when a stop was requested (SearchStopRequested); otherwise it runs
// until it finds one.
std::optional<RatedPuzzle> GenerateRated(const GeneratorOptions& options, RatingRange range, PuzzleRandom& random,
                                         const Rater& rate, const std::function<void(int tried)>& progress = {});

}  // namespace logic
