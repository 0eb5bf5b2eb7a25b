#pragma once
// Which givens of a puzzle could go. A given is redundant when the puzzle
// without it still has exactly one solution; a puzzle with one solution
// and no redundant given is minimal.
#include <array>
#include <cstdint>
#include <vector>

struct RedundantGivens {
    enum class Outcome {
        Checked,          // `cells` holds the redundant givens
        NotOneSolution,   // the puzzle has no solution or more than one
        Stopped,          // the search on this thread was asked to stop
    };
    Outcome outcome = Outcome::Checked;
    std::vector<int> cells;  // row * 9 + column, ascending

    bool Minimal() const { return outcome == Outcome::Checked && cells.empty(); }
};

// The redundant givens of `cells` (1..9 a given, 0 an empty cell). Counts
// as the solver does, and polls SearchStopRequested like every search.
RedundantGivens FindRedundantGivens(const std::array<std::int32_t, 81>& cells);
