// Bidirectional cycles and forcing X- and XY-chains: one chain of
// alternating strong and weak links.
//
// The links (see chaining_propagation.cpp) join "on" and "off" nodes: an on
// candidate turns off its cell's other candidates and its digit's other places
// in its units; an off candidate turns on the other one of a two-candidate
// cell or of a digit's two places in a unit. X links use the units only, Y
// links the cells (in these chains Y links are only ever used together with
// the units' off links).
//
// Forcing chain: if assuming a candidate on leads to that same candidate off,
// it is off (eliminated); if assuming it off leads to it on, it is on (placed).
//
// Bidirectional cycle: a chain from a candidate on back to that candidate on.
// Every link of such a loop also holds backwards (each on->off link of the loop
// is a strong pair read the other way), so either all the loop's "on" nodes
// are true or all its "off" nodes are: a candidate outside the loop's cells
// that sees an on node and an off node of its own digit is false in both cases.
//
// Ratings (published scale): X- or Y-cycle 6.5, X-chain 6.6, mixed cycle or
// chain 7.0; plus the length increment of chaining_nodes.h, the length being
// the number of distinct nodes in the chain. Ties go to the fewer nodes, then
// X before Y before mixed, then the first found: X search over all cells in
// reading order and their digits in order, then Y, then mixed; for each start,
// its cycles before its chains.
#include <algorithm>
#include <memory>
#include <vector>

#include "chaining.h"
#include "technique_catalogue.h"
#include "chaining_links.h"
#include "chaining_reach.h"
#include "search_stop.h"

namespace logic::chaining {
namespace {

struct Entry {
    std::int16_t node;
    std::int16_t depth;
    std::int32_t parent;  // index of the parent entry, -1 for the start
};

// The link tables of one search, large for the stack. A search fills the
// entries of the candidates on its grid before reading them, so one set per
// thread serves every search without being cleared.
struct LinkTables {
    std::array<CandidateSet, kCandidateCount> offsOfOn;
    std::array<std::array<std::int16_t, 4>, kCandidateCount> onsOfOff, onsOfOffNoUnits;
    std::array<std::uint8_t, kCandidateCount> onsCount, onsCountNoUnits;
    NodeReach reach;
    // Scratch of the searches, kept for their capacity.
    NodeReach::Graph graph;
    std::vector<std::int8_t> loopMayEliminate;
    std::vector<Entry> entries;
    std::vector<int> pendingOn, pendingOff;
};

LinkTables& TablesOfThread()
{
    thread_local std::unique_ptr<LinkTables> tables = std::make_unique<LinkTables>();
    return *tables;
}

class UnaryChains {
public:
    UnaryChains(const CellMasks& grid, BestStep& best, LinkTables& tables)
        : grid_(grid),
          best_(best),
          offsOfOn_(tables.offsOfOn),
          onsOfOff_(tables.onsOfOff),
          onsOfOffNoUnits_(tables.onsOfOffNoUnits),
          onsCount_(tables.onsCount),
          onsCountNoUnits_(tables.onsCountNoUnits),
          reach_(tables.reach),
          graph_(tables.graph),
          loopMayEliminate_(tables.loopMayEliminate),
          entries_(tables.entries),
          pendingOn_(tables.pendingOn),
          pendingOff_(tables.pendingOff)
    {
        PlacesOf(grid, places_);
        entries_.reserve(8 * kCandidateCount);
    }

    bool Search()
    {
        for (int mode = 0; mode < 3; ++mode) {
            yLinks_ = mode != 0;
            xLinks_ = mode != 1;
            if (best_.OutOfReach(CycleBase(), 4) && best_.OutOfReach(ChainBase(), 2))
                continue;
            // The tables depend on the cell links only: the mixed search
            // reuses those of the Y search.
            if (tablesFor_ != int(yLinks_)) {
                BuildLinkTables();
                tablesFor_ = int(yLinks_);
            }
            BuildReach();
            for (int cell = 0; cell < 81; ++cell) {
                const int count = std::popcount(grid_[cell]);
                if (count < 2 || (count > 2 && !xLinks_))
                    continue;
                if (SearchStopRequested())
                    return false;
                for (DigitMask digits = grid_[cell]; digits; digits &= DigitMask(digits - 1))
                    FromCandidate(CandidateOf(cell, std::countr_zero(digits) + 1));
            }
        }
        return true;
    }

private:
    // The shortest chains from a candidate, measured on the link tables; the
    // exact search (which also gives the chain itself) runs only where its
    // step could be the easiest. A start from which no chain can close (see
    // chaining_reach.h) is not measured: its measure would find nothing.
    void FromCandidate(int candidate)
    {
        const int on = NodeOf(candidate, true), off = NodeOf(candidate, false);
        const bool cyclePossible = reach_.OnNodesAround(on) >= 2 && LoopMayEliminate(on);
        const bool onChainPossible = xLinks_ && reach_.Reaches(on, off);
        int forcing = 0, cycle = 0;
        if (cyclePossible || onChainPossible)
            Measure(on, forcing, cycle);
        if (cycle && cyclePossible && !best_.OutOfReach(CycleBase(), cycle))
            Cycles(on);
        if (!xLinks_)
            return;
        if (forcing && best_.Beats(ChainBase() + LengthDifficulty(forcing), forcing, Rank()))
            ForcingChains(on);
        if (!reach_.Reaches(off, on))
            return;
        int unused = 0;
        forcing = 0;
        Measure(off, forcing, unused);
        if (forcing && best_.Beats(ChainBase() + LengthDifficulty(forcing), forcing, Rank()))
            ForcingChains(off);
    }

