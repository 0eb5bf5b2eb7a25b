// Forcing chains that start from several assumptions or end in a clash.
//
// - Cell forcing chains: one of a cell's candidates is true. If every one of
//   them, assumed on, implies the same node, that node holds.
// - Region forcing chains: a digit stands in one of its places in a unit. If
//   every place, assumed on, implies the same node, that node holds.
// - Contradiction forcing chains: if assuming a candidate on (off) implies some
//   candidate both on and off, the candidate is off (on).
// - Double forcing chains: if a candidate on and the same candidate off both
//   imply the same node, that node holds.
// - Nishio forcing chains: contradiction chains that follow one digit's
//   places in the units only (no links inside a cell).
// A dynamic search strikes each off node from the grid as it goes (see
// chaining_propagation.cpp), so later links may use what earlier ones struck.
//
// Ratings (published scale): Nishio 7.5, static cell and region chains 8.0,
// dynamic chains 8.5, with the easier techniques inside 9.0, nested chains
// 9.5 and up by halves; plus the length increment of chaining_nodes.h where
// the length is the number of distinct nodes of all the chains together.
// Ties go to the fewer nodes, then double, cell, region, contradiction, then
// the first found, cells in reading order and each cell's digits in order:
// first its contradictions, then its double chains, then the region chains of
// the units where this cell is the digit's first place (box, row, column),
// and after its digits, its cell chain. The static search starts only from
// cells of three candidates or more, as the rater does.
#include <algorithm>
#include <memory>
#include <optional>

#include "chaining.h"
#include "technique_catalogue.h"
#include "chaining_reach.h"
#include "singles_clash.h"
#include "search_stop.h"

namespace logic::chaining {
namespace {

// The implications of each "on" assumption are kept for the whole search
// (region chains meet them again); one pool per nesting depth, kept for the
// thread so that a search allocates nothing once warm.
class ImplicationsPool {
public:
    Implications& At(int index)
    {
        while (int(items_.size()) <= index)
            items_.push_back(std::make_unique<Implications>());
        return *items_[index];
    }
    Implications& Scratch() { return scratch_; }

private:
    Implications scratch_;
    std::vector<std::unique_ptr<Implications>> items_;
};

thread_local int tNestingDepth = 0;

ImplicationsPool& PoolForDepth(int depth)
{
    thread_local std::vector<std::unique_ptr<ImplicationsPool>> pools;
    while (int(pools.size()) <= depth)
        pools.push_back(std::make_unique<ImplicationsPool>());
    return *pools[depth];
}

double BaseOf(const ChainingKind& kind)
{
    if (kind.level >= 2)
        return BaseDifficulty(Technique::NestedForcingChain) + kNestingLevelDifficulty * (kind.level - 2);
    if (kind.level == 1)
        return BaseDifficulty(Technique::DynamicForcingChainPlus);
    if (kind.nishio)
        return BaseDifficulty(Technique::NishioForcingChain);
    return BaseDifficulty(kind.dynamic ? Technique::DynamicCellForcingChain : Technique::CellForcingChain);
}

enum class Shape { Cell, Region, Contradiction, Double };

Technique TechniqueOf(const ChainingKind& kind, Shape shape)
{
    if (kind.level >= 2)
        return Technique::NestedForcingChain;
    if (kind.level == 1)
        return Technique::DynamicForcingChainPlus;
    if (kind.nishio)
        return Technique::NishioForcingChain;
    switch (shape) {
    case Shape::Cell:
        return kind.dynamic ? Technique::DynamicCellForcingChain : Technique::CellForcingChain;
    case Shape::Region:
        return kind.dynamic ? Technique::DynamicRegionForcingChain : Technique::RegionForcingChain;
    case Shape::Contradiction:
        return kind.dynamic ? Technique::DynamicContradictionForcingChain
                            : Technique::ContradictionForcingChain;
    case Shape::Double:
        break;
    }
    return kind.dynamic ? Technique::DynamicDoubleForcingChain : Technique::DoubleForcingChain;
}

class MultipleChains {
public:
    MultipleChains(const CellMasks& grid, const ChainingKind& kind, BestStep& best)
        : grid_(grid),
          kind_(kind),
          best_(best),
          base_(BaseOf(kind)),
          propagator_(grid, {!kind.nishio, kind.dynamic || kind.nishio, kind.level}),
          pool_(PoolForDepth(tNestingDepth))
    {
        PlacesOf(grid, places_);
        slot_.fill(-1);
        if (kind.level == 2)
            ClearDeferredNested();
        ++tNestingDepth;
    }
    ~MultipleChains() { --tNestingDepth; }

