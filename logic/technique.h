#pragma once
// The techniques the logic engine knows, from the easiest to the hardest.
// Their names for people (Japanese, with the English name solvers search
// for) are given by the board's rules, not here. No Qt, no UI.
#include <cstdint>

namespace logic {

enum class Technique : std::uint8_t {
    // Singles and the "direct" forms that end in a single (1.0 .. 2.5).
    LastValue,           // the only empty cell of a unit
    HiddenSingleBox,
    HiddenSingleLine,    // row or column
    DirectPointing,
    DirectClaiming,
    DirectHiddenPair,
    NakedSingle,
    DirectHiddenTriple,
    // Intersections, subsets and fish (2.6 .. 5.4).
    Pointing,
    Claiming,
    NakedPair,
    XWing,
    HiddenPair,
    NakedTriple,
    Swordfish,
    HiddenTriple,
    XYWing,
    XYZWing,
    UniqueRectangle,     // types 1..4 (size holds the type)
    UniqueLoop,          // types 1..4 (size holds the type)
    NakedQuad,
    Jellyfish,
    HiddenQuad,
    BivalueUniversalGrave,  // types 1..4 (size holds the type)
    AlignedPairExclusion,
    // Chains (6.5 and up).
    BidirectionalXCycle,
    BidirectionalYCycle,
    BidirectionalCycle,
    ForcingXChain,
    ForcingChain,
    AlignedTripleExclusion,
    NishioForcingChain,
    CellForcingChain,
    RegionForcingChain,
    ContradictionForcingChain,
    DoubleForcingChain,
    DynamicCellForcingChain,
    DynamicRegionForcingChain,
    DynamicContradictionForcingChain,
    DynamicDoubleForcingChain,
    // Dynamic chains that use the easier techniques inside (level 1) and
    // chains nested in chains (level 2 and up).
    DynamicForcingChainPlus,
    NestedForcingChain,
};

inline constexpr int kTechniqueCount = int(Technique::NestedForcingChain) + 1;

}  // namespace logic