    // For each candidate: the off candidates it implies when on, and the on
    // candidates it implies when off, under the current links.
    void BuildLinkTables()
    {
        for (int cell = 0; cell < 81; ++cell)
            for (DigitMask digits = grid_[cell]; digits; digits &= DigitMask(digits - 1)) {
                const int candidate = CandidateOf(cell, std::countr_zero(digits) + 1);
                CandidateSet& offs = offsOfOn_[candidate];
                offs.Clear();
                OffsOf(NodeOf(candidate, true), yLinks_,
                       [&](int node) { offs.Set(CandidateOfNode(node)); });
                onsCount_[candidate] = 0;
                OnsOf(NodeOf(candidate, false), yLinks_, true, [&](int node) {
                    onsOfOff_[candidate][onsCount_[candidate]++] = std::int16_t(CandidateOfNode(node));
                });
                onsCountNoUnits_[candidate] = 0;
                OnsOf(NodeOf(candidate, false), yLinks_, false, [&](int node) {
                    onsOfOffNoUnits_[candidate][onsCountNoUnits_[candidate]++] =
                        std::int16_t(CandidateOfNode(node));
                });
            }
    }

    // The links of the current mode as a graph over every candidate's nodes:
    // the tables' off nodes of an on node, and the on nodes of an off node
    // (through the units only with X links, as Measure follows them).
    void BuildReach()
    {
        const auto& ons = xLinks_ ? onsOfOff_ : onsOfOffNoUnits_;
        const auto& counts = xLinks_ ? onsCount_ : onsCountNoUnits_;
        graph_.Clear();
        // With X links only, each digit's nodes form a graph of their own:
        // taken digit by digit, each row of the reach stays short.
        const bool byDigit = !yLinks_;
        for (int outer = 0; outer < (byDigit ? 9 : 81); ++outer)
            for (int inner = 0; inner < (byDigit ? 81 : 9); ++inner) {
                const int cell = byDigit ? inner : outer;
                const int digit = byDigit ? outer + 1 : inner + 1;
                if (!(grid_[cell] & DigitBit(digit)))
                    continue;
                const int candidate = CandidateOf(cell, digit);
                graph_.nodes.push_back(std::int16_t(NodeOf(candidate, false)));
                graph_.first.push_back(std::int32_t(graph_.successors.size()));
                for (int i = 0; i < counts[candidate]; ++i)
                    graph_.successors.push_back(std::int16_t(NodeOf(ons[candidate][i], true)));
                graph_.nodes.push_back(std::int16_t(NodeOf(candidate, true)));
                graph_.first.push_back(std::int32_t(graph_.successors.size()));
                offsOfOn_[candidate].ForEach(
                    [&](int x) { graph_.successors.push_back(std::int16_t(NodeOf(x, false))); });
            }
        graph_.first.push_back(std::int32_t(graph_.successors.size()));
        // Without X links no forcing chain is sought: the components suffice.
        reach_.Build(graph_, xLinks_);
        loopMayEliminate_.assign(reach_.ComponentCount(), -1);
    }

    // A loop lies inside one strongly connected component, and it strikes a
    // candidate only where that candidate sees one of its "on" nodes and one
    // of its "off" nodes, of the candidate's digit: when no candidate sees
    // both among the component's nodes, no loop through `node` strikes any.
    bool LoopMayEliminate(int node)
    {
        const int component = reach_.ComponentOf(node);
        std::int8_t& known = loopMayEliminate_[component];
        if (known < 0) {
            CandidateSet seenByOn, seenByOff;
            reach_.ForEachNodeIn(component, [&](int member) {
                const int candidate = CandidateOfNode(member);
                const int digit = DigitOfCandidate(candidate);
                CandidateSet& seen = IsOn(member) ? seenByOn : seenByOff;
                for (int peer : board_geometry::kPeers[CellOfCandidate(candidate)])
                    if (grid_[peer] & DigitBit(digit))
                        seen.Set(CandidateOf(peer, digit));
            });
            known = seenByOn.Intersects(seenByOff);
        }
        return known;
    }

