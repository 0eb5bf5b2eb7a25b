// Fish. Take n columns (n = 2, 3, 4) in which a digit has between two and n
// places each, all of them in the same n rows. Each of those columns holds
// the digit once, in one of those rows, and no two in the same row: so the
// n columns fill the digit of all n rows, and no other cell of those rows
// can hold it. The same with rows and columns swapped. X-Wing (2),
// Swordfish (3), Jellyfish (4).
//
// As the published rater: columns as the base first, then rows; the sets of
// base lines in increasing order of their bit masks, digits 1 to 9 inside;
// a digit is tried only when at least 2n of its nine copies are still to be
// placed.
#include <bit>

#include "finders.h"
#include "step_start.h"
#include "technique_catalogue.h"
#include "unit_places.h"

namespace logic {

namespace {

constexpr Technique kFishTechniques[5] = {Technique::XWing, Technique::XWing, Technique::XWing,
                                          Technique::Swordfish, Technique::Jellyfish};

}  // namespace

void FindFish(const CandidateGrid& grid, int size, StepSink& sink)
{
    const UnitPlaces& places = UnitPlacesOf(grid);
    int placed[10] = {};
    for (int cell = 0; cell < 81; ++cell)
        ++placed[grid.Value(cell)];
    const SubsetMasks& subsets = kSubsets[size];
    constexpr int kBaseFirst[2] = {9, 0};  // columns, then rows
    for (int baseFirst : kBaseFirst) {
        const int coverFirst = baseFirst == 9 ? 0 : 9;
        // Per digit, the base lines where it has two to `size` places.
        std::uint16_t eligible[10] = {};
        for (int digit = 1; digit <= 9; ++digit)
            for (int line = 0; line < 9; ++line) {
                const int count = std::popcount(places.Of(baseFirst + line, digit));
                if (count >= 2 && count <= size && placed[digit] + 2 * size <= 9)
                    eligible[digit] |= std::uint16_t(1u << line);
            }
        for (int s = 0; s < subsets.count; ++s) {
            const std::uint16_t base = subsets.masks[s];
            for (int digit = 1; digit <= 9; ++digit) {
                if (base & ~eligible[digit])
                    continue;
                std::uint16_t cover = 0;
                bool eachTwo = true;
                for (unsigned m = base; m; m &= m - 1) {
                    const std::uint16_t where = places.Of(baseFirst + std::countr_zero(m), digit);
                    eachTwo = eachTwo && std::popcount(where) >= 2;
                    cover |= where;
                }
                if (!eachTwo || std::popcount(cover) != size)
                    continue;
                Step step = StartStep(kFishTechniques[size], BaseRating(kFishTechniques[size]));
                for (unsigned m = cover; m; m &= m - 1) {
                    const int line = coverFirst + std::countr_zero(m);
                    std::vector<int> struck;
                    AppendCells(line, places.Of(line, digit) & ~base, struck);
                    for (int cell : struck)
                        step.eliminations.push_back({cell, digit});
                }
                if (step.eliminations.empty())
                    continue;
                for (unsigned m = base; m; m &= m - 1)
                    step.units.push_back(baseFirst + std::countr_zero(m));
                for (unsigned m = cover; m; m &= m - 1)
                    step.units.push_back(coverFirst + std::countr_zero(m));
                for (unsigned m = base; m; m &= m - 1) {
                    const int line = baseFirst + std::countr_zero(m);
                    AppendCells(line, places.Of(line, digit), step.cells);
                }
                for (int cell : step.cells)
                    step.candidates.push_back({cell, digit});
                step.digits = DigitBit(digit);
                step.size = size;
                if (!sink.Add(std::move(step)))
                    return;
            }
        }
    }
}

std::optional<Step> FindFish(const CandidateGrid& grid, int size)
{
    return FirstStep([&](StepSink& sink) { FindFish(grid, size, sink); });
}

}  // namespace logic
