// Naked and hidden sets. When n cells of a unit (n = 2, 3, 4) hold between
// them only n digits, those digits go into those cells, so no other cell of
// the unit can hold them (naked pair, triple, quad). When n digits of a unit
// can go only into the same n cells, those cells take those digits, so the
// cells can hold no other digit (hidden pair, triple, quad).
//
// A direct hidden pair or triple is counted only when the digits it strikes
// leave another digit of the unit a single place: the step places that digit
// and, as in the published rater, changes nothing else.
//
// As the rater: boxes, then columns, then rows; the sets of cells (naked) or
// of digits (hidden) in increasing order of their bit masks; each member must
// have at least two candidates (places); the naked sets only in units with at
// least 2n empty cells, the hidden ones with more than 2n (direct: more than n).
#include <bit>

#include "finders.h"
#include "step_start.h"
#include "technique_catalogue.h"
#include "unit_places.h"

namespace logic {

namespace {

constexpr Technique kNakedTechniques[5] = {Technique::NakedPair, Technique::NakedPair,
                                           Technique::NakedPair, Technique::NakedTriple,
                                           Technique::NakedQuad};
constexpr Technique kHiddenTechniques[5] = {Technique::HiddenPair, Technique::HiddenPair,
                                            Technique::HiddenPair, Technique::HiddenTriple,
                                            Technique::HiddenQuad};

}  // namespace

void FindNakedSet(const CandidateGrid& grid, int size, StepSink& sink)
{
    const UnitPlaces& places = UnitPlacesOf(grid);
    const SubsetMasks& subsets = kSubsets[size];
    for (int first : kBoxesColumnsRows)
        for (int unit = first; unit < first + 9; ++unit) {
            if (places.emptyCells[unit] < 2 * size)
                continue;
            // Only cells with two to `size` candidates can be members.
            std::uint16_t eligible = 0;
            for (int k = 0; k < 9; ++k) {
                const int count = std::popcount(grid.Candidates(kUnits[unit][k]));
                if (count >= 2 && count <= size)
                    eligible |= std::uint16_t(1u << k);
            }
            if (std::popcount(eligible) < size)
                continue;
            for (int s = 0; s < subsets.count; ++s) {
                const std::uint16_t members = subsets.masks[s];
                if (members & ~eligible)
                    continue;
                DigitMask digits = 0;
                bool eachTwo = true;
                for (unsigned m = members; m; m &= m - 1) {
                    const DigitMask candidates = grid.Candidates(kUnits[unit][std::countr_zero(m)]);
                    eachTwo = eachTwo && std::popcount(candidates) >= 2;
                    digits |= candidates;
                }
                if (!eachTwo || std::popcount(digits) != size)
                    continue;
                Step step = StartStep(kNakedTechniques[size], BaseRating(kNakedTechniques[size]));
                for (int k = 0; k < 9; ++k) {
                    const int cell = kUnits[unit][k];
                    if (members >> k & 1)
                        continue;
                    for (unsigned m = grid.Candidates(cell) & digits; m; m &= m - 1)
                        step.eliminations.push_back({cell, std::countr_zero(m) + 1});
                }
                if (step.eliminations.empty())
                    continue;
                step.units = {unit};
                AppendCells(unit, members, step.cells);
                for (int cell : step.cells)
                    for (unsigned m = grid.Candidates(cell); m; m &= m - 1)
                        step.candidates.push_back({cell, std::countr_zero(m) + 1});
                step.digits = digits;
                step.size = size;
                if (!sink.Add(std::move(step)))
                    return;
            }
        }
}

std::optional<Step> FindNakedSet(const CandidateGrid& grid, int size)
{
    return FirstStep([&](StepSink& sink) { FindNakedSet(grid, size, sink); });
}

void FindHiddenSet(const CandidateGrid& grid, int size, bool direct, StepSink& sink)
{
    if (direct && size > 3)
        return;  // the direct forms stop at the triple
    const UnitPlaces& places = UnitPlacesOf(grid);
    const SubsetMasks& subsets = kSubsets[size];
    for (int first : kBoxesColumnsRows)
        for (int unit = first; unit < first + 9; ++unit) {
            if (places.emptyCells[unit] <= (direct ? size : 2 * size))
                continue;
            // Only digits with two to `size` places can be members.
            DigitMask eligible = 0;
            for (int digit = 1; digit <= 9; ++digit) {
                const int count = std::popcount(places.Of(unit, digit));
                if (count >= 2 && count <= size)
                    eligible |= DigitBit(digit);
            }
            if (std::popcount(eligible) < size)
                continue;
            for (int s = 0; s < subsets.count; ++s) {
                const DigitMask digits = subsets.masks[s];
                if (digits & ~eligible)
                    continue;
                std::uint16_t cells = 0;
                bool eachTwo = true;
                for (unsigned m = digits; m; m &= m - 1) {
                    const std::uint16_t where = places.places[unit][std::countr_zero(m)];
                    eachTwo = eachTwo && std::popcount(where) >= 2;
                    cells |= where;
                }
                if (!eachTwo || std::popcount(cells) != size)
                    continue;
                Step step = StartStep(kHiddenTechniques[size], BaseRating(kHiddenTechniques[size]));
                step.units = {unit};
                AppendCells(unit, cells, step.cells);
                for (int cell : step.cells)
                    for (unsigned m = grid.Candidates(cell) & digits; m; m &= m - 1)
                        step.candidates.push_back({cell, std::countr_zero(m) + 1});
                step.digits = digits;
                step.size = size;
                if (direct) {
                    // The single the struck candidates leave, the lowest digit first.
                    for (int digit = 1; digit <= 9 && step.placements.empty(); ++digit) {
                        if (digits & DigitBit(digit))
                            continue;
                        const std::uint16_t where = places.Of(unit, digit);
                        const std::uint16_t left = where & ~cells;
                        if (std::popcount(where) >= 2 && std::popcount(left) == 1)
                            step.placements = {{kUnits[unit][std::countr_zero(left)], digit}};
                    }
                    if (step.placements.empty())
                        continue;
                    step.technique = size == 2 ? Technique::DirectHiddenPair : Technique::DirectHiddenTriple;
                    step.rating = BaseRating(step.technique);
                    if (!sink.Add(std::move(step)))
                        return;
                    continue;
                }
                for (int cell : step.cells)
                    for (unsigned m = grid.Candidates(cell) & ~digits; m; m &= m - 1)
                        step.eliminations.push_back({cell, std::countr_zero(m) + 1});
                if (!step.eliminations.empty() && !sink.Add(std::move(step)))
                    return;
            }
        }
}

std::optional<Step> FindHiddenSet(const CandidateGrid& grid, int size, bool direct)
{
    return FirstStep([&](StepSink& sink) { FindHiddenSet(grid, size, direct, sink); });
}

}  // namespace logic
