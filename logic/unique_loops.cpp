// Unique rectangles and unique loops, types 1 to 4.
//
// These steps assume that the puzzle has exactly one solution.
//
// Take two digits a and b and a closed loop of empty cells that all still
// hold both of them, where each cell shares a row, column or box with the
// next one, and every unit the loop enters holds exactly two of its cells,
// one at an even and one at an odd place of the loop. If every cell of the
// loop ended with a or b, the two digits would alternate round the loop, and
// swapping them all over the loop would leave every unit with the same
// digits: a second solution. So in the one solution at least one loop cell
// holds a digit other than a and b (the "deadly pattern" is broken). The four
// cells of a rectangle over two boxes are the smallest such loop.
//
// Type 1: only one loop cell holds more than a and b: it is the one that
// breaks the pattern, so a and b leave it.
// Type 2: every loop cell with more than a and b holds just one more digit
// x, the same in all: one of them is x, so x leaves every cell that sees all
// of them.
// Type 3: two loop cells c1 and c2 that share a unit hold more; one of them
// takes one of those extra digits. Seen as one cell holding the extra
// digits, c1/c2 may form a naked set with other cells of the unit (the set's
// digits then leave the unit's other cells), or a hidden set: digits whose
// only places in the unit (c2 aside) are the cells of the set, a and b among
// them, and in both cases of who breaks the pattern those cells other than c1
// take those digits, so their other candidates go.
// Type 4: two loop cells c1 and c2 that share a unit hold more, and in that
// unit a can only go in c1 or c2: one of them is a, so if the other were b
// the loop would be deadly; b leaves both.
//
// The scan follows the published rater: starting from each cell with two
// candidates in reading order, the loops through cells holding its two
// digits are walked (boxes, rows, columns, cells in unit order, never twice
// through the same kind of unit in a row, at most two cells with extra digits
// unless all extra digits are one and the same). All steps are gathered and
// the easiest (then the lowest type, then the first found) is returned; its
// rating is 4.5, plus 0.1 for a loop of 6, 0.2 for 8, 0.5 for 10 or more,
// plus for type 3 (n - 1) x 0.1 for a naked set of n digits and (n - 2) x
// 0.1 for a hidden set of n digits, as the rater counts them. No Qt, no UI.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "finders.h"
#include "technique_catalogue.h"

namespace logic {
namespace {

// The three kinds of unit in the order the rater walks them: box, row, column.
constexpr int kKindCount = 3;
int UnitOfKind(int kind, int cell)
{
    return kind == 0 ? BoxUnit(cell) : kind == 1 ? RowUnit(cell) : ColumnUnit(cell);
}
// The position 0..8 of `cell` in `unit` (kUnits order).
int IndexInUnit(int unit, int cell)
{
    for (int k = 0; k < 9; ++k)
        if (kUnits[unit][k] == cell)
            return k;
    return -1;
}

// The rater's rating as a double, summed in its order, so that steps of
// equal rating in tenths are still ordered exactly as it orders them.
double LoopRating(int length)
{
    double rating = BaseDifficulty(Technique::UniqueRectangle);
    if (length >= 10)
        rating += 0.3;
    if (length >= 8)
        rating += 0.2;
    else if (length >= 6)
        rating += 0.1;
    return rating;
}

struct Found {
    double rating;
    Step step;
};

class LoopFinder {
public:
    explicit LoopFinder(const CandidateGrid& grid) : grid_(grid)
    {
        for (int cell = 0; cell < 81; ++cell)
            candidates_[cell] = grid.Candidates(cell);
    }

    std::optional<Step> Run()
    {
        for (int cell = 0; cell < 81 && !Unbeatable(); ++cell) {
            if (std::popcount(candidates_[cell]) != 2)
                continue;
            pair_ = candidates_[cell];
            v1_ = std::countr_zero(pair_) + 1;
            v2_ = std::countr_zero(unsigned(pair_ & (pair_ - 1))) + 1;
            for (int unit = 0; unit < kUnitCount; ++unit) {
                exactPair_[unit] = 0;
                for (int k = 0; k < 9; ++k)
                    if (candidates_[kUnits[unit][k]] == pair_ || kUnits[unit][k] == cell)
                        exactPair_[unit] |= std::uint16_t(1u << k);
            }
            inPath_.fill(false);
            path_.clear();
            Walk(cell, 2, 0, -1);
        }
        if (!best_)
            return std::nullopt;
        return best_->step;
    }

private:
    // Nothing can come before a type 1 rectangle (4.5, the lowest type).
    bool Unbeatable() const { return best_ && best_->rating <= BaseDifficulty(Technique::UniqueRectangle) && best_->step.size == 1; }

