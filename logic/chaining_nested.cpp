// Chains inside chains (level 2 and up), level by level as the published
// scale's rater nests them.
//
// When an assumption's links and the easier techniques run dry, a chain
// search of its own runs on the grid the assumption has changed. Each of its
// steps that holds only because the assumption struck some candidates adds
// its eliminations as off nodes of the assumption's chain, with those struck
// candidates as parents; its own length adds to the length of the step that
// uses it (once, however many of its eliminations that step uses). The inner
// searches, each tried only when the one before finds nothing:
// - level 2 (9.5): cycles and forcing X- and mixed chains;
// - level 3 (10.0): the same, then static cell and region forcing chains;
// - level 4 (10.5): dynamic forcing chains;
// - levels 5 and 6 (10.5 as well): dynamic forcing chains of level 1 and 2,
//   which use the easier techniques, and nest chains, themselves.
//
// A step holds because of the assumption when one of its "on" links (a cell
// or a unit with two places left) had more places on the original grid:
// those struck candidates made the link. Its start counts as such a link for
// a cell chain (its cell) and a region chain (its unit), and so does each
// on->off link of a cycle, which holds read backwards too. A step with no
// struck parent was there without the assumption and is left out. A
// dynamic inner step (level 4 and up) strikes as it goes; which unit made
// its link is then judged from its own off nodes, as its links tell them.
//
// The inner steps are taken in the rater's order: the lowest rating, then
// the fewest nodes, then the kind (chaining_best.h), then the order found;
// of the steps with the same eliminations only the first is kept, and a
// candidate struck by several keeps the first one's parents and length.
#include <algorithm>
#include <set>
#include <unordered_map>
#include <vector>

#include "chaining.h"
#include "search_stop.h"