    // Breadth first on the tables, one layer of on and one of off nodes at a
    // time. `forcing`: the number of nodes of the shortest chain from the
    // start to its conjugate. `cycle` (from an on start): a lower bound of the
    // shortest cycle's nodes, met where an on node two or more steps away
    // implies an off node that implies the start.
    void Measure(int start, int& forcing, int& cycle)
    {
        const int s = CandidateOfNode(start);
        CandidateSet seenOn, seenOff, frontOn, frontOff, closing;
        if (IsOn(start)) {
            seenOn.Set(s);
            frontOn.Set(s);
            const auto& ons = xLinks_ ? onsOfOff_ : onsOfOffNoUnits_;
            const auto& counts = xLinks_ ? onsCount_ : onsCountNoUnits_;
            offsOfOn_[s].ForEach([&](int x) {
                for (int i = 0; i < counts[x]; ++i)
                    if (ons[x][i] == s)
                        closing.Set(x);
            });
        } else {
            seenOff.Set(s);
            frontOff.Set(s);
        }
        const bool cycles = IsOn(start);
        const bool chains = xLinks_;
        bool wantCycle = cycles, wantChain = chains;
        // Cycles use the unit links from off to on only with X links.
        const auto& cycleOns = xLinks_ ? onsOfOff_ : onsOfOffNoUnits_;
        const auto& cycleCounts = xLinks_ ? onsCount_ : onsCountNoUnits_;
        for (int depth = 0; wantCycle || wantChain; depth += 2) {
            if (wantChain && best_.OutOfReach(ChainBase(), depth + 2))
                wantChain = false;
            if (wantCycle && depth + 2 >= 4 && best_.OutOfReach(CycleBase(), depth + 2))
                wantCycle = false;
            if (!wantCycle && !wantChain)
                break;
            if (IsOn(start) || depth > 0) {
                CandidateSet newOff;
                frontOn.ForEach([&](int p) { newOff.Or(offsOfOn_[p]); });
                if (wantChain && IsOn(start) && newOff.Test(s)) {
                    forcing = depth + 2;
                    wantChain = false;
                }
                if (wantCycle && depth >= 2 && newOff.Intersects(closing)) {
                    cycle = depth + 2;
                    wantCycle = false;
                }
                newOff.AndNot(seenOff);
                seenOff.Or(newOff);
                frontOff = newOff;
            }
            if (frontOff.Empty())
                break;
            CandidateSet newOn;
            frontOff.ForEach([&](int x) {
                for (int i = 0; i < cycleCounts[x]; ++i)
                    newOn.Set(cycleOns[x][i]);
            });
            if (wantChain && !IsOn(start) && newOn.Test(s)) {
                forcing = depth + 2;
                wantChain = false;
            }
            newOn.AndNot(seenOn);
            seenOn.Or(newOn);
            frontOn = newOn;
            if (frontOn.Empty())
                break;
        }
        (void)cycles;
        (void)chains;
    }

    double CycleBase() const
    {
        return BaseDifficulty(xLinks_ && yLinks_ ? Technique::BidirectionalCycle : Technique::BidirectionalXCycle);
    }
    double ChainBase() const
    {
        return BaseDifficulty(xLinks_ && yLinks_ ? Technique::ForcingChain : Technique::ForcingXChain);
    }
    int Rank() const { return xLinks_ && yLinks_ ? kRankXY : yLinks_ ? kRankY : kRankX; }

    void Start(int node)
    {
        entries_.clear();
        seen_.Clear();
        pendingOn_.clear();
        pendingOff_.clear();
        entries_.push_back({std::int16_t(node), 0, -1});
        seen_.Set(node);
        (IsOn(node) ? pendingOn_ : pendingOff_).push_back(0);
    }

    int Push(int node, int parent)
    {
        entries_.push_back({std::int16_t(node), std::int16_t(entries_[parent].depth + 1), parent});
        return int(entries_.size()) - 1;
    }

    template <class Visit>
    void OffsOf(int node, bool cellLinks, Visit visit) const
    {
        ForEachOffOf(grid_, places_, node, cellLinks, visit);
    }