    // Extends the path by `cell`. `extraDigits` gathers, as the rater does,
    // the extra digits of every cell looked at from the path's cells, not
    // only of those taken.
    void Walk(int cell, int extraAllowed, DigitMask extraDigits, int lastKind)
    {
        path_.push_back(cell);
        inPath_[cell] = true;
        // Once no more cells with extra digits may come, only cells with
        // just the two digits (and the start, to close) can follow.
        const bool onlyPairs = extraAllowed <= 0 && std::popcount(extraDigits) >= 2;
        for (int kind = 0; kind < kKindCount && !Unbeatable(); ++kind) {
            if (kind == lastKind)
                continue;
            const int unit = UnitOfKind(kind, cell);
            const unsigned places = onlyPairs ? exactPair_[unit] : 0x1FFu;
            for (unsigned left = places; left; left &= left - 1) {
                const int next = kUnits[unit][std::countr_zero(left)];
                if (Unbeatable())
                    break;
                if (next == path_.front() && path_.size() >= 4) {
                    Examine(path_);
                } else if (!inPath_[next]) {
                    const DigitMask digits = candidates_[next];
                    if ((digits & pair_) != pair_)
                        continue;
                    extraDigits |= DigitMask(digits & ~pair_);
                    const int count = std::popcount(digits);
                    if (count == 2 || std::popcount(extraDigits) == 1 || extraAllowed > 0)
                        Walk(next, count > 2 ? extraAllowed - 1 : extraAllowed, extraDigits, kind);
                }
            }
        }
        path_.pop_back();
        inPath_[cell] = false;
    }

    // Every unit the loop enters holds one cell at an even place and one at
    // an odd place.
    static bool IsDeadlyShape(const std::vector<int>& loop)
    {
        std::array<int, kUnitCount> even{}, odd{};
        for (std::size_t i = 0; i < loop.size(); ++i) {
            auto& seen = i % 2 == 0 ? even : odd;
            for (int kind = 0; kind < kKindCount; ++kind) {
                const int unit = UnitOfKind(kind, loop[i]);
                if (seen[unit]++)
                    return false;
            }
        }
        return even == odd;
    }

    void Examine(const std::vector<int>& loop)
    {
        if (!IsDeadlyShape(loop))
            return;
        std::vector<int> extra;
        for (int cell : loop)
            if (std::popcount(candidates_[cell]) > 2)
                extra.push_back(cell);
        if (extra.size() == 1) {
            TypeOne(loop, extra[0]);
        } else if (extra.size() > 2) {
            TypeTwo(loop, extra);
        } else if (extra.size() == 2) {
            const DigitMask more = DigitMask((candidates_[extra[0]] | candidates_[extra[1]]) & ~pair_);
            if (std::popcount(more) == 1)
                TypeTwo(loop, extra);
            else if (std::popcount(more) >= 2)
                TypeThree(loop, extra[0], extra[1]);
            TypeFour(loop, extra[0], extra[1]);
        }
    }

    Step LoopStep(const std::vector<int>& loop, int type) const
    {
        Step step;
        step.technique = loop.size() == 4 ? Technique::UniqueRectangle : Technique::UniqueLoop;
        step.cells = loop;
        for (int cell : loop) {
            step.candidates.push_back({cell, v1_});
            step.candidates.push_back({cell, v2_});
        }
        step.digits = pair_;
        step.size = type;
        return step;
    }

    // Keeps the step if it changes something and comes before the best so far.
    void Offer(Step step, double rating)
    {
        if (step.eliminations.empty())
            return;
        const int type = step.size;
        if (best_ && !(rating < best_->rating || (rating == best_->rating && type < best_->step.size)))
            return;
        std::sort(step.eliminations.begin(), step.eliminations.end(),
                  [](const Candidate& a, const Candidate& b) {
                      return a.cell != b.cell ? a.cell < b.cell : a.digit < b.digit;
                  });
        step.rating = Rating(std::lround(rating * 10));
        best_ = Found{rating, std::move(step)};
    }

