#pragma once
// Drawing every consequence of one assumption. No Qt, no UI.
#include <cstdint>
#include <vector>

#include "chaining_implications.h"
#include "chaining_links.h"

namespace logic::chaining {

struct PropagationRules {
    // A candidate that is on turns off the other candidates of its cell, and
    // an off candidate in a two-candidate cell turns the other one on. Off
    // for Nishio chains, which follow one digit's places only.
    bool cellLinks = true;
    // Each off candidate is struck from the grid as it is taken up, so later
    // links see the grid as the assumption has changed it.
    bool dynamic = false;
    // 1: when nothing else follows, the easier techniques (intersections,
    // pairs, X-Wing) are tried on the changed grid; 2 and up: chains as well.
    int level = 0;
};

// An off node found by an easier technique or a nested chain, with the off
// candidates its pattern needed (struck by the assumption) as parents.
struct AdvancedOff {
    int candidate;
    int parentBegin;
    int parentCount;
    int nestedComplexity;
};

class Propagator {
public:
    Propagator(const CellMasks& grid, const PropagationRules& rules);
    // Fills `out` with what `startNode` implies; stops at the first clash.
    // With `depthLimit`, stops as soon as every pending node lies that many
    // steps from the start: the nodes up to that depth, their parents and any
    // clash among them are then exactly those of the full search (the order
    // of the search is the same up to there), and the deeper ones are left
    // out. Without the easier techniques only: those may add shallow nodes
    // late.
    void Run(int startNode, Implications& out, int depthLimit = kNoDepthLimit);
    static constexpr int kNoDepthLimit = 1 << 20;

private:
    void TakeOn(int node, Implications& out);
    void TakeOff(int node, Implications& out);
    bool Offer(int node, const std::int16_t* parentList, int count, Implications& out, int nested = 0);
    void Strike(int candidate);
    void AddAdvanced(Implications& out);

    const CellMasks& original_;
    PropagationRules rules_;
    CellMasks current_;
    std::array<std::array<std::uint16_t, 9>, 27> places_;         // current
    std::array<std::array<std::uint16_t, 9>, 27> originalPlaces_;
    std::vector<std::int16_t> pendingOn_, pendingOff_;
    std::size_t onHead_ = 0, offHead_ = 0;
    std::vector<std::int16_t> scratch_;
    std::vector<AdvancedOff> advanced_;
    std::vector<std::int16_t> advancedParents_;
};

// Level 1 and up: eliminations by easier techniques (and, from level 2,
// chains) on `current` that need candidates struck from `original`. Their
// parents are candidates (struck ones), appended to `parents`.
void FindAdvancedOffs(int level, const CellMasks& original, const CellMasks& current,
                      const UnitPlaces& originalPlaces, const UnitPlaces& currentPlaces,
                      std::vector<AdvancedOff>& out, std::vector<std::int16_t>& parents);

// Level 2 and up, when the easier techniques find nothing: the eliminations
// of the chains on `current` that use a link some candidate struck from
// `original` made (see chaining_nested.cpp), with those struck candidates as
// parents, appended to `parents`. Their nested size is a stand-in below
// zero, for NestedChainSize to give until the next ClearNestedChains.
void FindNestedOffs(int level, const CellMasks& original, const CellMasks& current,
                    std::vector<AdvancedOff>& out, std::vector<std::int16_t>& parents);
void ClearNestedChains();
int NestedChainSize(int standIn);

// The digits' places in each unit of `grid`, bit k for kUnits[unit][k].
void PlacesOf(const CellMasks& grid, std::array<std::array<std::uint16_t, 9>, 27>& places);

}  // namespace logic::chaining
