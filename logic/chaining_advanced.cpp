// The easier techniques used inside a dynamic chain (level 1 and up).
//
// Once an assumption's links run dry, the grid it has changed may show an
// intersection (pointing or claiming), a hidden or naked pair or an X-Wing
// that the original grid did not: the pattern holds only because the chain
// struck some candidates. Its eliminations are then further off nodes of the
// chain, and the struck candidates the pattern needed are their parents:
// - intersection of units A and B (the digit's places in A all lie in B):
//   the digit's struck places in A outside B;
// - X-Wing on base lines and cover lines: the struck places in the base
//   lines outside the cover lines;
// - hidden pair in a unit: the two digits' struck places in the unit's
//   other cells;
// - naked pair in a unit: the struck candidates of the pair's two cells.
// A pattern with no struck parent was there without the chain and is left
// out. The techniques are tried in that order (intersections, hidden pairs,
// naked pairs, X-Wings) and the first that yields anything gives all its
// eliminations.
#include <vector>

#include "chaining_propagation.h"

namespace logic::chaining {
namespace {

class AdvancedScan {
public:
    AdvancedScan(const CellMasks& original, const CellMasks& current, const UnitPlaces& originalPlaces,
                 const UnitPlaces& currentPlaces, std::vector<AdvancedOff>& out,
                 std::vector<std::int16_t>& parents, std::vector<int>& eliminations,
                 std::vector<int>& parentList)
        : original_(original),
          current_(current),
          originalPlaces_(originalPlaces),
          places_(currentPlaces),
          out_(out),
          parents_(parents),
          eliminations_(eliminations),
          parentList_(parentList)
    {
    }

    void Run()
    {
        Intersections();
        if (!out_.empty())
            return;
        HiddenPairs();
        if (!out_.empty())
            return;
        NakedPairs();
        if (!out_.empty())
            return;
        XWings();
    }

private:
    std::uint16_t Struck(int unit, int d) const
    {
        return std::uint16_t(originalPlaces_[unit][d] & ~places_[unit][d]);
    }

    // One pattern: its eliminations (candidates) share its parents.
    void Emit(const std::vector<int>& eliminations, const std::vector<int>& parentCandidates)
    {
        if (eliminations.empty() || parentCandidates.empty())
            return;
        const int begin = int(parents_.size());
        for (int p : parentCandidates)
            parents_.push_back(std::int16_t(p));
        for (int e : eliminations)
            out_.push_back({e, begin, int(parentCandidates.size()), 0});
    }

    // For two crossing units: the positions of `first` inside `second`, and
    // the cells of `second` outside `first`.
    struct Crossing {
        int first, second;
        std::uint16_t inside;
        int outsideCount;
        std::array<int, 6> outside;
    };

    static const std::vector<Crossing>& Crossings()
    {
        static const std::vector<Crossing> crossings = [] {
            std::vector<Crossing> list;
            auto contains = [](int unit, int cell) {
                for (int c : kUnits[unit])
                    if (c == cell)
                        return true;
                return false;
            };
            // Box-column, box-row, column-box, row-box: the rater's order.
            const int kinds[4][2] = {{18, 9}, {18, 0}, {9, 18}, {0, 18}};
            for (const auto& kind : kinds)
                for (int i = 0; i < 9; ++i)
                    for (int j = 0; j < 9; ++j) {
                        Crossing c{kind[0] + i, kind[1] + j, 0, 0, {}};
                        for (int k = 0; k < 9; ++k)
                            if (contains(c.second, kUnits[c.first][k]))
                                c.inside |= std::uint16_t(1u << k);
                        if (!c.inside)
                            continue;
                        for (int cell : kUnits[c.second])
                            if (!contains(c.first, cell))
                                c.outside[c.outsideCount++] = cell;
                        list.push_back(c);
                    }
            return list;
        }();
        return crossings;
    }

    // The crossings in the rater's order, and the index of each pair of
    // units that cross.
    static const std::array<std::array<std::int16_t, 27>, 27>& CrossingIndex()
    {
        static const auto index = [] {
            std::array<std::array<std::int16_t, 27>, 27> table{};
            for (auto& row : table)
                row.fill(-1);
            const auto& crossings = Crossings();
            for (std::size_t k = 0; k < crossings.size(); ++k)
                table[crossings[k].first][crossings[k].second] = std::int16_t(k);
            return table;
        }();
        return index;
    }