    void TypeOne(const std::vector<int>& loop, int rescue)
    {
        Step step = LoopStep(loop, 1);
        step.eliminations = {{rescue, v1_}, {rescue, v2_}};
        Offer(std::move(step), LoopRating(int(loop.size())));
    }

    void TypeTwo(const std::vector<int>& loop, const std::vector<int>& extra)
    {
        const DigitMask more = DigitMask(candidates_[extra[0]] & ~pair_);
        const int digit = std::countr_zero(more) + 1;
        Step step = LoopStep(loop, 2);
        for (int cell : extra)
            step.candidates.push_back({cell, digit});
        for (int cell = 0; cell < 81; ++cell) {
            if (!(candidates_[cell] & DigitBit(digit)))
                continue;
            const bool seesAll = std::all_of(extra.begin(), extra.end(), [cell](int e) {
                return board_geometry::ArePeers(cell, e);
            });
            if (seesAll)
                step.eliminations.push_back({cell, digit});
        }
        Offer(std::move(step), LoopRating(int(loop.size())));
    }

    void TypeThree(const std::vector<int>& loop, int c1, int c2)
    {
        const DigitMask extra = DigitMask((candidates_[c1] | candidates_[c2]) & ~pair_);
        for (int degree = std::popcount(extra); degree <= 7; ++degree) {
            for (int kind = 0; kind < kKindCount; ++kind) {
                const int unit = UnitOfKind(kind, c1);
                if (unit != UnitOfKind(kind, c2))
                    continue;
                int empty = 0;
                for (int cell : kUnits[unit])
                    empty += grid_.IsEmpty(cell);
                const int index1 = IndexInUnit(unit, c1);
                const int index2 = IndexInUnit(unit, c2);
                if (degree * 2 <= empty)
                    NakedSets(loop, c1, c2, extra, unit, index1, index2, degree);
                if (degree * 2 < empty)
                    HiddenSets(loop, c1, c2, extra, unit, index1, index2, degree);
            }
        }
    }

    // c1 standing for the pair c1/c2 with the extra digits, and degree - 1
    // other cells of the unit, together holding `degree` digits.
    void NakedSets(const std::vector<int>& loop, int c1, int c2, DigitMask extra, int unit,
                   int index1, int index2, int degree)
    {
        // Only cells with two to `degree` candidates, that add no more than
        // `degree` digits to the extra ones, can stand in such a set.
        unsigned fitting = 0;
        for (int k = 0; k < 9; ++k) {
            const DigitMask digits = candidates_[kUnits[unit][k]];
            if (k != index1 && k != index2 && std::popcount(digits) >= 2 &&
                std::popcount(unsigned(digits | extra)) <= degree)
                fitting |= 1u << k;
        }
        if (std::popcount(fitting) < degree - 1)
            return;
        // The sets in the rater's order: masks of places in increasing order.
        for (unsigned others = 0; others < 512; ++others) {
            if ((others & ~fitting) || std::popcount(others) != degree - 1)
                continue;
            const unsigned places = others | 1u << index1;
            DigitMask spread = DigitMask(extra & candidates_[c1] & candidates_[c2]);
            DigitMask all = extra;
            bool eachTwoOrMore = true;
            for (int k = 0; k < 9; ++k) {
                if (!(places >> k & 1) || k == index1)
                    continue;
                const DigitMask digits = candidates_[kUnits[unit][k]];
                spread |= digits;
                all |= digits;
                if (std::popcount(digits) <= 1)
                    eachTwoOrMore = false;
            }
            if (std::popcount(spread) != degree || !eachTwoOrMore || std::popcount(all) != degree)
                continue;
            Step step = LoopStep(loop, 3);
            step.units = {unit};
            for (int k = 0; k < 9; ++k) {
                const int cell = kUnits[unit][k];
                if ((places >> k & 1) && k != index1) {
                    for (int d = 1; d <= 9; ++d)
                        if (all & candidates_[cell] & DigitBit(d))
                            step.candidates.push_back({cell, d});
                } else if (cell != c1 && cell != c2) {
                    for (int d = 1; d <= 9; ++d)
                        if (all & candidates_[cell] & DigitBit(d))
                            step.eliminations.push_back({cell, d});
                }
            }
            for (int cell : {c1, c2})
                for (int d = 1; d <= 9; ++d)
                    if (extra & candidates_[cell] & DigitBit(d))
                        step.candidates.push_back({cell, d});
            Offer(std::move(step), LoopRating(int(loop.size())) + (degree - 1) * 0.1);
        }
    }

