// Singles. A unit must hold every digit once. When a digit has one place
// left in a unit, it goes there (a hidden single); when the unit has one
// empty cell, that cell takes the digit the unit still lacks (the last value,
// the easiest of all). When a cell has one candidate left, it takes it (a
// naked single): every other digit is seen by a peer.
//
// The published rater looks for last values first, then hidden singles, each
// time in the boxes, then the columns, then the rows, digits 1 to 9, and
// takes the first it meets; a hidden single is easier to see in a box (1.2)
// than in a row or column (1.5).
#include <bit>

#include "finders.h"
#include "step_start.h"
#include "technique_catalogue.h"
#include "unit_places.h"

namespace logic {

namespace {

Step SingleStep(Technique technique, int unit, int cell, int digit)
{
    Step step = StartStep(technique, BaseRating(technique));
    step.units = {unit};
    step.cells = {cell};
    step.placements = {{cell, digit}};
    step.digits = DigitBit(digit);
    return step;
}

// False when the sink wants no more.
bool FindSingleInUnits(const UnitPlaces& places, bool lastValue, StepSink& sink)
{
    for (int first : kBoxesColumnsRows)
        for (int unit = first; unit < first + 9; ++unit) {
            if ((places.emptyCells[unit] == 1) != lastValue)
                continue;
            for (int digit = 1; digit <= 9; ++digit) {
                const std::uint16_t where = places.Of(unit, digit);
                if (std::popcount(where) != 1)
                    continue;
                const int cell = kUnits[unit][std::countr_zero(where)];
                const Technique technique = lastValue     ? Technique::LastValue
                                            : unit >= 18 ? Technique::HiddenSingleBox
                                                         : Technique::HiddenSingleLine;
                if (!sink.Add(SingleStep(technique, unit, cell, digit)))
                    return false;
            }
        }
    return true;
}

}  // namespace

void FindHiddenSingle(const CandidateGrid& grid, StepSink& sink)
{
    const UnitPlaces& places = UnitPlacesOf(grid);
    if (FindSingleInUnits(places, true, sink))
        FindSingleInUnits(places, false, sink);
}

std::optional<Step> FindHiddenSingle(const CandidateGrid& grid)
{
    return FirstStep([&](StepSink& sink) { FindHiddenSingle(grid, sink); });
}

void FindNakedSingle(const CandidateGrid& grid, StepSink& sink)
{
    for (int cell = 0; cell < 81; ++cell) {
        const DigitMask candidates = grid.Candidates(cell);
        if (std::popcount(candidates) != 1)
            continue;
        const int digit = std::countr_zero(candidates) + 1;
        Step step = StartStep(Technique::NakedSingle, BaseRating(Technique::NakedSingle));
        step.cells = {cell};
        step.placements = {{cell, digit}};
        step.digits = candidates;
        if (!sink.Add(std::move(step)))
            return;
    }
}

std::optional<Step> FindNakedSingle(const CandidateGrid& grid)
{
    return FirstStep([&](StepSink& sink) { FindNakedSingle(grid, sink); });
}

}  // namespace logic