    bool Search()
    {
        const bool dynamic = kind_.dynamic || kind_.nishio;
        // A static search's implications are what the links reach: where the
        // starts of a cell or region chain reach no node in common, its
        // assumptions need not be followed (see Common).
        filterByReach_ = !dynamic && kind_.level == 0;
        if (filterByReach_) {
            NodeReach::Graph graph;
            BuildStaticLinks(grid_, places_, graph);
            reach_.Build(graph);
        }
        for (int cell = 0; cell < 81; ++cell) {
            const int count = std::popcount(grid_[cell]);
            if (!(count > 2 || (count > 1 && dynamic)))
                continue;
            if (SearchStopRequested())
                return false;
            for (DigitMask digits = grid_[cell]; digits; digits &= DigitMask(digits - 1)) {
                const int digit = std::countr_zero(digits) + 1;
                const int candidate = CandidateOf(cell, digit);
                if (kind_.nishio) {
                    NishioChains(candidate);
                } else if (dynamic) {
                    const Implications& on = OnOf(candidate);
                    Implications& off = OffScratch();
                    propagator_.Run(NodeOf(candidate, false), off, DepthLimit());
                    Contradictions(candidate, &on, &off);
                    if (count >= 3)
                        Doubles(candidate, on, off);
                }
                if (!kind_.nishio)
                    RegionChains(cell, digit);
            }
            if (!kind_.nishio && (count == 2 || kind_.multiple))
                CellChains(cell);
        }
        return true;
    }

private:
    const Implications& OnOf(int candidate)
    {
        if (slot_[candidate] < 0) {
            slot_[candidate] = used_++;
            propagator_.Run(NodeOf(candidate, true), pool_.At(slot_[candidate]), DepthLimit());
        }
        return pool_.At(slot_[candidate]);
    }
    Implications& OffScratch() { return pool_.Scratch(); }

    // Every conclusion counts at least one more node than the depth of any
    // node it uses: once a step of `c` nodes is kept, nodes `c` or more steps
    // away can serve no better one (all steps of a family share one base
    // rating). The easier techniques inside add nodes out of depth order,
    // so those searches run in full.
    int DepthLimit() const
    {
        if (kind_.level > 0 || !best_.Found())
            return Propagator::kNoDepthLimit;
        return best_.Complexity();
    }

    // The nested chains on the way to `node` only add to a conclusion's
    // length, so a conclusion whose links alone are out of reach is dropped
    // before they are counted (counting may run their deferred searches).
    int Nested(const Implications& imp, int node) const
    {
        return kind_.level >= 2 ? imp.NestedComplexity(node, DeferredNestedLength) : 0;
    }

    // The step that concludes `target` (on: placed; off: struck).
    Step Conclusion(int target, Shape shape) const
    {
        Step step;
        step.technique = TechniqueOf(kind_, shape);
        const int candidate = CandidateOfNode(target);
        AddConclusion(step, target, grid_);
        step.digits = DigitBit(DigitOfCandidate(candidate));
        return step;
    }

    // A conclusion "on" changes something only where its cell has another
    // candidate.
    bool Worth(int target) const
    {
        if (!IsOn(target))
            return true;
        const int candidate = CandidateOfNode(target);
        return std::popcount(grid_[CellOfCandidate(candidate)]) > 1;
    }

    static void AddLinks(const Implications& imp, int node, Step& step)
    {
        step.branchStarts.push_back(int(step.links.size()));
        imp.ForEachLink(node, [&](int from, int to) {
            step.links.push_back({CandidateValue(CandidateOfNode(from)), IsOn(from),
                                  CandidateValue(CandidateOfNode(to)), IsOn(to)});
        });
        step.size += 1;
    }

