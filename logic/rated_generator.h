#pragma once
// New puzzles made to order: generate (puzzle_generator.h) and rate until
// one fits the target: its ER in a range and, when asked, a technique its
// path uses with nothing rated above it. No Qt, no UI.
#include <array>
#include <functional>
#include <optional>

#include "puzzle_generator.h"
#include "rate.h"

namespace logic {

// Above every rating the scale gives.
inline constexpr Rating kHighestRating = 1000;
// The published scale runs from 1.0 to 11.9.
inline constexpr Rating kScaleLowest = 10;
inline constexpr Rating kScaleHighest = 119;
// ER 1.0 means only full houses. Each empty cell is then, when its turn
// comes, alone in a unit that none of the cells filled after it touch, so
// each uses a unit of its own: at most 27 are empty. A puzzle with fewer
// clues has at least a hidden single in a box, 1.2 (no step is rated 1.1).
inline constexpr int kLeastCluesForFullHousesOnly = 54;
inline constexpr Rating kLowestRatingWithFewerClues = 12;

// ER from `low` to `high`, both included, in tenths.
struct RatingRange {
    Rating low = 0;
    Rating high = kHighestRating;
    bool Contains(Rating er) const { return er >= low && er <= high; }
};

// What a new puzzle must be.
struct PuzzleTarget {
    RatingRange range;
    // The rater's path uses this technique and, unless `harderAllowed`,
    // no step of the path is rated above its hardest step of it.
    std::optional<Technique> technique;
    bool harderAllowed = false;
};

// Why no puzzle can fit a target; None when one can.
enum class TargetFault {
    None,
    BelowTheScale,     // the range ends below 1.0
    AboveTheScale,     // the range starts above 11.9
    FullHousesOnly,    // only ER 1.0 (or 1.1), and the puzzles have fewer than 54 clues
    TechniqueOutside,  // the technique's steps are rated outside the range
};

// `mostClues`: the most clues the puzzles can have (a pattern's count, or
// 81 when unknown). Generated puzzles without a pattern have every orbit of
// clues that can go taken away (at most three put back): far fewer than 54.
TargetFault UnreachableTarget(const PuzzleTarget& target, int mostClues);

// True when the rating fits the target.
bool Fits(const PuzzleRating& rating, const PuzzleTarget& target);

// Follows the rater's path only as long as the puzzle may still fit: false
// as soon as a step is rated above the range or above the technique's
// highest rating. A quick no before the whole rating, for most puzzles.
bool MayFit(const std::array<int, 81>& cells, const PuzzleTarget& target);

// Rates a puzzle; Rate in the program, a stand-in in tests.
using Rater = std::function<PuzzleRating(const std::array<int, 81>&)>;

struct RatedPuzzle {
    PuzzleCells cells{};
    PuzzleRating rating;
    std::optional<Technique> technique;  // practised, when one was asked
};

struct RatedSearch {
    Rater rate = Rate;
    // A quick check before `rate`; none in tests with a stand-in rater.
    std::function<bool(const std::array<int, 81>&, const PuzzleTarget&)> mayFit = MayFit;
    // Called with the number of puzzles tried so far after each one that missed.
    std::function<void(int tried)> progress;
    // Gives up after this many puzzles; no limit when 0.
    int mostTries = 0;
};

// Generates and rates puzzles until one fits `target`, and returns it.
// Puzzles the rater cannot rate are passed over. Nothing when a stop was
// requested (SearchStopRequested) or, without one, after `mostTries`
// puzzles: the search gave up.
std::optional<RatedPuzzle> GenerateFor(const GeneratorOptions& options, const PuzzleTarget& target,
                                       PuzzleRandom& random, const RatedSearch& search);

// A puzzle with its ER in `range`, without limit.
std::optional<RatedPuzzle> GenerateRated(const GeneratorOptions& options, RatingRange range, PuzzleRandom& random,
                                         const Rater& rate, const std::function<void(int tried)>& progress = {});

}  // namespace logic
