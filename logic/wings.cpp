// Wings. XY-Wing: a cell with candidates {x, y} (the pivot) sees a cell
// {x, z} and a cell {y, z}. Whichever digit the pivot takes, one of the two
// wings is left with z; so a cell that sees both wings cannot hold z.
// XYZ-Wing: the pivot holds {x, y, z}; now the pivot itself may take z, so
// only a cell seeing the pivot and both wings loses z.
//
// As the published rater: pivots in reading order; for each, the first wing
// and then the second among the pivot's peers in the order box, row, column
// (each peer once); the first pattern that strikes something is the step.
#include <bit>

#include "finders.h"
#include "step_start.h"
#include "technique_catalogue.h"

namespace logic {

namespace {

// The 20 peers of each cell: its box in reading order, then the rest of its
// row, then the rest of its column.
constexpr std::array<std::array<std::uint8_t, 20>, 81> MakeHousePeers()
{
    std::array<std::array<std::uint8_t, 20>, 81> table{};
    for (int cell = 0; cell < 81; ++cell) {
        int n = 0;
        bool seen[81] = {};
        seen[cell] = true;
        const int units[3] = {BoxUnit(cell), RowUnit(cell), ColumnUnit(cell)};
        for (int unit : units)
            for (int peer : kUnits[unit])
                if (!seen[peer]) {
                    seen[peer] = true;
                    table[cell][n++] = std::uint8_t(peer);
                }
    }
    return table;
}
constexpr auto kHousePeers = MakeHousePeers();

bool SeesAll(int cell, const int* others, int count)
{
    for (int i = 0; i < count; ++i)
        if (cell == others[i] || !board_geometry::ArePeers(cell, others[i]))
            return false;
    return true;
}

void FindWing(const CandidateGrid& grid, bool xyz, StepSink& sink)
{
    const int pivotSize = xyz ? 3 : 2;
    for (int pivot = 0; pivot < 81; ++pivot) {
        const DigitMask xy = grid.Candidates(pivot);
        if (std::popcount(xy) != pivotSize)
            continue;
        for (int first : kHousePeers[pivot]) {
            const DigitMask xz = grid.Candidates(first);
            if (std::popcount(xz) != 2 || std::popcount(DigitMask(xy & ~xz)) != 1)
                continue;
            for (int second : kHousePeers[pivot]) {
                const DigitMask yz = grid.Candidates(second);
                if (std::popcount(yz) != 2)
                    continue;
                const DigitMask all = xy | xz | yz;
                const DigitMask common = xy & xz & yz;
                if (std::popcount(all) != 3 || std::popcount(common) != (xyz ? 1 : 0))
                    continue;
                const DigitMask z = xz & yz;
                const int digit = std::countr_zero(z) + 1;
                const int wings[3] = {first, second, pivot};
                const Technique technique = xyz ? Technique::XYZWing : Technique::XYWing;
                Step step = StartStep(technique, BaseRating(technique));
                for (int cell = 0; cell < 81; ++cell)
                    if ((grid.Candidates(cell) & z) && cell != pivot && SeesAll(cell, wings, xyz ? 3 : 2))
                        step.eliminations.push_back({cell, digit});
                if (step.eliminations.empty())
                    continue;
                step.cells = {pivot, first, second};
                for (int cell : step.cells)
                    for (unsigned m = grid.Candidates(cell); m; m &= m - 1)
                        step.candidates.push_back({cell, std::countr_zero(m) + 1});
                step.digits = z;
                if (!sink.Add(std::move(step)))
                    return;
            }
        }
    }
}

}  // namespace

void FindXYWing(const CandidateGrid& grid, StepSink& sink)
{
    FindWing(grid, false, sink);
}

void FindXYZWing(const CandidateGrid& grid, StepSink& sink)
{
    FindWing(grid, true, sink);
}

std::optional<Step> FindXYWing(const CandidateGrid& grid)
{
    return FirstStep([&](StepSink& sink) { FindXYWing(grid, sink); });
}

std::optional<Step> FindXYZWing(const CandidateGrid& grid)
{
    return FirstStep([&](StepSink& sink) { FindXYZWing(grid, sink); });
}

}  // namespace logic
