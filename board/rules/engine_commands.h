#pragma once
// Restore and hint, as far as they are the board's: the hint's search goes
// through one function here, which the window runs on a worker thread. (The
// solve's steps and its words: solver.h, solver_messages.h.)
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "board_window_state.h"

namespace rules {

using Solution = std::array<std::int32_t, kCells>;

// Puts problem back into grid and the cells.
void RestoreProblem(BoardWindowState& state);

// The cell a hint is for: the focused editable cell, or kNoCell.
int HintTarget(const BoardWindowState& state);
// The first solution of problem in the solver's order, or nothing when it has
// none. grid is left as it was.
std::optional<Solution> FirstSolutionOfProblem();
// The hint's message (UTF-8) for `cell`.
std::string HintText(const std::optional<Solution>& solution, int cell);

}  // namespace rules
