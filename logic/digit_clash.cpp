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
namespace {

using Cells = std::bitset<81>;

struct CellSets {
    std::array<Cells, 81> peers;
    std::array<Cells, 27> units;
};

const CellSets& Sets()
{
    static const CellSets sets = [] {
        CellSets s;
        for (int cell = 0; cell < 81; ++cell)
            for (int peer : board_geometry::kPeers[cell])
                s.peers[cell].set(peer);
        for (int unit = 0; unit < 27; ++unit)
            for (int cell : kUnits[unit])
                s.units[unit].set(cell);
        return s;
    }();
    return sets;
}

}  // namespace

DigitClash::DigitClash(const std::array<DigitMask, 81>& grid)
{
    for (int cell = 0; cell < 81; ++cell)
        for (int d = 0; d < 9; ++d)
            if (grid[cell] >> d & 1)
                places_[d].set(cell);
}

bool DigitClash::From(int node) const
{
    const CellSets& sets = Sets();
    const int candidate = CandidateOfNode(node);
    const int cell = CellOfCandidate(candidate);
    const Cells& places = places_[DigitOfCandidate(candidate) - 1];
    Cells on, off, fresh;
    (IsOn(node) ? on : off).set(cell);
    fresh = on;
    for (;;) {
        for (int x = 0; x < 81; ++x)
            if (fresh[x])
                off |= sets.peers[x] & places;
        if ((on & off).any())
            return true;
        fresh.reset();
        for (const Cells& unit : sets.units) {
            const Cells unitPlaces = unit & places;
            const Cells struck = unitPlaces & off;
            if (struck.none())
                continue;
            const Cells live = unitPlaces & ~off;
            const std::size_t left = live.count();
            if (left == 0 && struck.count() >= 2)
                return true;
            if (left == 1 && (live & ~on).any()) {
                on |= live;
                fresh |= live;
            }
        }
        if (fresh.none())
            return false;
    }
}

}  // namespace logic::chaining
