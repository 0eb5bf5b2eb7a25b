// The rows in the rater's order, which is not quite the order of the
// ratings: the naked single (2.3) comes after the direct hidden pair (2.0),
// the unique loops (4.5 and up) before the naked quad (5.0), aligned triple
// exclusion among the chains. Within a row the search takes its own first
// finding; the chain families and the unique loops their easiest.
#include "technique_catalogue.h"

#include "finders.h"

namespace logic {

namespace {

// Packs the four arguments into a ChainingKind in the order its aggregate lists them. Each chain
// row below then names its search in one call: for example, Chains(true, true, false, 1) is the
// dynamic forcing chain with the easier techniques inside (level 1), and FindNestedChains passes
// levels 2 to 5.
ChainingKind Chains(bool multiple, bool dynamic, bool nishio, int level)
{
    return ChainingKind{multiple, dynamic, nishio, level};
}

// The chains nested at levels 2 and up, one level after the other: a
// level finds what the one below it cannot, at a higher rating.
void FindNestedChains(const CandidateGrid& grid, StepSink& sink)
{
    // The count taken before the search makes the stop test relative. Steps already in the sink
    // from earlier rows do not end the loop; only a step added here does.
    const std::size_t before = sink.Steps().size();
    // Tries levels 2, 3, 4 and 5 in turn and stops after the first level that adds at least one
    // step. If level 2 finds a step, levels 3 to 5 are never searched; if none of them finds one,
    // four searches run and the sink is unchanged.
    for (int level = 2; level <= 5 && sink.Steps().size() == before; ++level)
        FindChainStep(grid, Chains(true, true, false, level), sink);
}

using R = RatingRule;
using T = Technique;

// Marks a row whose technique is reported by the finder of an earlier row. Running the whole
// catalogue therefore calls each shared search only once.
constexpr Finder kShared = nullptr;

// Row i must describe enumerator i, because BaseRating looks rows up by the enumerator's value
// without checking the technique field. For example, T::XWing is enumerator 11, so row 11 must be
// the X-Wing row with 32. The ratings are not sorted by row: the forcing X-chain (66) follows the
// bidirectional cycle (70), and aligned triple exclusion (75) sits among the chains.
const std::array<CatalogueRow, kTechniqueCount> kRows = {{
    {T::LastValue, 10, R::Fixed, [](const CandidateGrid& g, StepSink& s) { FindHiddenSingle(g, s); }, false, "Full House"},
    {T::HiddenSingleBox, 12, R::Fixed, kShared, false, "Hidden Single"},
    {T::HiddenSingleLine, 15, R::Fixed, kShared, false, "Hidden Single"},
    {T::DirectPointing, 17, R::Fixed,
     [](const CandidateGrid& g, StepSink& s) { FindLocking(g, true, s); }, false, "Direct Pointing"},
    {T::DirectClaiming, 19, R::Fixed, kShared, false, "Direct Claiming"},
    {T::DirectHiddenPair, 20, R::Fixed,
     [](const CandidateGrid& g, StepSink& s) { FindHiddenSet(g, 2, true, s); }, false, "Direct Hidden Pair"},
    {T::NakedSingle, 23, R::Fixed, [](const CandidateGrid& g, StepSink& s) { FindNakedSingle(g, s); }, false, "Naked Single"},
    {T::DirectHiddenTriple, 25, R::Fixed,
     [](const CandidateGrid& g, StepSink& s) { FindHiddenSet(g, 3, true, s); }, false, "Direct Hidden Triple"},
    {T::Pointing, 26, R::Fixed,
     [](const CandidateGrid& g, StepSink& s) { FindLocking(g, false, s); }, false, "Pointing"},
    {T::Claiming, 28, R::Fixed, kShared, false, "Claiming"},
    {T::NakedPair, 30, R::Fixed,
     [](const CandidateGrid& g, StepSink& s) { FindNakedSet(g, 2, s); }, false, "Naked Pair"},
    {T::XWing, 32, R::Fixed, [](const CandidateGrid& g, StepSink& s) { FindFish(g, 2, s); }, false, "X-Wing"},
    {T::HiddenPair, 34, R::Fixed,
     [](const CandidateGrid& g, StepSink& s) { FindHiddenSet(g, 2, false, s); }, false, "Hidden Pair"},
    {T::NakedTriple, 36, R::Fixed,
     [](const CandidateGrid& g, StepSink& s) { FindNakedSet(g, 3, s); }, false, "Naked Triple"},
    {T::Swordfish, 38, R::Fixed, [](const CandidateGrid& g, StepSink& s) { FindFish(g, 3, s); }, false,
     "Swordfish"},
    {T::HiddenTriple, 40, R::Fixed,
     [](const CandidateGrid& g, StepSink& s) { FindHiddenSet(g, 3, false, s); }, false, "Hidden Triple"},
    {T::XYWing, 42, R::Fixed, [](const CandidateGrid& g, StepSink& s) { FindXYWing(g, s); }, false, "XY-Wing"},
    {T::XYZWing, 44, R::Fixed, [](const CandidateGrid& g, StepSink& s) { FindXYZWing(g, s); }, false, "XYZ-Wing"},
    {T::UniqueRectangle, 45, R::LoopSize, [](const CandidateGrid& g, StepSink& s) { FindUniqueLoop(g, s); }, false, "Unique Rectangle"},
    {T::UniqueLoop, 45, R::LoopSize, kShared, false, "Unique Loop"},
    {T::NakedQuad, 50, R::Fixed,
     [](const CandidateGrid& g, StepSink& s) { FindNakedSet(g, 4, s); }, false, "Naked Quad"},
    {T::Jellyfish, 52, R::Fixed, [](const CandidateGrid& g, StepSink& s) { FindFish(g, 4, s); }, false,
     "Jellyfish"},
    {T::HiddenQuad, 54, R::Fixed,
     [](const CandidateGrid& g, StepSink& s) { FindHiddenSet(g, 4, false, s); }, false, "Hidden Quad"},
    {T::BivalueUniversalGrave, 56, R::ExtraDigits, [](const CandidateGrid& g, StepSink& s) { FindBivalueUniversalGrave(g, s); }, false,
     "Bivalue Universal Grave"},
    {T::AlignedPairExclusion, 62, R::Fixed,
     [](const CandidateGrid& g, StepSink& s) { FindAlignedExclusion(g, 2, s); }, false,
     "Aligned Pair Exclusion"},
    {T::BidirectionalXCycle, 65, R::ChainLength,
     [](const CandidateGrid& g, StepSink& s) { FindChainStep(g, Chains(false, false, false, 0), s); }, true,
     "Bidirectional X-Cycle"},
    {T::BidirectionalYCycle, 65, R::ChainLength, kShared, true, "Bidirectional Y-Cycle"},
    {T::BidirectionalCycle, 70, R::ChainLength, kShared, true, "Bidirectional Cycle"},
    {T::ForcingXChain, 66, R::ChainLength, kShared, true, "Forcing X-Chain"},
    {T::ForcingChain, 70, R::ChainLength, kShared, true, "Forcing Chain"},
    {T::AlignedTripleExclusion, 75, R::Fixed,
     [](const CandidateGrid& g, StepSink& s) { FindAlignedExclusion(g, 3, s); }, true,
     "Aligned Triple Exclusion"},
    {T::NishioForcingChain, 75, R::ChainLength,
     [](const CandidateGrid& g, StepSink& s) { FindChainStep(g, Chains(false, true, true, 0), s); }, true,
     "Nishio Forcing Chain"},
    {T::CellForcingChain, 80, R::ChainLength,
     [](const CandidateGrid& g, StepSink& s) { FindChainStep(g, Chains(true, false, false, 0), s); }, true,
     "Cell Forcing Chain"},
    {T::RegionForcingChain, 80, R::ChainLength, kShared, true, "Region Forcing Chain"},
    {T::ContradictionForcingChain, 80, R::ChainLength, kShared, true, "Contradiction Forcing Chain"},
    {T::DoubleForcingChain, 80, R::ChainLength, kShared, true, "Double Forcing Chain"},
    {T::DynamicCellForcingChain, 85, R::ChainLength,
     [](const CandidateGrid& g, StepSink& s) { FindChainStep(g, Chains(true, true, false, 0), s); }, true,
     "Dynamic Cell Forcing Chain"},
    {T::DynamicRegionForcingChain, 85, R::ChainLength, kShared, true, "Dynamic Region Forcing Chain"},
    {T::DynamicContradictionForcingChain, 85, R::ChainLength, kShared, true,
     "Dynamic Contradiction Forcing Chain"},
    {T::DynamicDoubleForcingChain, 85, R::ChainLength, kShared, true, "Dynamic Double Forcing Chain"},
    {T::DynamicForcingChainPlus, 90, R::ChainLength,
     [](const CandidateGrid& g, StepSink& s) { FindChainStep(g, Chains(true, true, false, 1), s); }, true,
     "Dynamic Forcing Chain (+)"},
    {T::NestedForcingChain, 95, R::NestingLevel, FindNestedChains, true, "Nested Forcing Chain"},
}};

}  // namespace

// Hands out the one static table. Callers walk it in row order and skip rows whose finder is
// nullptr.
const std::array<CatalogueRow, kTechniqueCount>& Catalogue()
{
    // Returns a reference to the table itself, so the rows are shared by every caller and are not
    // rebuilt on each call.
    return kRows;
}

Rating BaseRating(Technique technique)
{
    // Indexes by the enumerator's value, which is valid for any Technique from LastValue to
    // NestedForcingChain because the table holds exactly kTechniqueCount rows.
    return kRows[std::size_t(technique)].rating;
}

double BaseDifficulty(Technique technique)
{
    // Converts tenths to points for the finders' double arithmetic. For example, the forcing
    // X-chain's 66 becomes 6.6 and the unique rectangle's 45 becomes 4.5.
    return BaseRating(technique) / 10.0;
}

}  // namespace logic
