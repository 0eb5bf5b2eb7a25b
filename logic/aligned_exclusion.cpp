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
//
// The finder runs at every step where the easier techniques find nothing,
// and most sets of base cells remove nothing: pairs and thirds are found
// with cell sets, a pair is tested exactly by its digits, and a set of
// three is screened by MayRemove before its ways are walked (the comments
// there say why the screen never passes over a set that removes something).
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

#include "cell_set.h"
#include "finders.h"
#include "technique_catalogue.h"

namespace logic {
namespace {

int DigitCount(DigitMask digits) { return std::popcount(unsigned(digits)); }

constexpr int kKindCount = 3;
int UnitOfKind(int kind, int cell)
{
    return kind == 0 ? BoxUnit(cell) : kind == 1 ? RowUnit(cell) : ColumnUnit(cell);
}

bool ArePeers(int a, int b) { return kPeerSets[a].Has(b); }

// The cells that see two or more cells of `cells`.
CellSet SeenTwice(const CellSet& cells)
{
    CellSet once, twice;
    cells.Each([&](int cell) {
        twice = twice | (once & kPeerSets[cell]);
        once = once | kPeerSets[cell];
    });
    return twice;
}

// The cells before `cell` in reading order.
CellSet CellsBefore(int cell)
{
    if (cell < 64)
        return {(std::uint64_t(1) << cell) - 1, 0};
    return {~std::uint64_t(0), (std::uint64_t(1) << (cell - 64)) - 1};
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

// A cell that may take part in an exclusion, with its excluders: its
// peers with two to `degree` candidates (in the rater's order, they are the
// cell's HouseOrder() among them).
struct Base {
    int cell;
    CellSet excluderSet;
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
        CellSet singles;
        for (int cell = 0; cell < 81; ++cell) {
            candidates_[cell] = grid.Candidates(cell);
            const int count = DigitCount(candidates_[cell]);
            if (count == 1)
                singles.Add(cell);
            else if (count >= 2 && count <= degree_)
                excluderCells_.Add(cell);
        }
        baseIndex_.fill(-1);
        bases_.reserve(81);
        for (int cell = 0; cell < 81; ++cell) {
            if (DigitCount(candidates_[cell]) < 2 || !(kPeerSets[cell] & singles).Empty())
                continue;
            const CellSet excluders = kPeerSets[cell] & excluderCells_;
            if (excluders.Empty())
                continue;
            baseCells_.Add(cell);
            baseIndex_[cell] = int(bases_.size());
            bases_.push_back({cell, excluders});
        }
    }

    std::optional<Step> Run() const
    {
        const int n = int(bases_.size());
        if (n < degree_)
            return std::nullopt;
        for (int j = 1; j < n; ++j) {
            const Base& second = bases_[j];
            // The first base cells: those before the second that share two
            // or more excluders with it, that is, see two or more of its
            // excluders (a base cell's excluders are its peers among
            // excluderCells_), in order.
            for (CellSet firsts = SeenTwice(second.excluderSet) & baseCells_ & CellsBefore(second.cell);
                 !firsts.Empty();) {
                const int i = baseIndex_[firsts.TakeFirst()];
                const Base& first = bases_[i];
                // A third base cell can only narrow the common excluders.
                const CellSet common = first.excluderSet & second.excluderSet;
                if (degree_ == 2) {
                    if (!PairMayRemove(first, second, common))
                        continue;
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
        // The thirds worth a try, as cells: base cells among the two's
        // excluders that see two or more of the common excluders (a base
        // cell's excluders are its peers among excluderCells_), less those
        // tried under an earlier pair.
        CellSet thirds = (first.excluderSet | second.excluderSet) & baseCells_ & SeenTwice(common);
        thirds = thirds.Without(CellSet{}.With(first.cell).With(second.cell));
        auto triedEarlier = [&](const Base& one, const Base& other) {
            // Thirds before `other` that `other` is an excluder of, or all
            // thirds before it when it is an excluder of `one`: `other`
            // came up as the third under the pair of `one` and such a cell.
            if (one.excluderSet.Has(other.cell))
                return CellsBefore(other.cell);
            if (excluderCells_.Has(other.cell))
                return CellsBefore(other.cell) & kPeerSets[other.cell];
            return CellSet{};
        };
        thirds = thirds.Without(triedEarlier(first, second)).Without(triedEarlier(second, first));
        if (thirds.Empty())
            return std::nullopt;
        const FirstTwo two = FirstTwoOf(first, second, common);
        CellSet passed;
        thirds.Each([&](int cell) {
            if (MayRemove(two, cell, common & kPeerSets[cell]))
                passed.Add(cell);
        });
        if (passed.Empty())
            return std::nullopt;
        // In the order the thirds come: the first's excluders, then the
        // second's.
        for (const Base* from : {&first, &second})
            for (int cell : HouseOrder()[from->cell]) {
                if (!passed.Has(cell))
                    continue;
                passed.Remove(cell);
                const Base& third = bases_[baseIndex_[cell]];
                if (auto step = Try({{&first, &second, &third}, 3}, common & third.excluderSet))
                    return step;
            }
        return std::nullopt;
    }

    // Whether two base cells remove a candidate, exactly: base cell k loses
    // d when each candidate of the other is d where they see each other, or
    // paired with d by an excluder of two.
    bool PairMayRemove(const Base& first, const Base& second, const CellSet& common) const
    {
        const std::array<DigitMask, 2> own = {candidates_[first.cell], candidates_[second.cell]};
        const DigitMask reach = DigitMask(own[0] | own[1]);
        std::array<DigitMask, 9> paired{};  // by digit less one
        common.Each([&](int cell) {
            const DigitMask digits = candidates_[cell];
            if (digits & ~reach)
                return;
            const int a = std::countr_zero(unsigned(digits));
            const int b = std::countr_zero(unsigned(digits & (digits - 1)));
            paired[a] |= DigitMask(1u << b);
            paired[b] |= DigitMask(1u << a);
        });
        const bool seen = ArePeers(first.cell, second.cell);
        for (int k = 0; k < 2; ++k)
            for (DigitMask ds = own[k]; ds; ds &= DigitMask(ds - 1)) {
                const int d = std::countr_zero(unsigned(ds));
                if (!(own[1 - k] & ~paired[d] & ~(seen ? 1u << d : 0u)))
                    return true;
            }
        return false;
    }

    // The first two base cells of a set of three, with the digits each may
    // take beside each digit of the other: not the digit itself where they
    // see each other, nor one paired with it by a common excluder of two.
    struct FirstTwo {
        std::array<int, 2> cells{};
        bool seen = false;  // the two are peers
        std::array<DigitMask, 2> own{};
        std::array<std::array<DigitMask, 9>, 2> partners{};  // [k][digit less one of the other]
        std::array<DigitMask, 2> stuck{};  // the digits of each with no partner in the other
    };

    FirstTwo FirstTwoOf(const Base& first, const Base& second, const CellSet& common) const
    {
        std::array<DigitMask, 9> paired{};
        common.Each([&](int cell) {
            const DigitMask digits = candidates_[cell];
            if (DigitCount(digits) != 2)
                return;
            const int a = std::countr_zero(unsigned(digits));
            const int b = std::countr_zero(unsigned(digits & (digits - 1)));
            paired[a] |= DigitMask(1u << b);
            paired[b] |= DigitMask(1u << a);
        });
        FirstTwo two;
        two.cells = {first.cell, second.cell};
        two.seen = ArePeers(first.cell, second.cell);
        two.own = {candidates_[first.cell], candidates_[second.cell]};
        const bool seen = two.seen;
        for (int k = 0; k < 2; ++k)
            for (DigitMask xs = two.own[1 - k]; xs; xs &= DigitMask(xs - 1)) {
                const int x = std::countr_zero(unsigned(xs));
                two.partners[k][x] = DigitMask(two.own[k] & ~paired[x] & ~(seen ? 1u << x : 0u));
                if (!two.partners[k][x])
                    two.stuck[1 - k] |= DigitMask(1u << x);
            }
        return two;
    }

    // Most sets of three base cells remove nothing; this tells most of them
    // at a fraction of the cost of walking their ways. Beside digit x in one
    // of the first two and y in the other, the third may not take a digit
    // paired with x or y by an excluder of two, the one completing an
    // excluder of three with them, nor x or y where it sees their cells.
    // `barred(x, y)` holds these and more (x and y always; for the threes,
    // every digit sharing an excluder of three with x and one with y). The
    // ways of the first two are taken from `two`, fewer than the three
    // allow. The third loses a candidate only when each way of the first two
    // bars it; the first loses d only when, for each y the second may take
    // beside d, every candidate of the third is barred; likewise the second.
    // Looking at fewer ways and barring more only lets more sets through, so
    // when this is false, nothing can go.
    bool MayRemove(const FirstTwo& two, int thirdCell, const CellSet& all) const
    {
        const DigitMask third = candidates_[thirdCell];
        const DigitMask reach = DigitMask(two.own[0] | two.own[1] | third);
        // By digit less one: the digits it forms an excluder of two with,
        // and those it shares an excluder of three with. An excluder holding
        // a digit no base cell holds is never emptied, so it is left out.
        std::array<DigitMask, 9> paired{}, inThree{};
        DigitMask excluderDigits = 0;
        all.Each([&](int cell) {
            const DigitMask digits = candidates_[cell];
            if (digits & ~reach)
                return;
            excluderDigits |= digits;
            const DigitMask rest = DigitMask(digits & (digits - 1));
            const int a = std::countr_zero(unsigned(digits));
            const int b = std::countr_zero(unsigned(rest));
            if (!(rest & (rest - 1))) {
                paired[a] |= DigitMask(1u << b);
                paired[b] |= DigitMask(1u << a);
                return;
            }
            const int c = std::countr_zero(unsigned(rest & (rest - 1)));
            inThree[a] |= DigitMask(digits & ~(1u << a));
            inThree[b] |= DigitMask(digits & ~(1u << b));
            inThree[c] |= DigitMask(digits & ~(1u << c));
        });
        // Without excluders only two peers with one digit rule a way out.
        // Base cell k keeps d then unless both others see k and each other
        // and each holds d and one same other digit: all three are peers.
        if (!excluderDigits && !(two.seen && ArePeers(two.cells[0], thirdCell) && ArePeers(two.cells[1], thirdCell)))
            return false;
        auto barred = [&](int x, int y) {
            return DigitMask(paired[x] | paired[y] | (inThree[x] & inThree[y]) | (1u << x) | (1u << y));
        };
        DigitMask thirdLoses = third;
        for (DigitMask xs = two.own[0]; xs && thirdLoses; xs &= DigitMask(xs - 1)) {
            const int x = std::countr_zero(unsigned(xs));
            for (DigitMask ys = two.partners[1][x]; ys && thirdLoses; ys &= DigitMask(ys - 1))
                thirdLoses &= barred(x, std::countr_zero(unsigned(ys)));
        }
        if (thirdLoses)
            return true;
        // A candidate z of the third in no excluder is barred beside d and
        // y only as d or y. With two such digits other than d, d passes only
        // with no partner y at all; with one, z, only with z alone.
        const DigitMask free = DigitMask(third & ~excluderDigits);
        const int freeCount = DigitCount(free);
        for (int k = 0; k < 2; ++k) {
            DigitMask worth = two.own[k];
            if (freeCount >= 3)
                worth = two.stuck[k];
            else if (freeCount == 2)
                worth = DigitMask(two.stuck[k] | (two.own[k] & free));
            for (DigitMask ds = worth; ds; ds &= DigitMask(ds - 1)) {
                const int d = std::countr_zero(unsigned(ds));
                bool allBarred = true;
                for (DigitMask ys = two.partners[1 - k][d]; ys && allBarred; ys &= DigitMask(ys - 1))
                    allBarred = !(third & ~barred(d, std::countr_zero(unsigned(ys))));
                if (allBarred)
                    return true;
            }
        }
        return false;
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

    // What rules ways out among the base cells of one try, by digits: an
    // excluder of two candidates a, b is emptied by every way holding both,
    // so each digit has the digits it is paired with; one of three is
    // emptied by a way holding all three. An excluder holding a digit no
    // base cell holds is never emptied, so it is left out.
    struct Exclusions {
        std::array<DigitMask, 9> pairedWith{};  // by digit - 1
        std::array<DigitMask, 20> threes{};
        int threeCount = 0;
    };

    Exclusions ExclusionsOf(const CellSet& common, DigitMask reach) const
    {
        Exclusions exclusions;
        common.Each([&](int cell) {
            const DigitMask digits = candidates_[cell];
            if (digits & ~reach)
                return;
            if (DigitCount(digits) == 3) {
                exclusions.threes[exclusions.threeCount++] = digits;
                return;
            }
            const int a = std::countr_zero(unsigned(digits));
            const int b = std::countr_zero(unsigned(digits & (digits - 1)));
            exclusions.pairedWith[a] |= DigitMask(1u << b);
            exclusions.pairedWith[b] |= DigitMask(1u << a);
        });
        return exclusions;
    }

    // The candidates of each base cell that some possible way holds. The
    // ways are walked by the digits of all base cells but the last; the
    // last may take each digit that no peer among the base cells took and
    // that empties no excluder with them.
    std::array<DigitMask, 3> PossibleDigits(const BaseCells& cells, const Exclusions& exclusions) const
    {
        std::array<DigitMask, 3> own{};
        for (int k = 0; k < cells.count; ++k)
            own[k] = candidates_[cells.at[k]->cell];
        const int last = cells.count - 1;
        const bool firstSeesLast = ArePeers(cells.at[0]->cell, cells.at[last]->cell);
        const bool firstSeesSecond = cells.count == 3 && ArePeers(cells.at[0]->cell, cells.at[1]->cell);
        const bool secondSeesLast = cells.count == 3 && ArePeers(cells.at[1]->cell, cells.at[2]->cell);
        std::array<DigitMask, 3> possible{};
        for (DigitMask rest0 = own[0]; rest0; rest0 &= DigitMask(rest0 - 1)) {
            const int x0 = std::countr_zero(unsigned(rest0));
            const DigitMask bit0 = DigitMask(1u << x0);
            const DigitMask paired0 = exclusions.pairedWith[x0];
            const DigitMask lastAfter0 = DigitMask(own[last] & ~paired0 & ~(firstSeesLast ? bit0 : 0));
            if (cells.count == 2) {
                if (lastAfter0) {
                    possible[0] |= bit0;
                    possible[1] |= lastAfter0;
                }
                continue;
            }
            const DigitMask second = DigitMask(own[1] & ~paired0 & ~(firstSeesSecond ? bit0 : 0));
            for (DigitMask rest1 = second; rest1; rest1 &= DigitMask(rest1 - 1)) {
                const int x1 = std::countr_zero(unsigned(rest1));
                const DigitMask bit1 = DigitMask(1u << x1);
                DigitMask left = DigitMask(lastAfter0 & ~exclusions.pairedWith[x1] & ~(secondSeesLast ? bit1 : 0));
                if (x1 != x0)
                    for (int e = 0; e < exclusions.threeCount; ++e)
                        if ((exclusions.threes[e] & bit0) && (exclusions.threes[e] & bit1))
                            left &= DigitMask(~exclusions.threes[e] | bit0 | bit1);
                if (left) {
                    possible[0] |= bit0;
                    possible[1] |= bit1;
                    possible[2] |= left;
                    if (possible[1] == own[1] && possible[2] == own[2])
                        break;
                }
            }
        }
        return possible;
    }

    std::optional<Step> Try(const BaseCells& cells, const CellSet& common) const
    {
        DigitMask reach = 0;
        for (int k = 0; k < cells.count; ++k)
            reach |= candidates_[cells.at[k]->cell];
        // A candidate stays when some possible way holds it.
        const std::array<DigitMask, 3> possible = PossibleDigits(cells, ExclusionsOf(common, reach));
        bool anyRemoved = false;
        for (int k = 0; k < cells.count; ++k)
            anyRemoved |= possible[k] != candidates_[cells.at[k]->cell];
        if (!anyRemoved)
            return std::nullopt;

        Step step;
        step.technique = degree_ == 2 ? Technique::AlignedPairExclusion : Technique::AlignedTripleExclusion;
        step.rating = BaseRating(step.technique);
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
        for (int cell : HouseOrder()[cells.at[0]->cell])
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
    CellSet baseCells_;
    // The cells with two to `degree_` candidates: a base cell's excluders
    // are its peers among them.
    CellSet excluderCells_;
};

}  // namespace

void FindAlignedExclusion(const CandidateGrid& grid, int size, StepSink& sink)
{
    if (auto step = FindAlignedExclusion(grid, size))
        sink.Add(std::move(*step));
}

std::optional<Step> FindAlignedExclusion(const CandidateGrid& grid, int size)
{
    if (size != 2 && size != 3)
        return std::nullopt;
    return ExclusionFinder(grid, size).Run();
}

}  // namespace logic
