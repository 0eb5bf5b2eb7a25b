// Aligned pair exclusion and aligned triple exclusion.
//
// Take two (or three) empty "base" cells and look at every way of giving
// each of them one of its candidates. A way is impossible when two base
// cells that share a unit get the same digit, or when some cell that sees
// all the base cells and has only two (or, for three base cells, two or
// three) candidates would be left with none: all its candidates taken by the
// base cells. A candidate of a base cell that appears in no possible way
// cannot be the cell's digit in any solution, so it goes. The step needs no
// assumption about the number of solutions.
//
// The published rater's definition is followed, which is wider than the
// name: the base cells need not share a unit. A base cell has two or more
// candidates, no cell of its units with a single candidate, and at least one
// cell of its units with two (up to three for triples) candidates, its
// "excluders". Pairs of base cells are taken in reading order of the second,
// then the first; a third base cell must be an excluder of one of the first
// two. At least two cells must see all the base cells and be excluders of
// each. The first base cells found that allow an elimination give the step.
// Ratings: pairs 6.2, triples 7.5.
//
// In the step, `cells` holds the `size` base cells first, then the
// excluders that rule out the ways holding a removed candidate. No Qt, no UI.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "finders.h"

namespace logic {
namespace {

constexpr int kKindCount = 3;
int UnitOfKind(int kind, int cell)
{
    return kind == 0 ? BoxUnit(cell) : kind == 1 ? RowUnit(cell) : ColumnUnit(cell);
}

// A set of cells in two words, cells 0..63 and 64..80.
struct CellSet {
    std::uint64_t low = 0, high = 0;

    void Add(int cell) { (cell < 64 ? low : high) |= std::uint64_t(1) << (cell & 63); }
    bool Has(int cell) const { return ((cell < 64 ? low : high) >> (cell & 63)) & 1; }
    CellSet operator&(const CellSet& other) const { return {low & other.low, high & other.high}; }
    bool TwoOrMore() const { return std::popcount(low) + std::popcount(high) >= 2; }
    // Calls visit(cell) for each cell, in increasing order.
    template <class Visit>
    void Each(Visit&& visit) const
    {
        for (std::uint64_t bits = low; bits; bits &= bits - 1)
            visit(std::countr_zero(bits));
        for (std::uint64_t bits = high; bits; bits &= bits - 1)
            visit(64 + std::countr_zero(bits));
    }
};

std::array<CellSet, 81> MakePeerSets()
{
    std::array<CellSet, 81> sets{};
    for (int cell = 0; cell < 81; ++cell)
        for (int other : board_geometry::kPeers[cell])
            sets[cell].Add(other);
    return sets;
}

bool ArePeers(int a, int b)
{
    static const auto peers = MakePeerSets();
    return peers[a].Has(b);
}

// The cells sharing a unit with each cell, in the rater's order: its box,
// then its row, then its column, each cell once.
std::array<std::array<int, 20>, 81> MakeHouseOrder()
{
    std::array<std::array<int, 20>, 81> order{};
    for (int cell = 0; cell < 81; ++cell) {
        CellSet seen;
        seen.Add(cell);
        int n = 0;
        for (int kind = 0; kind < kKindCount; ++kind)
            for (int other : kUnits[UnitOfKind(kind, cell)])
                if (!seen.Has(other)) {
                    seen.Add(other);
                    order[cell][n++] = other;
                }
    }
    return order;
}

const std::array<std::array<int, 20>, 81>& HouseOrder()
{
    static const auto order = MakeHouseOrder();
    return order;
}

// A cell that may take part in an exclusion, with its excluders.
struct Base {
    int cell;
    // In the rater's order; a fixed array, as the finder runs often and a
    // cell has at most 20 cells around it.
    std::array<int, 20> excluderList;
    int excluderCount;
    CellSet excluderSet;
    std::span<const int> Excluders() const { return {excluderList.data(), std::size_t(excluderCount)}; }
};

// Two or three base cells.
struct BaseCells {
    std::array<const Base*, 3> at{};
    int count = 0;
};

class ExclusionFinder {
public:
    ExclusionFinder(const CandidateGrid& grid, int degree) : degree_(degree)
    {
        for (int cell = 0; cell < 81; ++cell)
            candidates_[cell] = grid.Candidates(cell);
        baseIndex_.fill(-1);
        bases_.reserve(81);
        for (int cell = 0; cell < 81; ++cell) {
            if (std::popcount(candidates_[cell]) < 2)
                continue;
            bool singleNearby = false;
            Base base{cell, {}, 0, {}};
            for (int other : HouseOrder()[cell]) {
                const int count = std::popcount(candidates_[other]);
                if (count == 1)
                    singleNearby = true;
                else if (count >= 2 && count <= degree_) {
                    base.excluderList[base.excluderCount++] = other;
                    base.excluderSet.Add(other);
                }
            }
            if (!singleNearby && base.excluderCount > 0) {
                baseIndex_[cell] = int(bases_.size());
                bases_.push_back(std::move(base));
            }
        }
    }

