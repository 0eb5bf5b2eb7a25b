// The bivalue universal grave (BUG), types 1 to 4.
//
// These steps assume that the puzzle has exactly one solution.
//
// A position where every empty cell has exactly two candidates and every
// digit still open in a unit has exactly two places there is a "grave": it
// has no solution or more than one (the candidates split into two
// interlocked patterns that can be swapped). So when a position would become
// a grave once a few "extra" candidates are taken out of a few cells (the
// BUG cells), at least one BUG cell holds one of its extra digits in the
// solution. An extra digit of a cell is found where a digit has neither zero
// nor two places in a unit and exactly one of those places is a cell with
// three or more candidates.
//
// Type 1: one BUG cell: it holds one of its extra digits; its other
// candidates go.
// Type 2: all BUG cells have the same single extra digit x: x leaves every
// cell that sees all of them.
// Type 3: the BUG cells share a unit; their extra digits, seen as one cell
// that holds one of them, form a naked set with other cells of the unit: the
// set's digits leave the unit's remaining cells.
// Type 4: two BUG cells share a unit where a common non-extra digit v has
// only those two places (one of them is v), so the other holds its extra
// digit: neither keeps its non-extra candidates other than v.
//
// The scan follows the published rater: boxes, then rows, then columns for
// the extra digits; type 1, else type 2 then type 4 when there is a single
// extra digit, else type 4 then type 3 (boxes, rows, columns; sets of 2 to 6
// cells). Ratings: type 1 5.6, types 2 and 4 5.7, type 3 5.7 plus 0.1 per
// digit of the set beyond one. No Qt, no UI.
#include <algorithm>
#include <array>
#include <bit>
#include <bitset>
#include <cmath>
#include <optional>
#include <vector>

#include "finders.h"
#include "technique_catalogue.h"

namespace logic {
namespace {

constexpr int kKindCount = 3;
int UnitOfKind(int kind, int cell)
{
    return kind == 0 ? BoxUnit(cell) : kind == 1 ? RowUnit(cell) : ColumnUnit(cell);
}

using CellSet = std::bitset<81>;

// The cells sharing a unit with `cell`, in the rater's order: its box, then
// its row, then its column, each cell once.
std::vector<int> HouseInOrder(int cell)
{
    std::vector<int> house;
    CellSet seen;
    seen.set(cell);
    for (int kind = 0; kind < kKindCount; ++kind)
        for (int other : kUnits[UnitOfKind(kind, cell)])
            if (!seen.test(other)) {
                seen.set(other);
                house.push_back(other);
            }
    return house;
}

CellSet HouseSet(int cell)
{
    CellSet set;
    for (int other : board_geometry::kPeers[cell])
        set.set(other);
    return set;
}

void SortEliminations(Step& step)
{
    std::sort(step.eliminations.begin(), step.eliminations.end(),
              [](const Candidate& a, const Candidate& b) {
                  return a.cell != b.cell ? a.cell < b.cell : a.digit < b.digit;
              });
}

class GraveFinder {
public:
    explicit GraveFinder(const CandidateGrid& grid)
    {
        for (int cell = 0; cell < 81; ++cell) {
            candidates_[cell] = grid.Candidates(cell);
            empty_[cell] = grid.IsEmpty(cell);
        }
        withoutExtra_ = candidates_;
    }

