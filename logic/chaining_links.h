#pragma once
// The links between chain nodes on a grid (see chaining_propagation.cpp):
// the "off" nodes an "on" node implies, and the "on" nodes an "off" node
// implies, in the order the searches meet them. Cell links are the cell's
// own candidates; unit links the digit's places in the cell's box, row and
// column (`places`, bit k for kUnits[unit][k]). No Qt, no UI.
#include <array>
#include <bit>
#include <cstdint>

#include "chaining_nodes.h"

namespace logic::chaining {

// The digits' places in each unit, bit k for kUnits[unit][k].
using UnitPlaces = std::array<std::array<std::uint16_t, 9>, 27>;

// The off nodes an on node implies, in search order.
template <class Visit>
void ForEachOffOf(const std::array<DigitMask, 81>& grid, const UnitPlaces& places, int node, bool cellLinks,
                  Visit visit)
{
    const int candidate = CandidateOfNode(node);
    const int cell = CellOfCandidate(candidate);
    const int digit = DigitOfCandidate(candidate);
    if (cellLinks)
        for (DigitMask others = grid[cell] & DigitMask(~DigitBit(digit)); others;
             others &= DigitMask(others - 1))
            visit(NodeOf(CandidateOf(cell, std::countr_zero(others) + 1), false));
    const auto units = UnitsOfCell(cell);
    for (int u = 0; u < 3; ++u)
        for (std::uint16_t rest = places[units[u]][digit - 1] & std::uint16_t(~kSkippedPlaces[cell][u]); rest;
             rest &= std::uint16_t(rest - 1))
            visit(NodeOf(CandidateOf(kUnits[units[u]][std::countr_zero(rest)], digit), false));
}

// The on nodes an off node implies, in search order.
template <class Visit>
void ForEachOnOf(const std::array<DigitMask, 81>& grid, const UnitPlaces& places, int node, bool cellLinks,
                 bool unitLinks, Visit visit)
{
    const int candidate = CandidateOfNode(node);
    const int cell = CellOfCandidate(candidate);
    const int digit = DigitOfCandidate(candidate);
    if (cellLinks && std::popcount(grid[cell]) == 2)
        visit(NodeOf(CandidateOf(cell, std::countr_zero(DigitMask(grid[cell] & ~DigitBit(digit))) + 1), true));
    if (!unitLinks)
        return;
    int metCells[3];
    int met = 0;
    for (int unit : UnitsOfCell(cell)) {
        const std::uint16_t unitPlaces = places[unit][digit - 1];
        if (std::popcount(unitPlaces) != 2)
            continue;
        int other = kUnits[unit][std::countr_zero(unitPlaces)];
        if (other == cell)
            other = kUnits[unit][std::countr_zero(std::uint16_t(unitPlaces & (unitPlaces - 1)))];
        bool again = false;
        for (int i = 0; i < met; ++i)
            again |= metCells[i] == other;
        if (again)
            continue;
        metCells[met++] = other;
        visit(NodeOf(CandidateOf(other, digit), true));
    }
}

}  // namespace logic::chaining