    std::optional<Step> Run() const
    {
        const int n = int(bases_.size());
        if (n < degree_)
            return std::nullopt;
        for (int j = 1; j < n; ++j) {
            for (int i = 0; i < j; ++i) {
                const Base& first = bases_[i];
                const Base& second = bases_[j];
                // A third base cell can only narrow the common excluders.
                const CellSet common = first.excluderSet & second.excluderSet;
                if (!common.TwoOrMore())
                    continue;
                if (degree_ == 2) {
                    if (auto step = Try({{&first, &second}, 2}, common))
                        return step;
                    continue;
                }
                if (auto step = TryThirds(i, j, common))
                    return step;
            }
        }
        return std::nullopt;
    }

private:
    // Each base cell among the excluders of base cells i and then j (those
    // two left out), as the third. The same three cells come up again under
    // another pair; each is tried once, under the first pair that brings it.
    std::optional<Step> TryThirds(int i, int j, const CellSet& common) const
    {
        const Base& first = bases_[i];
        const Base& second = bases_[j];
        CellSet taken;
        taken.Add(first.cell);
        taken.Add(second.cell);
        for (const Base* from : {&first, &second})
            for (int cell : from->Excluders()) {
                const int t = baseIndex_[cell];
                if (t < 0 || taken.Has(cell))
                    continue;
                taken.Add(cell);
                const Base& third = bases_[t];
                const CellSet all = common & third.excluderSet;
                if (!all.TwoOrMore())
                    continue;
                const bool triedWithFirst =
                    t < j && (first.excluderSet.Has(second.cell) || third.excluderSet.Has(second.cell));
                const bool triedWithSecond =
                    t < i && (second.excluderSet.Has(first.cell) || third.excluderSet.Has(first.cell));
                if (triedWithFirst || triedWithSecond)
                    continue;
                if (auto step = Try({{&first, &second, &third}, 3}, all))
                    return step;
            }
        return std::nullopt;
    }

    // One way of filling the base cells: digit `digits[k]` in base cell k.
    // Returns the excluder it empties (-1 for two peers with one digit, -2
    // when the way is possible).
    int RuleOut(const BaseCells& cells, const std::array<int, 3>& digits, const std::array<int, 20>& excluders,
                int excluderCount) const
    {
        for (int a = 0; a < cells.count; ++a)
            for (int b = a + 1; b < cells.count; ++b)
                if (digits[a] == digits[b] && ArePeers(cells.at[a]->cell, cells.at[b]->cell))
                    return -1;
        DigitMask used = 0;
        for (int k = 0; k < cells.count; ++k)
            used |= DigitBit(digits[k]);
        for (int e = 0; e < excluderCount; ++e)
            if (!(candidates_[excluders[e]] & ~used))
                return excluders[e];
        return -2;
    }