    std::optional<Step> Run()
    {
        if (!FindExtraDigits() || !IsGraveWithoutExtra())
            return std::nullopt;
        if (bugCells_.size() == 1)
            return TypeOne();
        if (std::popcount(allExtra_) == 1) {
            if (auto step = TypeTwo())
                return step;
            if (bugCells_.size() == 2)
                return TypeFour();
            return std::nullopt;
        }
        if (common_.none())
            return std::nullopt;
        if (bugCells_.size() == 2)
            if (auto step = TypeFour())
                return step;
        return TypeThree();
    }

private:
    // Gathers the BUG cells and their extra digits; false when the position
    // cannot be a grave plus extras.
    bool FindExtraDigits()
    {
        for (int kind = 0; kind < kKindCount; ++kind) {
            for (int i = 0; i < 9; ++i) {
                const int unit = kind == 0 ? 18 + i : kind == 1 ? i : 9 + i;
                for (int digit = 1; digit <= 9; ++digit) {
                    int places = 0, wide = 0, wideCell = -1;
                    for (int cell : kUnits[unit]) {
                        if (!(candidates_[cell] & DigitBit(digit)))
                            continue;
                        ++places;
                        if (std::popcount(candidates_[cell]) >= 3) {
                            ++wide;
                            wideCell = cell;
                        }
                    }
                    if (places == 0 || places == 2)
                        continue;
                    if (wide == 0)
                        return false;
                    if (wide == 1 && !AddExtra(wideCell, digit))
                        return false;
                }
            }
        }
        return true;
    }

    bool AddExtra(int cell, int digit)
    {
        if (std::find(bugCells_.begin(), bugCells_.end(), cell) == bugCells_.end())
            bugCells_.push_back(cell);
        extra_[cell] |= DigitBit(digit);
        allExtra_ |= DigitBit(digit);
        withoutExtra_[cell] &= DigitMask(~DigitBit(digit));
        if (!commonStarted_) {
            common_ = HouseSet(cell);
            commonStarted_ = true;
        } else {
            common_ &= HouseSet(cell);
        }
        for (int bug : bugCells_)
            common_.reset(bug);
        return !(bugCells_.size() > 1 && std::popcount(allExtra_) > 1 && common_.none());
    }

    bool IsGraveWithoutExtra() const
    {
        for (int cell = 0; cell < 81; ++cell)
            if (empty_[cell] && std::popcount(withoutExtra_[cell]) != 2)
                return false;
        for (int unit = 0; unit < kUnitCount; ++unit)
            for (int digit = 1; digit <= 9; ++digit) {
                int places = 0;
                for (int cell : kUnits[unit])
                    places += bool(withoutExtra_[cell] & DigitBit(digit));
                if (places != 0 && places != 2)
                    return false;
            }
        return true;
    }

    Step GraveStep(int type) const
    {
        Step step;
        step.technique = Technique::BivalueUniversalGrave;
        step.cells = bugCells_;
        for (int cell : bugCells_)
            for (int d = 1; d <= 9; ++d)
                if (extra_[cell] & DigitBit(d))
                    step.candidates.push_back({cell, d});
        step.digits = allExtra_;
        step.size = type;
        return step;
    }

    std::optional<Step> TypeOne() const
    {
        const int cell = bugCells_[0];
        Step step = GraveStep(1);
        step.rating = BaseRating(Technique::BivalueUniversalGrave);
        for (int d = 1; d <= 9; ++d)
            if ((candidates_[cell] & DigitBit(d)) && !(allExtra_ & DigitBit(d)))
                step.eliminations.push_back({cell, d});
        if (step.eliminations.empty())
            return std::nullopt;
        return step;
    }

    std::optional<Step> TypeTwo() const
    {
        const int digit = std::countr_zero(allExtra_) + 1;
        Step step = GraveStep(2);
        step.rating = BaseRating(Technique::BivalueUniversalGrave) + 1;
        for (int cell = 0; cell < 81; ++cell)
            if (common_.test(cell) && (candidates_[cell] & DigitBit(digit)))
                step.eliminations.push_back({cell, digit});
        if (step.eliminations.empty())
            return std::nullopt;
        return step;
    }

    // The first kind of unit (box, row, column) that holds all BUG cells, or -1.
    int SharedUnit(int kind) const
    {
        const int unit = UnitOfKind(kind, bugCells_[0]);
        for (int cell : bugCells_)
            if (UnitOfKind(kind, cell) != unit)
                return -1;
        return unit;
    }

