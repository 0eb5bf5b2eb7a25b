// A Nishio chain's links, on one digit's places: an "on" place turns off
// the places in its units; in a unit where every place but one is off, that
// one is on (when the unit had two places or more). A dynamic search on these
// links meets a clash exactly when the closure of the two rules holds some
// place both on and off: each rule only adds facts, so the order of the
// search changes which clash is met first, never whether one is. The
// closure runs on 81-cell sets, far cheaper than the search, which then runs
// only from assumptions that do clash.
#include "digit_clash.h"

#include "chaining_nodes.h"

namespace logic::chaining {

DigitClash::DigitClash(const std::array<DigitMask, 81>& grid)
{
    places_.fill(0);
    for (int d = 0; d < 9; ++d)
        unitPlaces_[d].fill(0);
    for (int unit = 0; unit < 27; ++unit)
        for (int cell : kUnits[unit])
            for (int d = 0; d < 9; ++d)
                if (grid[cell] >> d & 1)
                    unitPlaces_[d][unit] |= CellBit(cell);
    for (int d = 0; d < 9; ++d)
        for (int row = 0; row < 9; ++row)
            places_[d] |= unitPlaces_[d][RowUnit(row * 9)];
}

bool DigitClash::From(int node) const
{
    const std::array<Cells, 81>& peers = BoardCellSets().peers;
    const int candidate = CandidateOfNode(node);
    const int digit = DigitOfCandidate(candidate);
    const Cells places = places_[digit - 1];
    const auto& units = unitPlaces_[digit - 1];
    Cells on = 0, off = 0;
    (IsOn(node) ? on : off) = CellBit(CellOfCandidate(candidate));
    Cells fresh = on;
    for (;;) {
        ForEachCell(fresh, [&](int cell) { off |= peers[cell] & places; });
        if (on & off)
            return true;
        fresh = 0;
        for (const Cells unitPlaces : units) {
            const Cells struck = unitPlaces & off;
            if (!struck)
                continue;
            const Cells live = unitPlaces & ~off;
            if (!live) {
                if (SeveralCells(struck))
                    return true;
                continue;
            }
            if (!SeveralCells(live) && !(live & on)) {
                on |= live;
                fresh |= live;
            }
        }
        if (!fresh)
            return false;
    }
}

}  // namespace logic::chaining