    template <class Visit>
    void OnsOf(int node, bool cellLinks, bool unitLinks, Visit visit) const
    {
        ForEachOnOf(grid_, places_, node, cellLinks, unitLinks, visit);
    }

    bool IsAncestor(int entry, int node) const
    {
        for (int e = entries_[entry].parent; e >= 0; e = entries_[e].parent)
            if (entries_[e].node == node)
                return true;
        return false;
    }

    // Breadth first, layer by layer; a loop back to the start closes a cycle.
    // The rater queues an off node again each time an on node implies it,
    // and closes a cycle whenever such a node implies the start: here each
    // off node is queued once (the later copies imply nothing new) and a
    // cycle is closed where an on node implies one of the few off nodes that
    // imply the start, unless that node lies on its own way back.
    //
    // Only nodes of the start's component can lie on a way back to it, and no
    // node outside leads into it: the search keeps to the component, which
    // leaves the order and the parents of its nodes as they were.
    bool Cycles(int start)
    {
        Start(start);
        const int component = reach_.ComponentOf(start);
        const double base = CycleBase();
        int closing[4];
        int closingCount = 0;
        OffsOf(start, yLinks_, [&](int off) {
            bool back = false;
            OnsOf(off, yLinks_, xLinks_, [&](int on) { back |= on == start; });
            if (back)
                closing[closingCount++] = off;
        });
        int length = 0;
        std::size_t onHead = 0, offHead = 0;
        while (onHead < pendingOn_.size() || offHead < pendingOff_.size()) {
            ++length;
            // A cycle closed through this layer has `length + 1` distinct
            // nodes; later ones more.
            const int closeLength = length + 1;
            if (closeLength >= 4 && best_.OutOfReach(base, closeLength))
                return true;
            while (onHead < pendingOn_.size()) {
                const int e = pendingOn_[onHead++];
                OffsOf(entries_[e].node, yLinks_, [&](int off) {
                    if (closeLength >= 4)
                        for (int i = 0; i < closingCount; ++i)
                            if (closing[i] == off && !IsAncestor(e, off))
                                CycleFound(Push(off, e), closeLength);
                    if (!seen_.Test(off) && reach_.ComponentOf(off) == component) {
                        seen_.Set(off);
                        pendingOff_.push_back(Push(off, e));
                    }
                });
            }
            ++length;
            while (offHead < pendingOff_.size()) {
                const int e = pendingOff_[offHead++];
                OnsOf(entries_[e].node, yLinks_, xLinks_, [&](int on) {
                    if (!seen_.Test(on) && reach_.ComponentOf(on) == component) {
                        seen_.Set(on);
                        pendingOn_.push_back(Push(on, e));
                    }
                });
            }
        }
        return true;
    }

    void CycleFound(int last, int complexity)
    {
        const double difficulty = CycleBase() + LengthDifficulty(complexity);
        if (!best_.Beats(difficulty, complexity, Rank()))
            return;
        // The loop's cells, and the candidates outside them that see an on
        // node and an off node of their digit.
        std::uint64_t inLoop[2] = {0, 0};
        const int startCell = CellOfCandidate(CandidateOfNode(entries_[0].node));
        auto mark = [&](int cell) { inLoop[cell >> 6] |= std::uint64_t(1) << (cell & 63); };
        auto marked = [&](int cell) { return inLoop[cell >> 6] >> (cell & 63) & 1; };
        mark(startCell);
        for (int e = last; e > 0; e = entries_[e].parent)
            mark(CellOfCandidate(CandidateOfNode(entries_[e].node)));
        CandidateSet seenByOn, seenByOff;
        auto cover = [&](int node) {
            const int candidate = CandidateOfNode(node);
            const int digit = DigitOfCandidate(candidate);
            for (int peer : board_geometry::kPeers[CellOfCandidate(candidate)])
                if (!marked(peer) && (grid_[peer] & DigitBit(digit)))
                    (IsOn(node) ? seenByOn : seenByOff).Set(CandidateOf(peer, digit));
        };
        cover(entries_[0].node);
        for (int e = last; e > 0; e = entries_[e].parent)
            cover(entries_[e].node);
        Step step;
        step.technique = xLinks_ && yLinks_ ? Technique::BidirectionalCycle
                         : yLinks_          ? Technique::BidirectionalYCycle
                                            : Technique::BidirectionalXCycle;
        for (int cell = 0; cell < 81; ++cell)
            for (DigitMask digits = grid_[cell]; digits; digits &= DigitMask(digits - 1)) {
                const int candidate = CandidateOf(cell, std::countr_zero(digits) + 1);
                if (seenByOn.Test(candidate) && seenByOff.Test(candidate))
                    step.eliminations.push_back(CandidateValue(candidate));
            }
        if (step.eliminations.empty())
            return;
        // The loop from the start round to the start again.
        std::vector<int> path{entries_[0].node};
        for (int e = last; e >= 0; e = entries_[e].parent)
            path.push_back(entries_[e].node);
        Describe(path, step);
        best_.Take(difficulty, complexity, Rank(), std::move(step));
    }

