#pragma once
// The rating of a puzzle on the published difficulty scale: solve it by
// always taking the easiest step (NextStep) and keep the hardest. No Qt, no
// UI.
#include <array>
#include <utility>
#include <vector>

#include "step.h"

namespace logic {

// NoStep: one solution, but at some point no technique applies (the steps
// up to there are kept); Stopped: the search was asked to stop.
enum class Verdict { Rated, NoSolution, SeveralSolutions, NoStep, Stopped };

struct PuzzleRating {
    Verdict verdict = Verdict::Stopped;
    Rating er = 0;  // the hardest step
    Rating ep = 0;  // the hardest step up to the first placement
    Rating ed = 0;  // the hardest step up to the first elimination: the first step's
    std::vector<Step> steps;
    // Each technique used, with how often, easiest first.
    std::vector<std::pair<Technique, int>> techniques;
    // The technique of the hardest step (of the first such step).
    Technique hardest = Technique::LastValue;
};

// `cells`: 0 = empty, 1..9 = given. Checks the number of solutions with the
// engine first. Polls the engine's stop flag and answers Stopped.
PuzzleRating Rate(const std::array<int, 81>& cells);

}  // namespace logic
