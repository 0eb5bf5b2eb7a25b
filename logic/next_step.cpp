// The easiest step, found the way the published rater finds it: its
// techniques are tried in a fixed order, from the easiest to the hardest,
// and the first one that finds anything gives the step (its own first
// finding; the chain families give their easiest). The order is the rater's,
// which is not quite the order of the ratings: the naked single (2.3) comes
// after the direct hidden pair (2.0), the unique loops (4.5 and up) before
// the naked quad (5.0), aligned triple exclusion among the chains.
#include "next_step.h"

#include <functional>

#include "finders.h"
#include "search_stop.h"

namespace logic {

namespace {

using Finder = std::function<std::optional<Step>(const CandidateGrid&)>;

// A finder with the least rating it gives, where a time limit needs it (the
// chain families, the only long searches); 0 elsewhere.
struct RatedFinder {
    template <class F>
    RatedFinder(F f) : find(std::move(f))
    {
    }
    RatedFinder(Rating least, Finder f) : floor(least), find(std::move(f)) {}
    Rating floor = 0;
    Finder find;
};

RatedFinder Chains(bool multiple, bool dynamic, bool nishio, int level)
{
    const ChainingKind kind{multiple, dynamic, nishio, level};
    return {ChainFloor(kind), [kind](const CandidateGrid& g) { return FindChainStep(g, kind); }};
}

const std::vector<RatedFinder>& FindersInOrder()
{
    static const std::vector<RatedFinder> finders = {
        FindHiddenSingle,
        [](const CandidateGrid& g) { return FindLocking(g, true); },
        [](const CandidateGrid& g) { return FindHiddenSet(g, 2, true); },
        FindNakedSingle,
        [](const CandidateGrid& g) { return FindHiddenSet(g, 3, true); },
        [](const CandidateGrid& g) { return FindLocking(g, false); },
        [](const CandidateGrid& g) { return FindNakedSet(g, 2); },
        [](const CandidateGrid& g) { return FindFish(g, 2); },
        [](const CandidateGrid& g) { return FindHiddenSet(g, 2, false); },
        [](const CandidateGrid& g) { return FindNakedSet(g, 3); },
        [](const CandidateGrid& g) { return FindFish(g, 3); },
        [](const CandidateGrid& g) { return FindHiddenSet(g, 3, false); },
        FindXYWing,
        FindXYZWing,
        FindUniqueLoop,
        [](const CandidateGrid& g) { return FindNakedSet(g, 4); },
        [](const CandidateGrid& g) { return FindFish(g, 4); },
        [](const CandidateGrid& g) { return FindHiddenSet(g, 4, false); },
        FindBivalueUniversalGrave,
        [](const CandidateGrid& g) { return FindAlignedExclusion(g, 2); },
        // Cycles and forcing X-chains.
        Chains(false, false, false, 0),
        [](const CandidateGrid& g) { return FindAlignedExclusion(g, 3); },
        Chains(false, true, true, 0),
        Chains(true, false, false, 0),
        Chains(true, true, false, 0),
        Chains(true, true, false, 1),
        Chains(true, true, false, 2),
        Chains(true, true, false, 3),
        Chains(true, true, false, 4),
        Chains(true, true, false, 5),
        Chains(true, true, false, 6),
    };
    return finders;
}

}  // namespace

std::optional<Step> NextStep(const CandidateGrid& grid, Rating* stoppedFloor)
{
    if (grid.Solved() || grid.HasContradiction())
        return std::nullopt;
    for (const RatedFinder& finder : FindersInOrder()) {
        if (stoppedFloor)
            *stoppedFloor = finder.floor;
        if (SearchStopRequested())
            return std::nullopt;
        if (auto step = finder.find(grid))
            return step;
    }
    return std::nullopt;
}

void ApplyStep(const Step& step, CandidateGrid& grid)
{
    for (const Candidate& candidate : step.eliminations)
        grid.Eliminate(candidate.cell, candidate.digit);
    for (const Candidate& placement : step.placements)
        if (grid.IsEmpty(placement.cell))
            grid.Place(placement.cell, placement.digit);
}

}  // namespace logic
