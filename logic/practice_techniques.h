#pragma once
// The techniques a person can ask puzzles to practise: every technique the
// rater knows from the pairs up, in the rater's order, with the ratings
// their steps can have. The highest is where a path stops being worth
// following (MayFit): a step rated above it is harder than the technique.
// No Qt, no UI.
#include <array>
#include <optional>

#include "step.h"

namespace logic {

struct PracticeTechnique {
    Technique technique;
    Rating lowest;
    Rating highest;  // for chains, whose rating grows with their length: the scale's end
    // Time for one minimal puzzle without symmetry, the misses' time
    // included, measured with bench/generate --practice 4 --limit-s 20 on
    // the development machine (bench/README.md); 0 when it found none.
    int meanMs;
};

inline constexpr std::array<PracticeTechnique, 37> kPracticeTechniques = {{
    {Technique::DirectHiddenPair, 20, 20, 22},
    {Technique::NakedSingle, 23, 23, 92},
    {Technique::DirectHiddenTriple, 25, 25, 268},
    {Technique::Pointing, 26, 26, 89},
    {Technique::Claiming, 28, 28, 207},
    {Technique::NakedPair, 30, 30, 206},
    {Technique::XWing, 32, 32, 1771},
    {Technique::HiddenPair, 34, 34, 919},
    {Technique::NakedTriple, 36, 36, 969},
    {Technique::Swordfish, 38, 38, 9924},
    {Technique::HiddenTriple, 40, 40, 2380},
    {Technique::XYWing, 42, 42, 69},
    {Technique::XYZWing, 44, 44, 365},
    // 4.5, and a tenth more for each extra cell of a type 3's set.
    {Technique::UniqueRectangle, 45, 49, 171},
    // 4.5 and more for a longer loop (up to 0.5) and a type 3's set.
    {Technique::UniqueLoop, 46, 55, 735},
    {Technique::NakedQuad, 50, 50, 21874},
    {Technique::Jellyfish, 52, 52, 67053},
    {Technique::HiddenQuad, 54, 54, 0},
    // 5.6 for type 1, 5.7 and a tenth more for each extra digit otherwise.
    {Technique::BivalueUniversalGrave, 56, 61, 269},
    {Technique::AlignedPairExclusion, 62, 62, 8899},
    {Technique::BidirectionalXCycle, 65, 119, 16455},
    {Technique::BidirectionalYCycle, 65, 119, 1461},
    {Technique::BidirectionalCycle, 70, 119, 572},
    {Technique::ForcingXChain, 66, 119, 174},
    {Technique::ForcingChain, 70, 119, 101},
    {Technique::AlignedTripleExclusion, 75, 75, 5720},
    {Technique::NishioForcingChain, 75, 119, 1425},
    {Technique::CellForcingChain, 80, 119, 507},
    {Technique::RegionForcingChain, 80, 119, 314},
    {Technique::ContradictionForcingChain, 80, 119, 0},
    {Technique::DoubleForcingChain, 80, 119, 0},
    {Technique::DynamicCellForcingChain, 85, 119, 6639},
    {Technique::DynamicRegionForcingChain, 85, 119, 3753},
    {Technique::DynamicContradictionForcingChain, 85, 119, 7610},
    {Technique::DynamicDoubleForcingChain, 85, 119, 17164},
    {Technique::DynamicForcingChainPlus, 90, 119, 0},
    {Technique::NestedForcingChain, 95, 119, 0},
}};

std::optional<PracticeTechnique> FindPracticeTechnique(Technique technique);

}  // namespace logic