    std::optional<Step> TypeFour() const
    {
        const int c1 = bugCells_[0], c2 = bugCells_[1];
        const DigitMask both = DigitMask(candidates_[c1] & candidates_[c2] & ~allExtra_);
        if (std::popcount(both) != 1)
            return std::nullopt;
        for (int kind = 0; kind < kKindCount; ++kind) {
            const int unit = SharedUnit(kind);
            if (unit < 0)
                continue;
            const int held = std::countr_zero(both) + 1;
            Step step = GraveStep(4);
            step.rating = BaseRating(Technique::BivalueUniversalGrave) + 1;
            step.units = {unit};
            for (int cell : {c1, c2}) {
                step.candidates.push_back({cell, held});
                for (int d = 1; d <= 9; ++d)
                    if ((candidates_[cell] & DigitBit(d)) && !(extra_[cell] & DigitBit(d)) && d != held)
                        step.eliminations.push_back({cell, d});
            }
            SortEliminations(step);
            return step;
        }
        return std::nullopt;
    }

    std::optional<Step> TypeThree() const
    {
        const std::vector<int> house = HouseInOrder(bugCells_[0]);
        for (int kind = 0; kind < kKindCount; ++kind) {
            const int unit = SharedUnit(kind);
            if (unit < 0)
                continue;
            std::vector<int> others;  // the unit's cells seeing all BUG cells, in the rater's order
            for (int cell : house)
                if (common_.test(cell) && UnitOfKind(kind, cell) == unit)
                    others.push_back(cell);
            const int n = int(others.size());
            for (int degree = 2; degree <= 6; ++degree) {
                if (n < degree)
                    continue;
                for (std::uint32_t chosen = 0; chosen < (1u << n); ++chosen) {
                    if (std::popcount(chosen) != degree - 1)
                        continue;
                    if (auto step = NakedSet(unit, others, chosen, degree))
                        return step;
                }
            }
        }
        return std::nullopt;
    }

    std::optional<Step> NakedSet(int unit, const std::vector<int>& others, std::uint32_t chosen,
                                 int degree) const
    {
        DigitMask digits = 0;
        bool eachTwoOrMore = true;
        for (std::size_t i = 0; i < others.size(); ++i)
            if (chosen >> i & 1) {
                digits |= candidates_[others[i]];
                if (std::popcount(candidates_[others[i]]) <= 1)
                    eachTwoOrMore = false;
            }
        if (std::popcount(digits) != degree || !eachTwoOrMore ||
            std::popcount(DigitMask(digits | allExtra_)) != degree)
            return std::nullopt;
        Step step = GraveStep(3);
        step.rating = Rating(std::lround(((BaseRating(Technique::BivalueUniversalGrave) + 1) / 10.0 + (degree - 1) * 0.1) * 10));
        step.units = {unit};
        bool anyOther = false;
        for (std::size_t i = 0; i < others.size(); ++i) {
            const int cell = others[i];
            if (chosen >> i & 1) {
                for (int d = 1; d <= 9; ++d)
                    if (candidates_[cell] & DigitBit(d))
                        step.candidates.push_back({cell, d});
                continue;
            }
            anyOther = true;
            for (int d = 1; d <= 9; ++d)
                if (candidates_[cell] & digits & DigitBit(d))
                    step.eliminations.push_back({cell, d});
        }
        if (!anyOther || step.eliminations.empty())
            return std::nullopt;
        SortEliminations(step);
        return step;
    }

    std::array<DigitMask, 81> candidates_{};
    std::array<bool, 81> empty_{};
    std::array<DigitMask, 81> withoutExtra_{};
    std::array<DigitMask, 81> extra_{};
    std::vector<int> bugCells_;
    DigitMask allExtra_ = 0;
    CellSet common_;  // cells that see every BUG cell found so far
    bool commonStarted_ = false;
};

}  // namespace

void FindBivalueUniversalGrave(const CandidateGrid& grid, StepSink& sink)
{
    if (auto step = GraveFinder(grid).Run())
        sink.Add(std::move(*step));
}

std::optional<Step> FindBivalueUniversalGrave(const CandidateGrid& grid)
{
    return GraveFinder(grid).Run();
}

}  // namespace logic