    // Calls visit(digits) for every way of filling the base cells (base
    // cell `fixed`, if any, holding `fixedDigit`), until it returns false.
    template <class Visit>
    void EachWay(const BaseCells& cells, int fixed, int fixedDigit, Visit&& visit) const
    {
        auto choices = [&](int k) {
            return k == fixed ? DigitBit(fixedDigit) : candidates_[cells.at[k]->cell];
        };
        std::array<int, 3> digits{};
        std::array<DigitMask, 3> rest{};
        int k = 0;
        rest[0] = choices(0);
        while (k >= 0) {
            if (!rest[k]) {
                --k;
                continue;
            }
            digits[k] = std::countr_zero(rest[k]) + 1;
            rest[k] &= DigitMask(rest[k] - 1);
            if (k + 1 < cells.count) {
                ++k;
                rest[k] = choices(k);
                continue;
            }
            if (!visit(digits))
                return;
        }
    }

    // The base cells with what rules ways out: the excluders' candidates and
    // which base cells see each other.
    struct Ways {
        const BaseCells& cells;
        std::array<DigitMask, 20> excluders;
        std::array<std::array<bool, 3>, 3> peers;
        int excluderCount;
    };

    // Looks for a possible way holding `digit` in base cell k; puts it in
    // `way`. With `digit` in k, an excluder holding it is emptied when the
    // other base cells take its other digit (one left) or its other two; one
    // without it, when they take both its digits.
    bool PossibleWay(const Ways& ways, int k, int digit, std::array<int, 3>& way) const
    {
        const DigitMask own = DigitBit(digit);
        DigitMask barred = 0;                // digits no other base cell may take
        std::array<DigitMask, 20> pairs;     // two digits the others may not both take
        int pairCount = 0;
        for (int e = 0; e < ways.excluderCount; ++e) {
            const DigitMask rest = DigitMask(ways.excluders[e] & ~own);
            const int left = std::popcount(unsigned(rest));
            if (left == 1 && rest != ways.excluders[e])
                barred |= rest;
            else if (left == 2)
                pairs[pairCount++] = rest;
        }
        const BaseCells& cells = ways.cells;
        int others[2] = {0, 0}, n = 0;
        for (int j = 0; j < cells.count; ++j)
            if (j != k)
                others[n++] = j;
        auto open = [&](int j) {
            DigitMask digits = DigitMask(candidates_[cells.at[j]->cell] & ~barred);
            if (ways.peers[k][j])
                digits &= DigitMask(~own);
            return digits;
        };
        way[k] = digit;
        const DigitMask first = open(others[0]);
        if (n == 1) {
            if (!first)
                return false;
            way[others[0]] = std::countr_zero(unsigned(first)) + 1;
            return true;
        }
        const DigitMask second = open(others[1]);
        for (DigitMask rest = first; rest; rest &= DigitMask(rest - 1)) {
            const int q = std::countr_zero(unsigned(rest)) + 1;
            DigitMask with = second;
            for (int e = 0; e < pairCount; ++e)
                if (pairs[e] & DigitBit(q))
                    with &= DigitMask(~(pairs[e] & ~DigitBit(q)));
            if (ways.peers[others[0]][others[1]])
                with &= DigitMask(~DigitBit(q));
            if (with) {
                way[others[0]] = q;
                way[others[1]] = std::countr_zero(unsigned(with)) + 1;
                return true;
            }
        }
        return false;
    }