namespace logic::chaining {
namespace {

// The sizes of the nested chains of one outer search, kept for the thread;
// a chain is named by its stand-in, -1 - its index.
std::vector<int>& NestedSizes()
{
    thread_local std::vector<int> sizes;
    return sizes;
}

int AddNestedChain(int size)
{
    NestedSizes().push_back(size);
    return -int(NestedSizes().size());
}

int CellAndDigit(const Candidate& c)
{
    return CandidateOf(c.cell, c.digit);
}

// The struck places of `digit` (1..9) in `unit`, or of the cell's digits.
void StruckInUnit(const CellMasks& original, const CellMasks& current, int unit, int digit,
                  std::vector<int>& out)
{
    for (int cell : kUnits[unit])
        if ((original[cell] & ~current[cell]) & DigitBit(digit))
            out.push_back(CandidateOf(cell, digit));
}

void StruckInCell(const CellMasks& original, const CellMasks& current, int cell, std::vector<int>& out)
{
    for (DigitMask s = DigitMask(original[cell] & ~current[cell]); s; s &= DigitMask(s - 1))
        out.push_back(CandidateOf(cell, std::countr_zero(s) + 1));
}

// The unit through which the off node `from` turns `to` on: the first of
// the box, row and column they share where the digit has no place on
// `current` besides theirs, but those the step's own off nodes `offs` struck
// first (a dynamic step strikes as it goes).
int CauseUnit(int to, int from, const CellMasks& current, const NodeSet& offs)
{
    const int cell = CellOfCandidate(to), digit = DigitOfCandidate(to);
    for (int unit : UnitsOfCell(cell)) {
        if (PositionInUnit(unit, CellOfCandidate(from)) < 0)
            continue;
        bool two = true;
        for (int other : kUnits[unit]) {
            const int candidate = CandidateOf(other, digit);
            if (other != cell && other != CellOfCandidate(from) && (current[other] & DigitBit(digit)) &&
                !offs.Test(NodeOf(candidate, false)))
                two = false;
        }
        if (two)
            return unit;
    }
    return -1;
}

// What the rater keeps of an inner step: its eliminations, its length, and
// the cells and units (with a digit) whose struck candidates made its links;
// all of it follows from the grid it was found on.
struct InnerStep {
    std::vector<int> strikes;
    int complexity = 0;
    std::vector<int> cells;
    std::vector<std::pair<int, int>> units;  // unit, digit 1..9
};

// Where the links of an inner step were made (see the head comment).
void LinkSources(const Step& step, bool dynamic, const CellMasks& current, InnerStep& inner)
{
    NodeSet offs;
    for (const ChainLink& link : step.links) {
        if (!dynamic)
            break;
        if (!link.fromOn)
            offs.Set(NodeOf(CellAndDigit(link.from), false));
        if (!link.toOn)
            offs.Set(NodeOf(CellAndDigit(link.to), false));
    }
    // Each link that turns a node on, by itself: a node met in several
    // branches has a parent in each.
    for (const ChainLink& link : step.links) {
        if (!link.toOn || link.fromOn)
            continue;
        if (link.from.cell == link.to.cell) {
            inner.cells.push_back(link.to.cell);
        } else {
            const int unit = CauseUnit(CellAndDigit(link.to), CellAndDigit(link.from), current, offs);
            if (unit >= 0)
                inner.units.push_back({unit, link.to.digit});
        }
    }
    // A cycle holds read backwards too: the rater walks the loop reversed
    // as well, where its off nodes are on, each made by the cell or the
    // first unit its on->off link went through.
    const bool cycle = step.technique == Technique::BidirectionalXCycle ||
                       step.technique == Technique::BidirectionalYCycle ||
                       step.technique == Technique::BidirectionalCycle;
    for (const ChainLink& link : step.links) {
        if (!cycle || !link.fromOn || link.toOn)
            continue;
        if (link.from.cell == link.to.cell) {
            inner.cells.push_back(link.to.cell);
            continue;
        }
        for (int unit : UnitsOfCell(link.to.cell))
            if (PositionInUnit(unit, link.from.cell) >= 0) {
                inner.units.push_back({unit, link.to.digit});
                break;
            }
    }
    if (step.technique == Technique::CellForcingChain || step.technique == Technique::DynamicCellForcingChain)
        inner.cells.push_back(step.cells.front());
    if ((step.technique == Technique::RegionForcingChain ||
         step.technique == Technique::DynamicRegionForcingChain) &&
        !step.units.empty())
        inner.units.push_back({step.units.front(), int(std::countr_zero(step.digits)) + 1});
    std::sort(inner.cells.begin(), inner.cells.end());
    inner.cells.erase(std::unique(inner.cells.begin(), inner.cells.end()), inner.cells.end());
    std::sort(inner.units.begin(), inner.units.end());
    inner.units.erase(std::unique(inner.units.begin(), inner.units.end()), inner.units.end());
}

// The struck candidates an inner step needs: those of its cells and units.
void RuleParents(const InnerStep& inner, const CellMasks& original, const CellMasks& current,
                 std::vector<int>& parents)
{
    parents.clear();
    for (int cell : inner.cells)
        StruckInCell(original, current, cell, parents);
    for (const auto& [unit, digit] : inner.units)
        StruckInUnit(original, current, unit, digit, parents);
    std::sort(parents.begin(), parents.end());
    parents.erase(std::unique(parents.begin(), parents.end()), parents.end());
}

// The steps of one inner search, in the rater's order; of the steps with the
// same eliminations only the first, as the rater keeps one step for each
// set of eliminations (even where that one needs no struck candidate).
bool InnerSteps(int family, int level, const CellMasks& current, std::vector<InnerStep>& steps)
{
    thread_local std::vector<FoundChain> found;
    found.clear();
    BestStep all(&found);
    bool finished = true;
    if (family == 0) {
        finished = FindUnaryChains(current, all);
    } else {
        ChainingKind kind;
        kind.multiple = true;
        kind.dynamic = family == 2;
        kind.level = family == 2 ? level - 4 : 0;
        finished = FindMultipleChains(current, kind, all);
    }
    std::stable_sort(found.begin(), found.end(), [](const FoundChain& a, const FoundChain& b) {
        if (a.difficulty != b.difficulty)
            return a.difficulty < b.difficulty;
        if (a.complexity != b.complexity)
            return a.complexity < b.complexity;
        return a.rank < b.rank;
    });
    steps.clear();
    std::set<std::vector<int>> seen;
    for (const FoundChain& chain : found) {
        InnerStep inner;
        for (const Candidate& c : chain.step.eliminations)
            inner.strikes.push_back(CellAndDigit(c));
        std::vector<int> sorted = inner.strikes;
        std::sort(sorted.begin(), sorted.end());
        if (!seen.insert(std::move(sorted)).second)
            continue;
        inner.complexity = chain.complexity;
        LinkSources(chain.step, family == 2, current, inner);
        steps.push_back(std::move(inner));
    }
    return finished;
}

// The inner steps of the grids met lately. The same grid comes back often:
// the next nesting level starts with the same search, an assumption of the
// next step of the rating that never met the candidates that step struck
// pauses on the same grids, and so do assumptions that imply the same. A
// grid's steps depend on the grid alone (and the family and level).
class InnerStepCache {
public:
    const std::vector<InnerStep>* Find(int family, int level, const CellMasks& grid)
    {
        const auto found = map_.find(Key{family, level, grid});
        return found == map_.end() ? nullptr : &found->second;
    }
    void Keep(int family, int level, const CellMasks& grid, std::vector<InnerStep> steps)
    {
        if (map_.size() >= kLimit)
            map_.clear();
        map_.emplace(Key{family, level, grid}, std::move(steps));
    }

private:
    static constexpr std::size_t kLimit = 20000;
    struct Key {
        int family, level;
        CellMasks grid;
        bool operator==(const Key&) const = default;
    };
    struct Hash {
        std::size_t operator()(const Key& key) const
        {
            std::uint64_t h = 1469598103934665603ull ^ std::uint64_t(key.family * 16 + key.level);
            for (DigitMask mask : key.grid)
                h = (h ^ mask) * 1099511628211ull;
            return std::size_t(h);
        }
    };
    std::unordered_map<Key, std::vector<InnerStep>, Hash> map_;
};

}  // namespace

void ClearNestedChains()
{
    NestedSizes().clear();
}

int NestedChainSize(int standIn)
{
    return NestedSizes()[std::size_t(-standIn - 1)];
}

void FindNestedOffs(int level, const CellMasks& original, const CellMasks& current,
                    std::vector<AdvancedOff>& out, std::vector<std::int16_t>& parents)
{
    if (level < 2)
        return;
    // Families: 0 cycles and forcing chains, 1 static cell and region
    // chains, 2 dynamic chains.
    int families[2] = {0, 1};
    int familyCount = level == 2 ? 1 : 2;
    if (level >= 4) {
        families[0] = 2;
        familyCount = 1;
    }
    thread_local InnerStepCache cache;
    std::vector<InnerStep> fresh;
    std::vector<int> ruleParents;
    for (int f = 0; f < familyCount && out.empty(); ++f) {
        if (SearchStopRequested())
            return;
        const int family = families[f];
        const std::vector<InnerStep>* steps = cache.Find(family, level, current);
        if (!steps) {
            if (!InnerSteps(family, level, current, fresh))
                return;  // stopped: what was found is not the whole
            cache.Keep(family, level, current, std::move(fresh));
            steps = cache.Find(family, level, current);
        }
        for (const InnerStep& inner : *steps) {
            RuleParents(inner, original, current, ruleParents);
            if (ruleParents.empty())
                continue;
            const int begin = int(parents.size());
            for (int p : ruleParents)
                parents.push_back(std::int16_t(p));
            const int standIn = AddNestedChain(inner.complexity);
            for (int strike : inner.strikes)
                out.push_back({strike, begin, int(ruleParents.size()), standIn});
        }
    }
}

}  // namespace logic::chaining