    // A Nishio chain follows an assumption only where the closure of its
    // links (singles_clash.h) shows that it clashes.
    void NishioChains(int candidate)
    {
        if (!nishioClash_)
            nishioClash_.emplace(grid_, false);
        const bool onClashes = nishioClash_->From(NodeOf(candidate, true));
        const bool offClashes = nishioClash_->From(NodeOf(candidate, false));
        if (!onClashes && !offClashes)
            return;
        const Implications* on = onClashes ? &OnOf(candidate) : nullptr;
        Implications* off = nullptr;
        if (offClashes) {
            off = &OffScratch();
            propagator_.Run(NodeOf(candidate, false), *off, DepthLimit());
        }
        Contradictions(candidate, on, off);
    }

    // `on`, `off`: the candidate's implications either way; null for a way
    // known to meet no clash.
    void Contradictions(int candidate, const Implications* on, const Implications* off)
    {
        const Implications* sides[2] = {on, off};
        for (int side = 0; side < 2; ++side) {
            if (!sides[side])
                continue;
            const Implications& imp = *sides[side];
            if (!imp.HasClash())
                continue;
            // On leads to a clash: the candidate is off; off does: it is on.
            const int target = NodeOf(candidate, side == 1);
            if (!Worth(target) || best_.OutOfReach(base_, imp.Depth(imp.ClashKept()) + 2))
                continue;
            const int links = imp.AncestorCount(imp.ClashKept()) + imp.ClashFreshAncestorCount();
            if (best_.OutOfReach(base_, links))
                continue;
            const int complexity = links + Nested(imp, imp.ClashKept());
            const double difficulty = base_ + LengthDifficulty(complexity);
            if (!best_.Beats(difficulty, complexity, kRankContradiction))
                continue;
            Step step = Conclusion(target, Shape::Contradiction);
            step.cells.push_back(CellOfCandidate(candidate));
            step.candidates.push_back(CandidateValue(candidate));
            step.candidates.push_back(CandidateValue(CandidateOfNode(imp.ClashKept())));
            AddLinks(imp, imp.ClashKept(), step);
            // The other side of the clash, in the same branch, each link once.
            const std::size_t kept = step.links.size();
            imp.ForEachClashLink([&](int from, int to) {
                const ChainLink link{CandidateValue(CandidateOfNode(from)), IsOn(from),
                                     CandidateValue(CandidateOfNode(to)), IsOn(to)};
                const bool known = std::any_of(step.links.begin(), step.links.begin() + long(kept),
                                               [&](const ChainLink& k) {
                                                   return k.from == link.from && k.fromOn == link.fromOn &&
                                                          k.to == link.to && k.toOn == link.toOn;
                                               });
                if (!known)
                    step.links.push_back(link);
            });
            best_.Take(difficulty, complexity, kRankContradiction, std::move(step));
        }
    }

    void Doubles(int candidate, const Implications& on, const Implications& off)
    {
        const NodeSet* sides[2] = {&on.Nodes(), &off.Nodes()};
        if (!NodeSet::Meet(sides, 2))
            return;
        for (int wanted = 1; wanted >= 0; --wanted)  // its "on" nodes, then its "off" ones
            for (const int node : on.Order()) {
                if (IsOn(node) != bool(wanted) || !off.Has(node) || !Worth(node))
                    continue;
                if (best_.OutOfReach(base_, on.Depth(node) + off.Depth(node) + 2))
                    continue;
                const int links = on.AncestorCount(node) + off.AncestorCount(node);
                if (best_.OutOfReach(base_, links))
                    continue;
                const int complexity = links + Nested(on, node) + Nested(off, node);
                const double difficulty = base_ + LengthDifficulty(complexity);
                if (!best_.Beats(difficulty, complexity, kRankDouble))
                    continue;
                Step step = Conclusion(node, Shape::Double);
                step.cells.push_back(CellOfCandidate(candidate));
                step.candidates.push_back(CandidateValue(candidate));
                AddLinks(on, node, step);
                AddLinks(off, node, step);
                best_.Take(difficulty, complexity, kRankDouble, std::move(step));
            }
    }