    std::optional<Step> Try(const BaseCells& cells, const CellSet& common) const
    {
        Ways ways{cells, {}, {}, 0};
        DigitMask excluderDigits = 0;
        common.Each([&](int cell) {
            ways.excluders[ways.excluderCount++] = candidates_[cell];
            excluderDigits |= candidates_[cell];
        });
        for (int a = 0; a < cells.count; ++a)
            for (int b = 0; b < cells.count; ++b)
                ways.peers[a][b] = a != b && ArePeers(cells.at[a]->cell, cells.at[b]->cell);
        // Candidates no excluder holds are free: with free candidates, all
        // different, in the other base cells, any candidate of a base cell
        // is in a way no excluder rules out.
        std::array<int, 3> free{};
        for (int k = 0; k < cells.count; ++k)
            free[k] = std::popcount(unsigned(candidates_[cells.at[k]->cell] & ~excluderDigits));
        auto keepsAll = [&](int k) {
            if (cells.count == 2)
                return free[1 - k] >= 2;
            const int j = k == 0 ? 1 : 0, l = k == 2 ? 1 : 2;
            return (free[j] >= 2 && free[l] >= 3) || (free[j] >= 3 && free[l] >= 2) ||
                   (!ways.peers[j][l] && free[j] >= 2 && free[l] >= 2);
        };

        // A candidate stays when some way holding it is possible; every
        // way found possible keeps all its digits.
        std::array<DigitMask, 3> possible{};
        bool anyRemoved = false;
        for (int k = 0; k < cells.count; ++k) {
            const DigitMask all = candidates_[cells.at[k]->cell];
            if (keepsAll(k)) {
                possible[k] = all;
                continue;
            }
            for (DigitMask open = all; open; open &= DigitMask(open - 1)) {
                const int d = std::countr_zero(unsigned(open)) + 1;
                if (possible[k] & DigitBit(d))
                    continue;
                std::array<int, 3> way{};
                if (PossibleWay(ways, k, d, way)) {
                    for (int j = 0; j < cells.count; ++j)
                        possible[j] |= DigitBit(way[j]);
                } else {
                    anyRemoved = true;
                }
            }
        }
        if (!anyRemoved)
            return std::nullopt;

        Step step;
        step.technique = degree_ == 2 ? Technique::AlignedPairExclusion : Technique::AlignedTripleExclusion;
        step.rating = degree_ == 2 ? 62 : 75;
        step.size = degree_;
        for (int k = 0; k < cells.count; ++k) {
            const int cell = cells.at[k]->cell;
            step.cells.push_back(cell);
            for (int d = 1; d <= 9; ++d)
                if ((candidates_[cell] & DigitBit(d)) && !(possible[k] & DigitBit(d))) {
                    step.eliminations.push_back({cell, d});
                    step.digits |= DigitBit(d);
                }
        }
        if (step.eliminations.empty())
            return std::nullopt;
        // The excluders that rule out the ways holding a removed candidate,
        // the first in the rater's order for each way.
        std::array<int, 20> excluders{};
        int excluderCount = 0;
        for (int cell : cells.at[0]->Excluders())
            if (common.Has(cell))
                excluders[excluderCount++] = cell;
        EachWay(cells, -1, 0, [&](const std::array<int, 3>& digits) {
            bool holdsRemoved = false;
            for (int k = 0; k < cells.count; ++k)
                holdsRemoved |= !(possible[k] & DigitBit(digits[k]));
            const int by = holdsRemoved ? RuleOut(cells, digits, excluders, excluderCount) : -2;
            if (by >= 0 && std::find(step.cells.begin(), step.cells.end(), by) == step.cells.end())
                step.cells.push_back(by);
            return true;
        });
        for (int cell : step.cells)
            for (int d = 1; d <= 9; ++d)
                if (candidates_[cell] & DigitBit(d))
                    step.candidates.push_back({cell, d});
        std::sort(step.eliminations.begin(), step.eliminations.end(),
                  [](const Candidate& a, const Candidate& b) {
                      return a.cell != b.cell ? a.cell < b.cell : a.digit < b.digit;
                  });
        return step;
    }

    int degree_;
    std::array<DigitMask, 81> candidates_{};
    std::vector<Base> bases_;
    std::array<int, 81> baseIndex_{};  // -1 for a cell that is no base cell
};

}  // namespace

std::optional<Step> FindAlignedExclusion(const CandidateGrid& grid, int size)
{
    if (size != 2 && size != 3)
        return std::nullopt;
    return ExclusionFinder(grid, size).Run();
}

}  // namespace logic
