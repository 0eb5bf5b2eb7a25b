// A dynamic search with cell and unit links and nothing more follows the
// singles: an "on" candidate turns off the other candidates of its cell and
// its digit's other places in its units; once every candidate of a cell, or
// every place of a digit in a unit, is off but one (and at least one of them
// was struck by the search), that one is on. Each rule only adds facts, so
// the search meets a clash exactly when the closure of the rules holds some
// candidate both on and off; and where the closure leaves a cell or a
// digit's places in a unit with nothing but two or more struck candidates,
// the search turns the last of them on while it is off. The closure runs on
// 81-cell sets, digit by digit, far cheaper than the search, which then runs
// only from assumptions that do clash.
#include "singles_clash.h"

#include "chaining_nodes.h"

namespace logic::chaining {

SinglesClash::SinglesClash(const std::array<DigitMask, 81>& grid)
{
    candidates_.fill(0);
    for (int cell = 0; cell < 81; ++cell)
        for (int d = 0; d < 9; ++d)
            if (grid[cell] >> d & 1) {
                candidates_[d] |= CellBit(cell);
                open_ |= CellBit(cell);
            }
}

bool SinglesClash::From(int node) const
{
    const CellSets& sets = BoardCellSets();
    const int candidate = CandidateOfNode(node);
    const int start = CellOfCandidate(candidate);
    const int startDigit = DigitOfCandidate(candidate) - 1;
    std::array<Cells, 9> on{}, off{}, fresh{};
    (IsOn(node) ? on : off)[startDigit] = CellBit(start);
    fresh = on;
    // The units where each digit lost a place since they were last looked at.
    std::array<std::uint32_t, 9> touched{};
    if (!IsOn(node))
        touched[startDigit] = sets.unitsOf[start];
    for (;;) {
        // What the new "on" candidates turn off.
        // (A cell can get two digits at once: each turns the other off.)
        Cells freshCells = 0, freshTwice = 0;
        for (int d = 0; d < 9; ++d) {
            freshTwice |= freshCells & fresh[d];
            freshCells |= fresh[d];
        }
        for (int d = 0; d < 9; ++d) {
            const Cells before = off[d];
            const Cells otherDigitOn = (freshCells & ~fresh[d]) | (fresh[d] & freshTwice);
            off[d] |= otherDigitOn & candidates_[d];
            ForEachCell(fresh[d], [&](int cell) { off[d] |= sets.peers[cell] & candidates_[d]; });
            ForEachCell(off[d] & ~before, [&](int cell) { touched[d] |= sets.unitsOf[cell]; });
            if (on[d] & off[d])
                return true;
        }
        // Cells: how many candidates are left, and whether any was struck.
        Cells left = 0, leftSeveral = 0, struck = 0, struckSeveral = 0;
        for (int d = 0; d < 9; ++d) {
            const Cells live = candidates_[d] & ~off[d];
            leftSeveral |= left & live;
            left |= live;
            const Cells gone = candidates_[d] & off[d];
            struckSeveral |= struck & gone;
            struck |= gone;
            fresh[d] = 0;
        }
        if (open_ & ~left & struckSeveral)
            return true;
        const Cells lastInCell = left & ~leftSeveral & struck;
        bool any = false;
        for (int d = 0; d < 9; ++d) {
            const Cells added = lastInCell & candidates_[d] & ~off[d] & ~on[d];
            fresh[d] |= added;
            any |= added != 0;
        }
        // Units: a digit's last place where another was struck.
        for (int d = 0; d < 9; ++d) {
            for (std::uint32_t units = touched[d]; units; units &= units - 1) {
                const Cells places = sets.units[std::countr_zero(units)] & candidates_[d];
                const Cells gone = places & off[d];
                if (!gone)
                    continue;
                const Cells live = places & ~off[d];
                if (!live) {
                    if (SeveralCells(gone))
                        return true;
                    continue;
                }
                if (!SeveralCells(live) && !(live & on[d]) && !(live & fresh[d])) {
                    fresh[d] |= live;
                    any = true;
                }
            }
        }
        touched.fill(0);
        if (!any)
            return false;
        for (int d = 0; d < 9; ++d)
            on[d] |= fresh[d];
    }
}

}  // namespace logic::chaining