    // a, b and degree - 2 other digits (none of the extra ones) whose places
    // in the unit, c2 left out, are `degree` cells, c1 among them.
    void HiddenSets(const std::vector<int>& loop, int c1, int c2, DigitMask extra, int unit,
                    int index1, int index2, int degree)
    {
        std::vector<int> others;
        for (int d = 1; d <= 9; ++d)
            if (d != v1_ && d != v2_ && !(extra & DigitBit(d)))
                others.push_back(d);
        const int count = int(others.size());
        if (degree - 2 > count || count == 0)
            return;
        for (unsigned chosen = 0; chosen < (1u << count); ++chosen) {
            if (std::popcount(chosen) != degree - 2)
                continue;
            DigitMask hidden = pair_;
            for (int i = 0; i < count; ++i)
                if (chosen >> i & 1)
                    hidden |= DigitBit(others[i]);
            std::uint16_t places = 0;
            bool eachPlaced = true;
            for (int d = 1; d <= 9; ++d) {
                if (!(hidden & DigitBit(d)))
                    continue;
                const std::uint16_t at = std::uint16_t(grid_.PlacesInUnit(unit, d) & ~(1u << index2));
                if (!at)
                    eachPlaced = false;
                places |= at;
            }
            if (!eachPlaced || std::popcount(places) != degree)
                continue;
            const std::uint16_t setPlaces = std::uint16_t(places & ~(1u << index1) & ~(1u << index2));
            Step step = LoopStep(loop, 3);
            step.units = {unit};
            for (int k = 0; k < 9; ++k) {
                if (!(setPlaces >> k & 1))
                    continue;
                const int cell = kUnits[unit][k];
                for (int d = 1; d <= 9; ++d) {
                    if (!(candidates_[cell] & DigitBit(d)))
                        continue;
                    if (hidden & DigitBit(d))
                        step.candidates.push_back({cell, d});
                    else
                        step.eliminations.push_back({cell, d});
                }
            }
            for (int cell : {c1, c2})
                for (int d = 1; d <= 9; ++d)
                    if (hidden & ~pair_ & candidates_[cell] & DigitBit(d))
                        step.candidates.push_back({cell, d});
            Offer(std::move(step), LoopRating(int(loop.size())) + (std::popcount(setPlaces) - 1) * 0.1);
        }
    }

    void TypeFour(const std::vector<int>& loop, int c1, int c2)
    {
        int lockOne = -1, lockTwo = -1;  // the unit where v1 (v2) is held by c1 and c2 alone
        for (int kind = 0; kind < kKindCount; ++kind) {
            const int unit = UnitOfKind(kind, c1);
            if (unit != UnitOfKind(kind, c2))
                continue;
            bool oneElsewhere = false, twoElsewhere = false;
            for (int cell : kUnits[unit]) {
                if (cell == c1 || cell == c2)
                    continue;
                oneElsewhere |= bool(candidates_[cell] & DigitBit(v1_));
                twoElsewhere |= bool(candidates_[cell] & DigitBit(v2_));
            }
            if (!oneElsewhere)
                lockOne = unit;
            if (!twoElsewhere)
                lockTwo = unit;
        }
        const int unit = lockOne >= 0 ? lockOne : lockTwo;
        if (unit < 0)
            return;
        const int removed = lockOne >= 0 ? v2_ : v1_;
        Step step = LoopStep(loop, 4);
        step.units = {unit};
        step.eliminations = {{c1, removed}, {c2, removed}};
        Offer(std::move(step), LoopRating(int(loop.size())));
    }

    const CandidateGrid& grid_;
    std::array<DigitMask, 81> candidates_{};
    DigitMask pair_ = 0;
    int v1_ = 0, v2_ = 0;
    // Per unit, the places of the cells holding exactly the two digits, and
    // of the start cell.
    std::array<std::uint16_t, kUnitCount> exactPair_{};
    std::vector<int> path_;
    std::array<bool, 81> inPath_{};
    std::optional<Found> best_;
};

}  // namespace

void FindUniqueLoop(const CandidateGrid& grid, StepSink& sink)
{
    if (auto step = LoopFinder(grid).Run())
        sink.Add(std::move(*step));
}

std::optional<Step> FindUniqueLoop(const CandidateGrid& grid)
{
    return LoopFinder(grid).Run();
}

}  // namespace logic