    // Layer by layer from the assumption; meeting its conjugate proves it false.
    bool ForcingChains(int start)
    {
        Start(start);
        const double base = ChainBase();
        const int target = Conjugate(start);
        std::size_t onHead = 0, offHead = 0;
        while (onHead < pendingOn_.size() || offHead < pendingOff_.size()) {
            while (onHead < pendingOn_.size()) {
                const int e = pendingOn_[onHead++];
                if (best_.OutOfReach(base, entries_[e].depth + 2))
                    return true;
                OffsOf(entries_[e].node, yLinks_, [&](int off) {
                    if (off == target)
                        ChainFound(e, off);
                    if (!seen_.Test(off)) {
                        seen_.Set(off);
                        pendingOff_.push_back(Push(off, e));
                    }
                });
            }
            while (offHead < pendingOff_.size()) {
                const int e = pendingOff_[offHead++];
                if (best_.OutOfReach(base, entries_[e].depth + 2))
                    return true;
                OnsOf(entries_[e].node, yLinks_, true, [&](int on) {
                    if (on == target)
                        ChainFound(e, on);
                    if (!seen_.Test(on)) {
                        seen_.Set(on);
                        pendingOn_.push_back(Push(on, e));
                    }
                });
            }
        }
        return true;
    }

    void ChainFound(int last, int targetNode)
    {
        const int complexity = entries_[last].depth + 2;
        const double difficulty = ChainBase() + LengthDifficulty(complexity);
        if (!best_.Beats(difficulty, complexity, Rank()))
            return;
        Step step;
        step.technique = xLinks_ && yLinks_ ? Technique::ForcingChain : Technique::ForcingXChain;
        AddConclusion(step, targetNode, grid_);
        std::vector<int> path{targetNode};
        for (int e = last; e >= 0; e = entries_[e].parent)
            path.push_back(entries_[e].node);
        Describe(path, step);
        best_.Take(difficulty, complexity, Rank(), std::move(step));
    }

    // `path` runs from the conclusion back to the assumption.
    void Describe(const std::vector<int>& path, Step& step) const
    {
        for (std::size_t i = path.size() - 1; i > 0; --i) {
            const int from = path[i], to = path[i - 1];
            step.links.push_back({CandidateValue(CandidateOfNode(from)), IsOn(from),
                                  CandidateValue(CandidateOfNode(to)), IsOn(to)});
        }
        for (std::size_t i = path.size(); i-- > 0;) {
            const Candidate c = CandidateValue(CandidateOfNode(path[i]));
            if (std::find(step.candidates.begin(), step.candidates.end(), c) == step.candidates.end())
                step.candidates.push_back(c);
            if (std::find(step.cells.begin(), step.cells.end(), c.cell) == step.cells.end())
                step.cells.push_back(c.cell);
            step.digits |= DigitBit(c.digit);
        }
        step.size = int(path.size()) - 1;
    }

    const CellMasks& grid_;
    BestStep& best_;
    // The thread's tables (LinkTables).
    std::array<CandidateSet, kCandidateCount>& offsOfOn_;
    std::array<std::array<std::int16_t, 4>, kCandidateCount>& onsOfOff_;
    std::array<std::array<std::int16_t, 4>, kCandidateCount>& onsOfOffNoUnits_;
    std::array<std::uint8_t, kCandidateCount>& onsCount_;
    std::array<std::uint8_t, kCandidateCount>& onsCountNoUnits_;
    NodeReach& reach_;
    NodeReach::Graph& graph_;
    std::vector<std::int8_t>& loopMayEliminate_;  // per component; -1 not known yet
    std::vector<Entry>& entries_;
    std::vector<int>& pendingOn_;
    std::vector<int>& pendingOff_;
    std::array<std::array<std::uint16_t, 9>, 27> places_;
    bool xLinks_ = true, yLinks_ = false;
    int tablesFor_ = -1;  // the yLinks_ the link tables were built for, -1 none
    NodeSet seen_;
};

}  // namespace

bool FindUnaryChains(const CellMasks& grid, BestStep& best)
{
    UnaryChains chains(grid, best, TablesOfThread());
    return chains.Search();
}

}  // namespace logic::chaining
