#pragma once
// The easiest step that applies to a position, the way the published
// difficulty scale's rater picks it: the techniques of the catalogue are
// tried from the easiest to the hardest and the first that finds something
// gives the step. Also every step the catalogue finds there. No Qt, no UI.
#include <optional>
#include <vector>

#include "candidate_grid.h"
#include "step.h"

namespace logic {

// The easiest step on `grid`; nothing when the grid is solved, has a
// contradiction or (which cannot happen on a grid with one solution)
// nothing applies. Polls the engine's stop flag (SearchStopRequested) in
// long searches and then gives up with nothing.
std::optional<Step> NextStep(const CandidateGrid& grid);

// Every step the catalogue finds on `grid`, easiest first (by rating, then
// catalogue order), each change made once (by its easiest step). The chain
// families stop at the first that finds a step: the harder ones find longer
// ways to the same changes, at great cost. Polls the stop flag and then
// returns what it has.
std::vector<Step> AllSteps(const CandidateGrid& grid);

// Makes the step's placements and eliminations on `grid`.
void ApplyStep(const Step& step, CandidateGrid& grid);

}  // namespace logic