    // Nodes implied by every one of `branches`, in the first one's order.
    template <class Branches>
    void Common(const Branches& branches, int branchCount, Shape shape, int rank, int unit, int cell)
    {
        const NodeSet* sets[9];
        for (int b = 0; b < branchCount; ++b)
            sets[b] = &branches[b]->Nodes();
        if (!NodeSet::Meet(sets, branchCount))
            return;
        const Implications& first = *branches[0];
        for (int wanted = 1; wanted >= 0; --wanted)
            for (const int node : first.Order()) {
                if (IsOn(node) != bool(wanted))
                    continue;
                bool everywhere = true;
                int lower = 0;
                for (int b = 0; b < branchCount && everywhere; ++b) {
                    everywhere = branches[b]->Has(node);
                    if (everywhere)
                        lower += branches[b]->Depth(node) + 1;
                }
                if (!everywhere || !Worth(node) || best_.OutOfReach(base_, lower))
                    continue;
                int complexity = 0;
                for (int b = 0; b < branchCount; ++b)
                    complexity += branches[b]->AncestorCount(node);
                if (best_.OutOfReach(base_, complexity))
                    continue;
                for (int b = 0; b < branchCount; ++b)
                    complexity += Nested(*branches[b], node);
                const double difficulty = base_ + LengthDifficulty(complexity);
                if (!best_.Beats(difficulty, complexity, rank))
                    continue;
                Step step = Conclusion(node, shape);
                if (unit >= 0)
                    step.units.push_back(unit);
                if (cell >= 0)
                    step.cells.push_back(cell);
                for (int b = 0; b < branchCount; ++b) {
                    const int start = branches[b]->Order()[0];
                    step.candidates.push_back(CandidateValue(CandidateOfNode(start)));
                    AddLinks(*branches[b], node, step);
                }
                best_.Take(difficulty, complexity, rank, std::move(step));
            }
    }

    void RegionChains(int cell, int digit)
    {
        for (int unit : UnitsOfCell(cell)) {
            const std::uint16_t places = places_[unit][digit - 1];
            const int count = std::popcount(places);
            if (!(count == 2 || (kind_.multiple && count > 2)))
                continue;
            if (kUnits[unit][std::countr_zero(places)] != cell)
                continue;  // met already from the unit's first place
            int starts[9];
            int n = 0;
            for (std::uint16_t rest = places; rest; rest &= std::uint16_t(rest - 1))
                starts[n++] = CandidateOf(kUnits[unit][std::countr_zero(rest)], digit);
            CommonOf(starts, n, Shape::Region, kRankRegion, unit, -1);
        }
    }

    void CellChains(int cell)
    {
        int starts[9];
        int n = 0;
        for (DigitMask digits = grid_[cell]; digits; digits &= DigitMask(digits - 1))
            starts[n++] = CandidateOf(cell, std::countr_zero(digits) + 1);
        CommonOf(starts, n, Shape::Cell, kRankCell, -1, cell);
    }

    // Common over the "on" implications of the candidates `starts`; skipped
    // in a static search when their starts reach no node in common, as then
    // their implications (a part of what they reach) share none either.
    void CommonOf(const int* starts, int count, Shape shape, int rank, int unit, int cell)
    {
        if (filterByReach_) {
            int nodes[9]{};
            for (int b = 0; b < count; ++b)
                nodes[b] = NodeOf(starts[b], true);
            if (!reach_.ReachInCommon(nodes, count))
                return;
        }
        const Implications* branches[9];
        for (int b = 0; b < count; ++b)
            branches[b] = &OnOf(starts[b]);
        Common(branches, count, shape, rank, unit, cell);
    }

    const CellMasks& grid_;
    ChainingKind kind_;
    BestStep& best_;
    double base_;
    Propagator propagator_;
    ImplicationsPool& pool_;
    std::array<std::array<std::uint16_t, 9>, 27> places_;
    std::array<int, kCandidateCount> slot_;
    int used_ = 0;
    bool filterByReach_ = false;
    NodeReach reach_;
    std::optional<SinglesClash> nishioClash_;
};

}  // namespace

bool FindMultipleChains(const CellMasks& grid, const ChainingKind& kind, BestStep& best)
{
    MultipleChains chains(grid, kind, best);
    return chains.Search();
}

}  // namespace logic::chaining
