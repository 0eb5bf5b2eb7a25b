#pragma once
// What a puzzle maker wants to know of a puzzle, in one pass: how many
// givens it has, how many solutions, which givens could go, the symmetry of
// its layout and how hard it is for a person. The searches poll
// SearchStopRequested; run it beside the window's thread.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "puzzle_minimality.h"
#include "puzzle_symmetry.h"
#include "rate.h"
#include "solution_count.h"
#include "step_text.h"

namespace rules {

struct PuzzleAnalysis {
    bool stopped = false;  // asked to stop: the rest is incomplete
    int givens = 0;
    SolutionCount solutions = SolutionCount::Stopped;
    // Checked only for a puzzle with one solution.
    RedundantGivens redundant{RedundantGivens::Outcome::NotOneSolution, {}};
    SymmetrySet symmetries;
    logic::PuzzleRating rating;
};

// `cells`: 1..9 a given, anything else an empty cell.
PuzzleAnalysis AnalysePuzzle(const std::array<std::int32_t, 81>& cells);

// "180°回転・左右対称", or "なし" for a layout without symmetry.
std::string SymmetryText(SymmetrySet symmetries);


// The analysis as the lines of its window, each "項目: 値".
std::vector<std::string> AnalysisLines(const PuzzleAnalysis& analysis);

}  // namespace rules
