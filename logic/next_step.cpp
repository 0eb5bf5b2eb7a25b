// The next step and every step, both from the catalogue's rows in order.
#include "next_step.h"

#include <algorithm>

#include "search_stop.h"
#include "technique_catalogue.h"

namespace logic {

namespace {

// Two steps make the same change when their placements and eliminations match in the same order;
// their technique and rating do not count.
bool SameChange(const Step& a, const Step& b)
{
    return a.placements == b.placements && a.eliminations == b.eliminations;
}

}  // namespace

std::optional<Step> NextStep(const CandidateGrid& grid)
{
    if (grid.Solved() || grid.HasContradiction())
        return std::nullopt;
    // In First mode the sink is full after one step, so the walk ends at the first catalogue row
    // that finds anything, and the harder rows never run.
    StepSink sink(StepSink::Mode::First);
    for (const CatalogueRow& row : Catalogue()) {
        if (!row.finder)
            continue;
        if (SearchStopRequested())
            return std::nullopt;
        row.finder(grid, sink);
        if (sink.Full())
            return std::move(sink.Steps().front());
    }
    return std::nullopt;
}

std::vector<Step> AllSteps(const CandidateGrid& grid)
{
    if (grid.Solved() || grid.HasContradiction())
        return {};
    StepSink sink(StepSink::Mode::All);
    for (const CatalogueRow& row : Catalogue()) {
        if (!row.finder)
            continue;
        if (SearchStopRequested())
            break;
        const std::size_t before = sink.Steps().size();
        row.finder(grid, sink);
        // Once a chain row adds a step, the remaining rows are skipped; every non-chain row before
        // it still runs.
        if (row.chain && sink.Steps().size() > before)
            break;
    }
    std::vector<Step>& found = sink.Steps();
    // The stable sort keeps each finder's scan order among steps with equal rating and technique,
    // so the loop below keeps the first step found for each change.
    std::stable_sort(found.begin(), found.end(), [](const Step& a, const Step& b) {
        if (a.rating != b.rating)
            return a.rating < b.rating;
        return a.technique < b.technique;
    });
    std::vector<Step> steps;
    for (Step& step : found)
        if (std::none_of(steps.begin(), steps.end(), [&](const Step& kept) { return SameChange(kept, step); }))
            steps.push_back(std::move(step));
    return steps;
}

void ApplyStep(const Step& step, CandidateGrid& grid)
{
    for (const Candidate& candidate : step.eliminations)
        grid.Eliminate(candidate.cell, candidate.digit);
    // Eliminations go first; a placement whose cell is already filled is skipped.
    for (const Candidate& placement : step.placements)
        if (grid.IsEmpty(placement.cell))
            grid.Place(placement.cell, placement.digit);
}

}  // namespace logic
