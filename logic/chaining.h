#pragma once
// The chain searches behind FindChainStep, one per family, each keeping the
// easiest step it meets in a BestStep. Each returns false when a stop was
// requested. No Qt, no UI.
#include "chaining_best.h"
#include "chaining_propagation.h"
#include "finders.h"

namespace logic::chaining {

// Bidirectional X-, Y- and mixed cycles, forcing X- and mixed chains.
bool FindUnaryChains(const CellMasks& grid, BestStep& best);

// Nishio, cell and region, contradiction and double forcing chains, static
// or dynamic, at the nesting level of `kind`.
bool FindMultipleChains(const CellMasks& grid, const ChainingKind& kind, BestStep& best);

// The base rating of the Nishio, cell and region, dynamic and nested kinds.
double BaseRating(const ChainingKind& kind);

// The candidates of `grid` as cell masks.
CellMasks MasksOf(const CandidateGrid& grid);

}  // namespace logic::chaining