    // A digit's places in a unit, two or more, all inside one crossing unit:
    // the digit leaves that unit's other cells. Each digit of a unit has at
    // most one such crossing, found from its places; the crossings are then
    // taken in the rater's order.
    void Intersections()
    {
        const auto& crossings = Crossings();
        const auto& index = CrossingIndex();
        std::array<std::uint16_t, 4 * 81> digitsAt{};
        bool any = false;
        for (int unit = 0; unit < 27; ++unit)
            for (int d = 0; d < 9; ++d) {
                const std::uint16_t places = places_[unit][d];
                if (std::popcount(places) < 2 || !Struck(unit, d))
                    continue;
                const int first = kUnits[unit][std::countr_zero(places)];
                const int last = kUnits[unit][15 - std::countl_zero(places)];
                int other = -1;
                if (unit >= 18) {  // a box: its places in one row or one column
                    if (RowUnit(first) == RowUnit(last))
                        other = RowUnit(first);
                    else if (ColumnUnit(first) == ColumnUnit(last))
                        other = ColumnUnit(first);
                } else if (BoxUnit(first) == BoxUnit(last)) {
                    other = BoxUnit(first);
                }
                if (other < 0 || index[unit][other] < 0)
                    continue;
                const int k = index[unit][other];
                if (!(places & ~crossings[k].inside)) {
                    digitsAt[k] |= std::uint16_t(1u << d);
                    any = true;
                }
            }
        if (!any)
            return;
        for (std::size_t k = 0; k < crossings.size(); ++k) {
            const Crossing& c = crossings[k];
            for (std::uint16_t digits = digitsAt[k]; digits; digits &= std::uint16_t(digits - 1)) {
                const int d = std::countr_zero(digits);
                eliminations_.clear();
                for (int i = 0; i < c.outsideCount; ++i)
                    if (current_[c.outside[i]] >> d & 1)
                        eliminations_.push_back(CandidateOf(c.outside[i], d + 1));
                if (eliminations_.empty())
                    continue;
                parentList_.clear();
                for (std::uint16_t s = Struck(c.first, d) & std::uint16_t(~c.inside); s;
                     s &= std::uint16_t(s - 1))
                    parentList_.push_back(CandidateOf(kUnits[c.first][std::countr_zero(s)], d + 1));
                Emit(eliminations_, parentList_);
            }
        }
    }

    static int EmptyCells(const CellMasks& grid, int unit)
    {
        int count = 0;
        for (int cell : kUnits[unit])
            count += grid[cell] != 0;
        return count;
    }

    void HiddenPairs()
    {
        for (int unit : {18, 19, 20, 21, 22, 23, 24, 25, 26, 9, 10, 11, 12, 13, 14, 15, 16, 17,
                         0, 1, 2, 3, 4, 5, 6, 7, 8}) {
            if (EmptyCells(current_, unit) <= 4)
                continue;
            // Only digits of one or two places can make a pair.
            std::uint16_t few = 0;
            for (int d = 0; d < 9; ++d)
                if (places_[unit][d] && std::popcount(places_[unit][d]) <= 2)
                    few |= std::uint16_t(1u << d);
            for (std::uint16_t as = few; as; as &= std::uint16_t(as - 1))
                for (std::uint16_t bs = as & std::uint16_t(as - 1); bs; bs &= std::uint16_t(bs - 1)) {
                    const int a = std::countr_zero(as), b = std::countr_zero(bs);
                    const std::uint16_t pa = places_[unit][a], pb = places_[unit][b];
                    const std::uint16_t both = pa | pb;
                    if (!pa || !pb || std::popcount(both) != 2)
                        continue;
                    eliminations_.clear();
                    const DigitMask pair = DigitMask((1u << a) | (1u << b));
                    for (std::uint16_t p = both; p; p &= std::uint16_t(p - 1)) {
                        const int cell = kUnits[unit][std::countr_zero(p)];
                        for (DigitMask o = current_[cell] & DigitMask(~pair); o; o &= DigitMask(o - 1))
                            eliminations_.push_back(CandidateOf(cell, std::countr_zero(o) + 1));
                    }
                    parentList_.clear();
                    for (int d : {a, b})
                        for (std::uint16_t s = Struck(unit, d); s; s &= std::uint16_t(s - 1))
                            parentList_.push_back(CandidateOf(kUnits[unit][std::countr_zero(s)], d + 1));
                    Emit(eliminations_, parentList_);
                }
        }
    }

