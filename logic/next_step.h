#pragma once
// The easiest step that applies to a position, the way the published
// difficulty scale's rater picks it: the techniques are tried from the
// easiest to the hardest and the first that finds something gives the step.
// No Qt, no UI.
#include <optional>

#include "candidate_grid.h"
#include "step.h"

namespace logic {

// The easiest step on `grid`; nothing when the grid is solved, has a
// contradiction or (which cannot happen on a grid with one solution)
// nothing applies. Polls the engine's stop flag (SearchStopRequested) in
// long searches and then gives up with nothing; `stoppedFloor`, if given,
// then holds the least rating the step it was looking for could have (the
// finders run in an order where, from the chains on, that only rises).
std::optional<Step> NextStep(const CandidateGrid& grid, Rating* stoppedFloor = nullptr);

// Makes the step's placements and eliminations on `grid`.
void ApplyStep(const Step& step, CandidateGrid& grid);

}  // namespace logic
