#pragma once
// The solver as plain backtracking over grid, one cell and one digit at a
// time, exactly as the program's search is defined. It is far too slow for
// the program but is the yardstick the engine is compared with.
#include "solver.h"

struct ReferenceLimit {
    long long maxSteps = -1;      // forward steps; -1 = no limit
    double maxMilliseconds = -1;  // wall time; -1 = no limit
};

// Runs Solve(interactive) through `view`. False when a limit ended it early
// (grid and snapshot then hold whatever the search had reached).
bool ReferenceSolve(bool interactive, SolverDialogue* view, ReferenceLimit limit = {});
