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
#include <bitset>
#include <optional>
#include <vector>

#include "finders.h"

namespace logic {
namespace {

constexpr int kKindCount = 3;
int UnitOfKind(int kind, int cell)
{
    return kind == 0 ? BoxUnit(cell) : kind == 1 ? RowUnit(cell) : ColumnUnit(cell);
}

using CellSet = std::bitset<81>;

// The cells sharing a unit with each cell, in the rater's order: its box,
// then its row, then its column, each cell once.
std::array<std::array<int, 20>, 81> MakeHouseOrder()
{
    std::array<std::array<int, 20>, 81> order{};
    for (int cell = 0; cell < 81; ++cell) {
        CellSet seen;
        seen.set(cell);
        int n = 0;
        for (int kind = 0; kind < kKindCount; ++kind)
            for (int other : kUnits[UnitOfKind(kind, cell)])
                if (!seen.test(other)) {
                    seen.set(other);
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

// At most three base cells, as pointers into the list of base cells.
struct BaseCells {
    std::array<const struct Base*, 3> at{};
    int count = 0;
};

struct Base {
    int cell;
    std::vector<int> excluders;  // in the rater's order
    CellSet excluderSet;
};

class ExclusionFinder {
public:
    ExclusionFinder(const CandidateGrid& grid, int degree) : degree_(degree)
    {
        for (int cell = 0; cell < 81; ++cell)
            candidates_[cell] = grid.Candidates(cell);
        baseIndex_.fill(-1);
        for (int cell = 0; cell < 81; ++cell) {
            if (std::popcount(candidates_[cell]) < 2)
                continue;
            bool singleNearby = false;
            Base base{cell, {}, {}};
            for (int other : HouseOrder()[cell]) {
                const int count = std::popcount(candidates_[other]);
                if (count == 1)
                    singleNearby = true;
                else if (count >= 2 && count <= degree_) {
                    base.excluders.push_back(other);
                    base.excluderSet.set(other);
                }
            }
            if (!singleNearby && !base.excluders.empty()) {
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
                if (common.count() < 2)
                    continue;
                if (degree_ == 2) {
                    if (auto step = Try({{&first, &second}, 2}, common))
                        return step;
                    continue;
                }
                if (auto step = TryThirds(first, second, common))
                    return step;
            }
        }
        return std::nullopt;
    }

private:
    // Each base cell among the excluders of `first` and then of `second`
    // (those two left out), as the third.
    std::optional<Step> TryThirds(const Base& first, const Base& second, const CellSet& common) const
    {
        CellSet taken;
        taken.set(first.cell);
        taken.set(second.cell);
        for (const Base* from : {&first, &second})
            for (int cell : from->excluders) {
                if (baseIndex_[cell] < 0 || taken.test(cell))
                    continue;
                taken.set(cell);
                const Base& third = bases_[baseIndex_[cell]];
                const CellSet all = common & third.excluderSet;
                if (all.count() < 2)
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
                if (digits[a] == digits[b] && board_geometry::ArePeers(cells.at[a]->cell, cells.at[b]->cell))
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

    std::optional<Step> Try(const BaseCells& cells, const CellSet& common) const
    {
        std::array<int, 20> excluders{};
        int excluderCount = 0;
        DigitMask excluderDigits = 0;
        for (int cell : cells.at[0]->excluders)
            if (common.test(cell)) {
                excluders[excluderCount++] = cell;
                excluderDigits |= candidates_[cell];
            }
        // When every base cell has `count` or more candidates that no
        // excluder holds, any candidate of one goes with such candidates,
        // all different, in the others: a way no excluder rules out.
        bool tight = false;
        for (int k = 0; k < cells.count; ++k)
            tight |= std::popcount(unsigned(candidates_[cells.at[k]->cell] & ~excluderDigits)) < cells.count;
        if (!tight)
            return std::nullopt;

        // A candidate stays when some way holding it is possible; every
        // way found possible keeps all its digits.
        std::array<DigitMask, 3> possible{};
        bool anyRemoved = false;
        for (int k = 0; k < cells.count; ++k) {
            const DigitMask all = candidates_[cells.at[k]->cell];
            for (int d = 1; d <= 9; ++d) {
                if (!(all & DigitBit(d)) || (possible[k] & DigitBit(d)))
                    continue;
                bool kept = false;
                EachWay(cells, k, d, [&](const std::array<int, 3>& digits) {
                    if (RuleOut(cells, digits, excluders, excluderCount) != -2)
                        return true;
                    for (int j = 0; j < cells.count; ++j)
                        possible[j] |= DigitBit(digits[j]);
                    kept = true;
                    return false;
                });
                anyRemoved |= !kept;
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
        // The excluders that rule out the ways holding a removed candidate.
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
