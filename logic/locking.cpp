// Intersections. When a digit's places in a box all lie in one row (or one
// column), the digit of that box will stand in that line, so no other cell
// of the line can hold it (pointing). When a digit's places in a row or
// column all lie in one box, the digit of that line stands in that box, so
// no other cell of the box can hold it (claiming).
//
// The "direct" forms are counted only when the struck candidates leave the
// digit a single place in another box (direct pointing) or another line
// (direct claiming): the step then places the digit there and, as in the
// published rater, changes nothing else, the struck candidates included.
//
// Scan order, as the rater's: box against columns, box against rows, column
// against boxes, row against boxes; first unit, then second unit, then digit.
#include <bit>

#include "finders.h"
#include "step_start.h"
#include "technique_catalogue.h"
#include "unit_places.h"

namespace logic {

namespace {

bool Crosses(int a, int b)
{
    return kSharedPlaces[a][b] != 0;
}

Step LockingStep(Technique technique, int digit, int unit1, int unit2,
                 const UnitPlaces& places)
{
    Step step = StartStep(technique, BaseRating(technique));
    step.units = {unit1, unit2};
    step.digits = DigitBit(digit);
    AppendCells(unit2, places.Of(unit2, digit) & kSharedPlaces[unit2][unit1], step.cells);
    for (int cell : step.cells)
        step.candidates.push_back({cell, digit});
    return step;
}

// The digits whose places in unit1 all lie in unit2 and that give a step;
// false when the sink wants no more.
bool FindInPair(const UnitPlaces& places, int unit1, int unit2, int firstOfKind1, bool direct,
                StepSink& sink)
{
    const bool fromBox = unit1 >= 18;
    for (int digit = 1; digit <= 9; ++digit) {
        const std::uint16_t where = places.Of(unit1, digit);
        if (std::popcount(where) < 2 || (where & ~kSharedPlaces[unit1][unit2]))
            continue;
        if (!direct) {
            const std::uint16_t struck = places.Of(unit2, digit) & ~kSharedPlaces[unit2][unit1];
            if (!struck)
                continue;
            Step step = LockingStep(fromBox ? Technique::Pointing : Technique::Claiming, digit, unit1,
                                    unit2, places);
            std::vector<int> cells;
            AppendCells(unit2, struck, cells);
            for (int cell : cells)
                step.eliminations.push_back({cell, digit});
            if (!sink.Add(std::move(step)))
                return false;
            continue;
        }
        for (int unit3 = firstOfKind1; unit3 < firstOfKind1 + 9; ++unit3) {
            if (unit3 == unit1 || !Crosses(unit3, unit2))
                continue;
            const std::uint16_t there = places.Of(unit3, digit);
            if (std::popcount(there) < 2)
                continue;
            const std::uint16_t left = there & ~kSharedPlaces[unit3][unit2];
            if (std::popcount(left) != 1)
                continue;
            Step step = LockingStep(fromBox ? Technique::DirectPointing : Technique::DirectClaiming, digit,
                                    unit1, unit2, places);
            step.units.push_back(unit3);
            const int cell = kUnits[unit3][std::countr_zero(left)];
            step.placements = {{cell, digit}};
            if (!sink.Add(std::move(step)))
                return false;
        }
    }
    return true;
}

}  // namespace

void FindLocking(const CandidateGrid& grid, bool direct, StepSink& sink)
{
    const UnitPlaces& places = UnitPlacesOf(grid);
    constexpr int kBoxes = 18, kColumns = 9, kRows = 0;
    constexpr int kPairs[4][2] = {{kBoxes, kColumns}, {kBoxes, kRows}, {kColumns, kBoxes}, {kRows, kBoxes}};
    for (const auto& pair : kPairs)
        for (int unit1 = pair[0]; unit1 < pair[0] + 9; ++unit1)
            for (int unit2 = pair[1]; unit2 < pair[1] + 9; ++unit2) {
                if (!Crosses(unit1, unit2))
                    continue;
                if (!FindInPair(places, unit1, unit2, pair[0], direct, sink))
                    return;
            }
}

std::optional<Step> FindLocking(const CandidateGrid& grid, bool direct)
{
    return FirstStep([&](StepSink& sink) { FindLocking(grid, direct, sink); });
}

}  // namespace logic
