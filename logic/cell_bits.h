#pragma once
// Sets of the board's 81 cells as one 128-bit word (bit k for cell k), for
// the closure that stands in for a Nishio search where only whether it
// clashes matters. No Qt, no UI.
#include <array>
#include <bit>
#include <cstdint>

#include "candidate_grid.h"

namespace logic::chaining {

__extension__ using Cells = unsigned __int128;

constexpr Cells CellBit(int cell) { return Cells(1) << cell; }

inline bool SeveralCells(Cells cells) { return (cells & (cells - 1)) != 0; }

// Calls visit(cell) for each cell of the set, in increasing order.
template <class Visit>
void ForEachCell(Cells cells, Visit visit)
{
    for (std::uint64_t low = std::uint64_t(cells); low; low &= low - 1)
        visit(std::countr_zero(low));
    for (std::uint64_t high = std::uint64_t(cells >> 64); high; high &= high - 1)
        visit(64 + std::countr_zero(high));
}

// The peers of each cell, and the cells of each unit (kUnits numbering).
struct CellSets {
    std::array<Cells, 81> peers;
    std::array<Cells, 27> units;
};

inline const CellSets& BoardCellSets()
{
    static const CellSets sets = [] {
        CellSets s{};
        for (int cell = 0; cell < 81; ++cell)
            for (int peer : board_geometry::kPeers[cell])
                s.peers[cell] |= CellBit(peer);
        for (int unit = 0; unit < 27; ++unit)
            for (int cell : kUnits[unit])
                s.units[unit] |= CellBit(cell);
        return s;
    }();
    return sets;
}

}  // namespace logic::chaining
