#pragma once
// The whole path from a position to the solution: the steps the rater
// takes, one after the other. No Qt, no UI.
#include <vector>

#include "candidate_grid.h"
#include "step.h"

namespace logic {

// NextStep and ApplyStep until the grid is solved or no step applies.
// Polls the engine's stop flag and then returns the steps found so far
// (the caller tells a stop by the flag).
std::vector<Step> SolvingPath(CandidateGrid grid);

}  // namespace logic