    void NakedPairs()
    {
        for (int unit : {18, 19, 20, 21, 22, 23, 24, 25, 26, 9, 10, 11, 12, 13, 14, 15, 16, 17,
                         0, 1, 2, 3, 4, 5, 6, 7, 8}) {
            if (EmptyCells(current_, unit) < 4)
                continue;
            // Only cells of one or two candidates can make a pair.
            std::uint16_t few = 0;
            for (int k = 0; k < 9; ++k) {
                const DigitMask m = current_[kUnits[unit][k]];
                if (m && std::popcount(m) <= 2)
                    few |= std::uint16_t(1u << k);
            }
            for (std::uint16_t is = few; is; is &= std::uint16_t(is - 1))
                for (std::uint16_t js = is & std::uint16_t(is - 1); js; js &= std::uint16_t(js - 1)) {
                    const int ci = kUnits[unit][std::countr_zero(is)], cj = kUnits[unit][std::countr_zero(js)];
                    const DigitMask both = current_[ci] | current_[cj];
                    if (!current_[ci] || !current_[cj] || std::popcount(both) != 2)
                        continue;
                    eliminations_.clear();
                    for (int cell : kUnits[unit])
                        if (cell != ci && cell != cj)
                            for (DigitMask o = current_[cell] & both; o; o &= DigitMask(o - 1))
                                eliminations_.push_back(CandidateOf(cell, std::countr_zero(o) + 1));
                    parentList_.clear();
                    for (int cell : {ci, cj})
                        for (DigitMask s = original_[cell] & DigitMask(~current_[cell]); s;
                             s &= DigitMask(s - 1))
                            parentList_.push_back(CandidateOf(cell, std::countr_zero(s) + 1));
                    Emit(eliminations_, parentList_);
                }
        }
    }

    // Two base lines whose places for a digit lie in the same two cover
    // lines: the digit leaves the cover lines' other cells.
    void XWings()
    {
        for (int baseKind : {0, 9}) {
            const int coverKind = baseKind == 0 ? 9 : 0;
            for (int d = 0; d < 9; ++d) {
                // Only lines of two places can be bases.
                std::uint16_t two = 0;
                for (int line = 0; line < 9; ++line)
                    if (std::popcount(places_[baseKind + line][d]) == 2)
                        two |= std::uint16_t(1u << line);
                for (std::uint16_t as = two; as; as &= std::uint16_t(as - 1))
                    for (std::uint16_t bs = as & std::uint16_t(as - 1); bs; bs &= std::uint16_t(bs - 1)) {
                        const int a = std::countr_zero(as), b = std::countr_zero(bs);
                        const std::uint16_t pa = places_[baseKind + a][d], pb = places_[baseKind + b][d];
                        const std::uint16_t both = pa | pb;
                        if (std::popcount(pa) < 2 || std::popcount(pb) < 2 || std::popcount(both) != 2)
                            continue;
                        eliminations_.clear();
                        for (std::uint16_t c = both; c; c &= std::uint16_t(c - 1)) {
                            const int cover = coverKind + std::countr_zero(c);
                            for (int k = 0; k < 9; ++k)
                                if (k != a && k != b && (current_[kUnits[cover][k]] >> d & 1))
                                    eliminations_.push_back(CandidateOf(kUnits[cover][k], d + 1));
                        }
                        parentList_.clear();
                        for (int base : {baseKind + a, baseKind + b})
                            for (std::uint16_t s = Struck(base, d) & std::uint16_t(~both); s;
                                 s &= std::uint16_t(s - 1))
                                parentList_.push_back(CandidateOf(kUnits[base][std::countr_zero(s)], d + 1));
                        Emit(eliminations_, parentList_);
                    }
            }
        }
    }

    const CellMasks& original_;
    const CellMasks& current_;
    const UnitPlaces& originalPlaces_;
    const UnitPlaces& places_;
    std::vector<AdvancedOff>& out_;
    std::vector<std::int16_t>& parents_;
    std::vector<int>& eliminations_;
    std::vector<int>& parentList_;
};

}  // namespace

void FindAdvancedOffs(int level, const CellMasks& original, const CellMasks& current,
                      const UnitPlaces& originalPlaces, const UnitPlaces& currentPlaces,
                      std::vector<AdvancedOff>& out, std::vector<std::int16_t>& parents)
{
    // Buffers kept for the thread: the scan runs at every pause of every
    // assumption's chain. It is over before any nested chain starts.
    thread_local std::vector<int> eliminations, parentList;
    AdvancedScan scan(original, current, originalPlaces, currentPlaces, out, parents, eliminations,
                      parentList);
    scan.Run();
    if (out.empty())
        FindNestedOffs(level, original, current, out, parents);
}

}  // namespace logic::chaining
