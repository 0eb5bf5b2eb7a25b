#pragma once
// Where each digit may still go in each unit, and how many cells of each
// unit are empty, gathered in one pass over the grid: the finders ask these
// questions thousands of times per puzzle. No Qt, no UI.
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "candidate_grid.h"

namespace logic {

struct UnitPlaces {
    // places[unit][digit - 1]: positions 0..8 of the unit (kUnits order)
    // where the digit is a candidate.
    std::array<std::array<std::uint16_t, 9>, kUnitCount> places{};
    std::array<std::uint8_t, kUnitCount> emptyCells{};

    std::uint16_t Of(int unit, int digit) const { return places[unit][digit - 1]; }
};

inline UnitPlaces GatherUnitPlaces(const CandidateGrid& grid)
{
    UnitPlaces result;
    for (int unit = 0; unit < kUnitCount; ++unit)
        for (int k = 0; k < 9; ++k) {
            const int cell = kUnits[unit][k];
            if (!grid.IsEmpty(cell))
                continue;
            ++result.emptyCells[unit];
            for (unsigned m = grid.Candidates(cell); m; m &= m - 1)
                result.places[unit][std::countr_zero(m)] |= std::uint16_t(1u << k);
        }
    return result;
}

// kSharedPlaces[a][b]: positions 0..8 of unit `a` (kUnits order) whose
// cells also belong to unit `b`.
constexpr std::array<std::array<std::uint16_t, kUnitCount>, kUnitCount> MakeSharedPlaces()
{
    std::array<std::array<std::uint16_t, kUnitCount>, kUnitCount> table{};
    for (int a = 0; a < kUnitCount; ++a)
        for (int b = 0; b < kUnitCount; ++b)
            for (int k = 0; k < 9; ++k)
                for (int cell : kUnits[b])
                    if (cell == kUnits[a][k])
                        table[a][b] |= std::uint16_t(1u << k);
    return table;
}
inline constexpr auto kSharedPlaces = MakeSharedPlaces();

// The cells of `unit` at the positions of `places`, in unit order.
inline void AppendCells(int unit, std::uint16_t places, std::vector<int>& cells)
{
    for (unsigned m = places; m; m &= m - 1)
        cells.push_back(kUnits[unit][std::countr_zero(m)]);
}

// The subsets of `size` elements of 0..8 as 9-bit masks, in increasing
// numeric order: the order the published rater tries sets and fish in.
struct SubsetMasks {
    std::array<std::uint16_t, 126> masks{};
    int count = 0;
};
constexpr SubsetMasks MakeSubsetMasks(int size)
{
    SubsetMasks result;
    for (unsigned mask = 0; mask < 512; ++mask)
        if (std::popcount(mask) == size)
            result.masks[result.count++] = std::uint16_t(mask);
    return result;
}
inline constexpr std::array<SubsetMasks, 5> kSubsets{
    MakeSubsetMasks(0), MakeSubsetMasks(1), MakeSubsetMasks(2), MakeSubsetMasks(3), MakeSubsetMasks(4)};

// The units in the order the published rater scans a kind of unit: boxes,
// then columns, then rows.
inline constexpr std::array<int, 3> kBoxesColumnsRows{18, 9, 0};

}  // namespace logic
