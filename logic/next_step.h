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
// long searches and then gives up with nothing.
std::optional<Step> NextStep(const CandidateGrid& grid);

// Makes the step's placements and eliminations on `grid`.
void ApplyStep(const Step& step, CandidateGrid& grid);

}  // namespace logic
