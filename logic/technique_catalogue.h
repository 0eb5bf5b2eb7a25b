#pragma once
// The catalogue of the techniques: one row per technique, in the order the
// published rater tries them (the order of `Technique`), with its rating,
// the rule by which a step's rating grows from it, the search that finds it
// and its English name, the key the board's rules attach their words to.
// Adding a technique is a finder file and a row here. No Qt, no UI.
#include <array>

#include "candidate_grid.h"
#include "step.h"
#include "step_sink.h"
#include "technique.h"

namespace logic {

// How a step's rating grows from the row's.
enum class RatingRule : std::uint8_t {
    Fixed,            // always the row's
    LoopSize,         // unique loops: more for a longer loop, more for extra digits
    ExtraDigits,      // the grave: types 2..4 a tenth more, and a tenth per extra digit
    ChainLength,      // chains: more for a longer chain (chaining_nodes.h)
    NestingLevel,     // nested chains: half a point per level above the first, and length
};

// A search: reports its steps to the sink, never changes the grid.
using Finder = void (*)(const CandidateGrid& grid, StepSink& sink);

struct CatalogueRow {
    Technique technique;
    Rating rating;        // in tenths; the base the rule adds to
    RatingRule rule;
    // The search that finds the technique; nullptr where the search of an
    // earlier row finds it together with that row's technique (the hidden
    // singles with the last value, claiming with pointing, the chain kinds
    // of one family).
    Finder finder;
    // Chains: harder rows add only harder ways to the same steps, so the
    // list of every step possible stops at the first chain row that finds one.
    bool chain;
    const char* name;     // English, as solvers search for it
};

const std::array<CatalogueRow, kTechniqueCount>& Catalogue();

// The row's rating of `technique`, in tenths.
Rating BaseRating(Technique technique);
// The same as the finders' arithmetic in doubles uses it: 6.6, not 66.
double BaseDifficulty(Technique technique);
// What each level of nesting above the first adds to a nested chain.
inline constexpr double kNestingLevelDifficulty = 0.5;

}  // namespace logic
