#pragma once
// The technique finders, one family per file. Each looks at a position and
// reports the steps of its family, in its own scan order, to a sink that
// keeps the first or all of them (step_sink.h); the form that returns a
// step gives the first. The catalogue (technique_catalogue.h) calls them
// from the easiest to the hardest. A finder never changes the grid. No Qt,
// no UI.
#include <optional>

#include "candidate_grid.h"
#include "step.h"
#include "step_sink.h"

namespace logic {

// singles.cpp: last value in a unit, hidden single in a box, in a line.
void FindHiddenSingle(const CandidateGrid& grid, StepSink& sink);
std::optional<Step> FindHiddenSingle(const CandidateGrid& grid);
// singles.cpp: a cell with one candidate.
void FindNakedSingle(const CandidateGrid& grid, StepSink& sink);
std::optional<Step> FindNakedSingle(const CandidateGrid& grid);

// locking.cpp: pointing and claiming; with `direct`, only those whose
// eliminations leave a hidden single, which the step then places.
void FindLocking(const CandidateGrid& grid, bool direct, StepSink& sink);
std::optional<Step> FindLocking(const CandidateGrid& grid, bool direct);

// subsets.cpp: naked and hidden sets of `size` 2..4; the direct hidden
// pair and triple (size 2, 3) place the hidden single they leave.
void FindNakedSet(const CandidateGrid& grid, int size, StepSink& sink);
std::optional<Step> FindNakedSet(const CandidateGrid& grid, int size);
void FindHiddenSet(const CandidateGrid& grid, int size, bool direct, StepSink& sink);
std::optional<Step> FindHiddenSet(const CandidateGrid& grid, int size, bool direct);

// fish.cpp: X-Wing (2), Swordfish (3), Jellyfish (4).
void FindFish(const CandidateGrid& grid, int size, StepSink& sink);
std::optional<Step> FindFish(const CandidateGrid& grid, int size);

// wings.cpp: XY-Wing and XYZ-Wing.
void FindXYWing(const CandidateGrid& grid, StepSink& sink);
void FindXYZWing(const CandidateGrid& grid, StepSink& sink);
std::optional<Step> FindXYWing(const CandidateGrid& grid);
std::optional<Step> FindXYZWing(const CandidateGrid& grid);

// The searches below keep the easiest (or first) step they meet and report
// that one, in either mode.

// unique_loops.cpp: unique rectangles and loops, types 1..4.
void FindUniqueLoop(const CandidateGrid& grid, StepSink& sink);
std::optional<Step> FindUniqueLoop(const CandidateGrid& grid);
// bivalue_universal_grave.cpp: BUG, types 1..4.
void FindBivalueUniversalGrave(const CandidateGrid& grid, StepSink& sink);
std::optional<Step> FindBivalueUniversalGrave(const CandidateGrid& grid);
// aligned_exclusion.cpp: aligned pair (2) and triple (3) exclusion.
void FindAlignedExclusion(const CandidateGrid& grid, int size, StepSink& sink);
std::optional<Step> FindAlignedExclusion(const CandidateGrid& grid, int size);

// chaining.cpp and its helpers: the chain families.
struct ChainingKind {
    bool multiple = false;  // cell and region forcing chains
    bool dynamic = false;   // implications follow the whole changed grid
    bool nishio = false;    // Nishio forcing chains
    int level = 0;          // 1: easier techniques used inside; 2..: nested chains
};
// The easiest step of the kind (lowest rating, the first on a tie), or nothing.
void FindChainStep(const CandidateGrid& grid, const ChainingKind& kind, StepSink& sink);
std::optional<Step> FindChainStep(const CandidateGrid& grid, const ChainingKind& kind);

}  // namespace logic
