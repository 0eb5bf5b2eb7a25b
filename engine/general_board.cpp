// GeneralBoard: the search position for boards that are not standard Sudoku
// (a digit given twice in a row, column or box, or a value outside 1..9 from
// a damaged record).
//
// What the plain search reports. The solver's cell-by-cell search tests
// each digit it places against every cell already filled; a later placement
// is tested against the earlier ones in turn. So it reports exactly the
// *fillings*: a digit 1..9 in every empty cell such that each differs from
// every other cell's value (given or filled) in its row, column and box. The
// givens are never tested against each other, and a value outside 1..9 equals
// no digit, so it blocks nothing. Every rule below removes only candidates
// that no filling of the current position uses, or declares the position
// dead only when it has no filling; so the searches in board_search.h meet
// the same fillings as the plain search, and the ordered walk reports them in
// the same order.
//
// Two kinds of unit (row, column or box):
// - A *complete* unit: its givens are distinct digits 1..9 (an empty unit
//   too). Its e empty cells are peers of one another and of its 9 - e givens,
//   so they take e distinct digits other than the given ones: exactly the e
//   missing digits, each once. In a complete unit every missing digit MUST
//   appear. `needRows_` and friends hold, per digit, the complete units that
//   still lack it.
// - Any other unit: a digit given twice, or a value outside 1..9. With k
//   distinct digits among its g givens (k < g) it has 9 - k available digits
//   for 9 - g empty cells: more digits than cells (its slack), so a missing
//   digit need not appear, and "one place left" says nothing. (A unit with
//   more empty cells than available digits would be dead at once, but the
//   count above shows that it cannot occur: the slack is at least 1 and is
//   kept by every placement, which takes one cell and one digit.) What
//   holds in every unit is that its empty cells take distinct digits.
//
// The rules, each sound by the argument given:
// 1. Peers. A digit given or placed in a cell leaves the candidates of its
//    20 peers: that is the placement rule itself (board_geometry::ArePeers).
// 2. Naked single. A cell with one candidate left takes it; a cell with
//    none left kills the position (every filling gives it a candidate).
// 3. Hidden single, complete units only. A complete unit that lacks digit d
//    must hold it: with one place left d goes there, with none the position
//    is dead.
// 4. Locked candidates (pointing and claiming), with a complete unit as the
//    source. If the places for d in a complete box that lacks d all lie in
//    one row (column), the box's d lies in that row, so no other cell of
//    the row may take d: it leaves the rest of the row. If the places for d
//    in a complete row (column) that lacks d all lie in one box, d leaves
//    the rest of that box. The unit that loses candidates may be of either
//    kind: a placed d blocks its peers in every unit.
// 5. Digit placement (a pigeonhole count per digit). In a filling the cells
//    holding a placed d are never peers: at most one per row, column and
//    box, and every complete unit lacking d holds exactly one. So they pair
//    rows with columns (cell (r, c) pairs r with c) such that every row and
//    every column that needs d is paired, each through a cell where d is a
//    candidate. Hence the bipartite graph rows-columns (an edge where d is a
//    candidate) has a matching covering the needy rows, and one covering
//    the needy columns (Hall: any k needy rows have candidates in at least k
//    columns, and the other way round). If either is missing, the position
//    is dead. Example: 5 given at (0, 0) and (0, 1) of an empty board. Rows
//    1..8 are complete and need a 5; columns 0 and 1 hold one, so only seven
//    columns can take a 5 for eight rows. Plain search needs hours for it;
//    this rule settles it before the first guess. Rule 8 takes boxes in
//    too; this one stays as its cheap first test, and it catches the large
//    pigeonhole counts at once, where rule 8's search would try many
//    orders. The rule looks only at the digits whose candidates changed
//    since it last passed.
// 6. Room in a unit (Hall on cells). The empty cells of any unit take
//    distinct digits, each one of its candidates: there is a matching from
//    the unit's empty cells to digits. If there is none (some k cells whose
//    candidates together number fewer than k), the position is dead. It is
//    checked only in the units that are not complete, where rules 3 and 5
//    do not look; in complete units rule 3 sees the commonest form (a
//    missing digit with no place left), and StandardBoard does without the
//    check as well.
// 7. A unit that becomes complete. Take a unit that is not complete, with
//    e open cells whose candidates together are the set D of digits. In a
//    filling its open cells take e distinct digits, each from D. If |D| < e
//    that is impossible: the position is dead (the short form of rule 6).
//    If |D| = e, the e distinct digits are all of D: every digit of D must
//    appear in the unit's open cells, exactly as a missing digit of a
//    complete unit must. So the unit counts as complete from then on, needy
//    for each digit of D, and rules 3, 4, 5 and 8 apply to it. Values outside
//    1..9 and repeated givens do not matter: they only take digits out of D
//    (a repeated digit blocks the open cells all the same) and the argument
//    is about the open cells alone. It stays true further down the search:
//    candidates only shrink, and a placement takes one open cell and its
//    digit, which leaves D as the other open cells are its peers. Example:
//    a box holding a value outside 1..9, whose four open cells can take only
//    2, 5, 7 and 8 because of their rows and columns, must hold all four;
//    before, such a box was never needy and a hidden single in it went
//    unseen.
// 8. Digit placement over rows, columns and boxes together. As in rule 5,
//    the cells that take d in a filling are no two peers, and they meet
//    every unit that needs d (complete, or made complete by rule 7, and not
//    yet holding d). So some set of d's candidate cells, no two peers, meets
//    every needy unit; if none exists the position is dead. Rule 5 pairs
//    rows with columns only, and rules 3 and 4 look at one or two units at
//    a time; a digit can pass all three and still have no such set once
//    rows, columns and boxes count together. The set is looked for by a
//    small depth-first search: take the needy unit with the fewest places,
//    try each place, strike its peers and the units it meets. The search
//    gives up (refuting nothing) after kPlacementBudget steps, so a check
//    costs at most that.
// Rules 1 to 4 run to a fixed point first, digit by digit for the digits
// whose candidates changed (`dirty_`), then rule 7, which may make units
// needy and so start rules 1 to 4 again; 5, 6 and 8 remove nothing and run
// when the others are quiet. Leaving a sound check out, or running it less
// often, never changes which fillings are found, only how soon a dead
// branch is cut.
//
// The search (board_search.h) guesses at a two-candidate cell whose digits
// stand in the most peers, as StandardBoard does.
#include "general_board.h"

#include <array>
#include <bit>

#include "board_geometry.h"

namespace {

using board_geometry::kBoxInBand;
using board_geometry::kColumnInBand;
using board_geometry::kPeerBands;

constexpr std::uint32_t kRowInBand = 511;

// The nine cells of row r as a 9-bit mask (bit = column).
inline std::uint32_t RowBits(const std::uint32_t* bands, int row)
{
    return bands[row / 3] >> (9 * (row % 3)) & 511;
}

// The nine cells of column c as a 9-bit mask (bit = row).
inline std::uint32_t ColumnBits(const std::uint32_t* bands, int column)
{
    std::uint32_t bits = 0;
    for (int band = 0; band < 3; ++band) {
        const std::uint32_t m = bands[band] >> column;
        bits |= ((m & 1) | (m >> 8 & 2) | (m >> 16 & 4)) << (3 * band);
    }
    return bits;
}

// The nine cells of box b as a 9-bit mask (bit = 3 * row-in-box + column-in-box).
inline std::uint32_t BoxBits(const std::uint32_t* bands, int box)
{
    const std::uint32_t m = bands[box / 3] >> (3 * (box % 3));
    return (m & 7) | (m >> 6 & 0x38) | (m >> 12 & 0x1C0);
}

// Cell index of the k-th cell (0..8) of a row, column or box.
inline int RowCell(int row, int k)
{
    return row * 9 + k;
}
inline int ColumnCell(int column, int k)
{
    return k * 9 + column;
}
inline int BoxCell(int box, int k)
{
    return (box / 3 * 3 + k / 3) * 9 + box % 3 * 3 + k % 3;
}

// Kuhn's augmenting path on a 9 x 9 bipartite graph: adjacent[l] is the
// right nodes of left node l. True when a matching covers every left node
// of `must`.
class Matching {
public:
    explicit Matching(const std::uint32_t* adjacent) : adjacent_(adjacent) {}

    bool Covers(std::uint32_t must)
    {
        std::uint32_t reach = 0;
        for (std::uint32_t m = must; m; m &= m - 1) {
            const std::uint32_t next = adjacent_[std::countr_zero(m)];
            if (!next)
                return false;
            reach |= next;
        }
        if (std::popcount(must) > std::popcount(reach))
            return false;
        for (int r = 0; r < 9; ++r)
            owner_[r] = -1;
        for (std::uint32_t m = must; m; m &= m - 1) {
            visited_ = 0;
            if (!Augment(std::countr_zero(m)))
                return false;
        }
        return true;
    }

private:
    bool Augment(int left)
    {
        for (std::uint32_t free; (free = adjacent_[left] & ~visited_);) {
            const int right = std::countr_zero(free);
            visited_ |= 1u << right;
            if (owner_[right] < 0 || Augment(owner_[right])) {
                owner_[right] = left;
                return true;
            }
        }
        return false;
    }

    const std::uint32_t* adjacent_;
    int owner_[9];
    std::uint32_t visited_ = 0;
};

// The cells of each unit as band masks.
constexpr std::array<std::array<std::uint32_t, 3>, 27> MakeUnitBands()
{
    std::array<std::array<std::uint32_t, 3>, 27> table{};
    for (int unit = 0; unit < 27; ++unit)
        for (int cell : board_geometry::kUnits[unit])
            table[unit][cell / 27] |= 1u << (cell % 27);
    return table;
}

constexpr auto kUnitBands = MakeUnitBands();

// The row, column and box of each cell as unit bits (row r = bit r, column
// c = bit 9 + c, box b = bit 18 + b).
constexpr std::array<std::uint32_t, 81> MakeCellUnits()
{
    std::array<std::uint32_t, 81> table{};
    for (int cell = 0; cell < 81; ++cell) {
        const int row = cell / 9, column = cell % 9;
        table[cell] = 1u << row | 1u << (9 + column) | 1u << (18 + row / 3 * 3 + column / 3);
    }
    return table;
}

constexpr auto kCellUnits = MakeCellUnits();

// Steps one placement search of rule 8 may take; past them it gives up,
// which refutes nothing (a check left out is always sound).
constexpr int kPlacementBudget = 2000;

// Rule 8: true when some set of the cells in `places` (band masks), no two
// of them peers, meets every unit in `need`, or when the budget ran out
// first. Branches on the needy unit with the fewest places. A set found is
// added to `chosen` (partly, when the budget ran out).
bool PlacementExists(const std::uint32_t* places, std::uint32_t need, int* budget, std::uint32_t* chosen)
{
    if (!need)
        return true;
    if (--*budget < 0)
        return true;
    int best = -1;
    int fewest = 10;
    for (std::uint32_t m = need; m; m &= m - 1) {
        const int unit = std::countr_zero(m);
        const auto& cells = kUnitBands[unit];
        const int count = std::popcount(places[0] & cells[0]) + std::popcount(places[1] & cells[1]) +
                          std::popcount(places[2] & cells[2]);
        if (count < fewest) {
            if (count == 0)
                return false;
            fewest = count;
            best = unit;
            if (count == 1)
                break;  // forced: no need to look further
        }
    }
    for (int band = 0; band < 3; ++band)
        for (std::uint32_t m = places[band] & kUnitBands[best][band]; m; m &= m - 1) {
            const int cell = band * 27 + std::countr_zero(m);
            std::uint32_t rest[3];
            for (int b = 0; b < 3; ++b)
                rest[b] = places[b] & ~kPeerBands[cell][b];
            rest[band] &= ~(1u << (cell % 27));
            if (PlacementExists(rest, need & ~kCellUnits[cell], budget, chosen)) {
                chosen[band] |= 1u << (cell % 27);
                return true;
            }
        }
    return false;
}

// The set rule 8 last found for each digit, per thread. It is a hint only,
// tested each time: while its cells are still candidates of the digit and it
// still meets every unit that needs the digit, it settles rules 5 and 8 for
// the digit at once (it is such a set, and it pairs the needy rows and
// columns as rule 5 asks). Down a branch of the search candidates only
// shrink, so one set often serves many positions.
struct PlacementHint {
    std::uint32_t cells[3] = {};
    std::uint32_t units = 0;  // the units its cells meet
};

thread_local PlacementHint placementHints[9];

PlacementHint MakeHint(const std::uint32_t* cells)
{
    PlacementHint hint;
    for (int band = 0; band < 3; ++band) {
        hint.cells[band] = cells[band];
        for (std::uint32_t m = cells[band]; m; m &= m - 1)
            hint.units |= kCellUnits[band * 27 + std::countr_zero(m)];
    }
    return hint;
}

// Most often only a cell or two of the hint have gone: the cells still
// candidates are kept, and rule 8's search looks for places for the needy
// units they miss, away from their peers. True when that completes a set,
// which becomes the hint.
bool RepairHint(const std::uint32_t* places, std::uint32_t need, PlacementHint* hint)
{
    std::uint32_t kept[3], rest[3] = {places[0], places[1], places[2]};
    std::uint32_t met = 0;
    for (int band = 0; band < 3; ++band) {
        kept[band] = hint->cells[band] & places[band];
        for (std::uint32_t m = kept[band]; m; m &= m - 1) {
            const int cell = band * 27 + std::countr_zero(m);
            met |= kCellUnits[cell];
            for (int b = 0; b < 3; ++b)
                rest[b] &= ~kPeerBands[cell][b];
        }
    }
    for (int band = 0; band < 3; ++band)
        rest[band] &= ~kept[band];
    int budget = kPlacementBudget;
    std::uint32_t chosen[3] = {};
    if (!PlacementExists(rest, need & ~met, &budget, chosen) || budget < 0)
        return false;
    for (int band = 0; band < 3; ++band)
        chosen[band] |= kept[band];
    *hint = MakeHint(chosen);
    return true;
}

}  // namespace

bool GeneralBoard::Init(const std::int32_t* cells)
{
    std::uint32_t blocked[27] = {};  // per digit, cells a given of the digit sees
    open_[0] = open_[1] = open_[2] = 0;
    // Per unit the given digits (bit v - 1) and whether they are distinct digits.
    std::uint32_t present[27] = {};
    bool complete[27];
    for (bool& c : complete)
        c = true;
    for (int cell = 0; cell < 81; ++cell) {
        const std::int32_t v = cells[cell];
        const int row = cell / 9, column = cell % 9, box = row / 3 * 3 + column / 3;
        const int units[3] = {row, 9 + column, 18 + box};
        if (v == 0) {
            open_[cell / 27] |= 1u << (cell % 27);
            continue;
        }
        for (int unit : units) {
            if (v < 1 || v > 9) {
                complete[unit] = false;
            } else if (present[unit] >> (v - 1) & 1) {
                complete[unit] = false;
            } else {
                present[unit] |= 1u << (v - 1);
            }
        }
        if (v >= 1 && v <= 9)
            for (int band = 0; band < 3; ++band)
                blocked[(v - 1) * 3 + band] |= kPeerBands[cell][band];
    }
    openUnits_ = 0;
    for (int unit = 0; unit < 27; ++unit)
        if (!complete[unit])
            openUnits_ |= 1u << unit;
    dirty_ = unchecked_ = 511;
    for (int digit = 0; digit < 9; ++digit) {
        for (int band = 0; band < 3; ++band) {
            candidates_[digit * 3 + band] = open_[band] & ~blocked[digit * 3 + band];
            placed_[digit * 3 + band] = 0;
        }
        needRows_[digit] = needColumns_[digit] = needBoxes_[digit] = 0;
        for (int i = 0; i < 9; ++i) {
            const std::uint16_t bit = static_cast<std::uint16_t>(1u << i);
            if (complete[i] && !(present[i] >> digit & 1))
                needRows_[digit] |= bit;
            if (complete[9 + i] && !(present[9 + i] >> digit & 1))
                needColumns_[digit] |= bit;
            if (complete[18 + i] && !(present[18 + i] >> digit & 1))
                needBoxes_[digit] |= bit;
        }
    }
    return Propagate();
}

bool GeneralBoard::Assign(int cell, int digit)
{
    const int band = cell / 27;
    const std::uint32_t bit = 1u << (cell % 27);
    const int d = digit - 1;
    if (!(open_[band] & bit) || !(candidates_[d * 3 + band] & bit))
        return false;
    open_[band] &= ~bit;
    std::uint32_t touched = 1u << d;
    for (int other = 0; other < 9; ++other) {
        touched |= (candidates_[other * 3 + band] >> (cell % 27) & 1) << other;
        candidates_[other * 3 + band] &= ~bit;
    }
    dirty_ |= static_cast<std::uint16_t>(touched);
    unchecked_ |= static_cast<std::uint16_t>(touched);
    placed_[d * 3 + band] |= bit;
    for (int b = 0; b < 3; ++b)
        candidates_[d * 3 + b] &= ~kPeerBands[cell][b];
    const int row = cell / 9, column = cell % 9;
    needRows_[d] &= static_cast<std::uint16_t>(~(1u << row));
    needColumns_[d] &= static_cast<std::uint16_t>(~(1u << column));
    needBoxes_[d] &= static_cast<std::uint16_t>(~(1u << (row / 3 * 3 + column / 3)));
    return true;
}

bool GeneralBoard::Propagate()
{
    for (;;) {
        bool progress = false;
        if (!PlaceNakedSingles(&progress))
            return false;
        if (progress)
            continue;
        if (dirty_) {
            const std::uint32_t digits = dirty_;
            dirty_ = 0;
            for (std::uint32_t m = digits; m; m &= m - 1)
                if (!UpdateDigit(std::countr_zero(m)))
                    return false;
            continue;
        }
        if (!CountTightUnits(&progress))
            return false;
        if (!progress)
            break;
    }
    return DigitsFitTogether() && UnitsHaveRoom();
}

// Rule 2. Each single is checked again as it is taken: an earlier one may
// have taken its last digit.
bool GeneralBoard::PlaceNakedSingles(bool* progress)
{
    for (int band = 0; band < 3; ++band) {
        if (!open_[band])
            continue;
        std::uint32_t once = 0, twice = 0;
        for (int d = 0; d < 9; ++d) {
            const std::uint32_t m = candidates_[d * 3 + band];
            twice |= once & m;
            once |= m;
        }
        if (open_[band] & ~once)
            return false;
        for (std::uint32_t singles = open_[band] & ~twice; singles; singles &= singles - 1) {
            const int position = std::countr_zero(singles);
            const std::uint32_t bit = 1u << position;
            if (!(open_[band] & bit))
                continue;
            int d = 0;
            while (d < 9 && !(candidates_[d * 3 + band] & bit))
                ++d;
            if (d == 9 || !Assign(band * 27 + position, d + 1))
                return false;
            *progress = true;
        }
    }
    return true;
}

// Rules 3 and 4 for one digit; every change marks the digit (and Assign the
// digits it touches) for another look.
bool GeneralBoard::UpdateDigit(int d)
{
    std::uint32_t* bands = candidates_ + d * 3;
    // Rule 3: hidden singles in the complete units that still lack the digit.
    for (std::uint32_t units = needRows_[d]; units; units &= units - 1) {
        const int row = std::countr_zero(units);
        const std::uint32_t places = RowBits(bands, row);
        if (!places)
            return false;
        if (!(places & (places - 1)) && !Assign(RowCell(row, std::countr_zero(places)), d + 1))
            return false;
    }
    for (std::uint32_t units = needColumns_[d]; units; units &= units - 1) {
        const int column = std::countr_zero(units);
        const std::uint32_t places = ColumnBits(bands, column);
        if (!places)
            return false;
        if (!(places & (places - 1)) && !Assign(ColumnCell(column, std::countr_zero(places)), d + 1))
            return false;
    }
    for (std::uint32_t units = needBoxes_[d]; units; units &= units - 1) {
        const int box = std::countr_zero(units);
        const std::uint32_t places = BoxBits(bands, box);
        if (!places)
            return false;
        if (!(places & (places - 1)) && !Assign(BoxCell(box, std::countr_zero(places)), d + 1))
            return false;
    }
    // Rule 4, pointing: a needy box whose places stand in one row or one column.
    bool changed = false;
    for (std::uint32_t units = needBoxes_[d]; units; units &= units - 1) {
        const int box = std::countr_zero(units);
        const int band = box / 3, stack = box % 3;
        const std::uint32_t boxCells = kBoxInBand << (3 * stack);
        const std::uint32_t places = bands[band] & boxCells;
        if (!places)
            return false;
        for (int row = 0; row < 3; ++row) {
            const std::uint32_t rowCells = kRowInBand << (9 * row);
            if (places & ~rowCells)
                continue;
            const std::uint32_t gone = bands[band] & rowCells & ~boxCells;
            if (gone) {
                bands[band] &= ~gone;
                changed = true;
            }
        }
        const std::uint32_t folded = (places | places >> 9 | places >> 18) & 511;
        if (!(folded & (folded - 1))) {
            const std::uint32_t columnCells = kColumnInBand << std::countr_zero(folded);
            for (int other = 0; other < 3; ++other)
                if (other != band && (bands[other] & columnCells)) {
                    bands[other] &= ~columnCells;
                    changed = true;
                }
        }
    }
    // Claiming: a needy row whose places stand in one box.
    for (std::uint32_t units = needRows_[d]; units; units &= units - 1) {
        const int row = std::countr_zero(units);
        const int band = row / 3;
        const std::uint32_t places = RowBits(bands, row);
        for (int stack = 0; stack < 3; ++stack) {
            if (places & ~(7u << (3 * stack)))
                continue;
            const std::uint32_t gone =
                bands[band] & (kBoxInBand << (3 * stack)) & ~(kRowInBand << (9 * (row % 3)));
            if (gone) {
                bands[band] &= ~gone;
                changed = true;
            }
        }
    }
    // Claiming: a needy column whose places stand in one box.
    for (std::uint32_t units = needColumns_[d]; units; units &= units - 1) {
        const int column = std::countr_zero(units);
        const std::uint32_t places = ColumnBits(bands, column);
        for (int band = 0; band < 3; ++band) {
            if (places & ~(7u << (3 * band)))
                continue;
            const std::uint32_t gone =
                bands[band] & (kBoxInBand << (3 * (column / 3))) & ~(kColumnInBand << column);
            if (gone) {
                bands[band] &= ~gone;
                changed = true;
            }
        }
    }
    if (changed) {
        dirty_ |= static_cast<std::uint16_t>(1u << d);
        unchecked_ |= static_cast<std::uint16_t>(1u << d);
    }
    return true;
}

// Rules 5 and 8 for the digits whose candidates changed since the last check.
bool GeneralBoard::DigitsFitTogether()
{
    const std::uint32_t unchecked = unchecked_;
    unchecked_ = 0;
    for (std::uint32_t digits = unchecked; digits; digits &= digits - 1) {
        const int d = std::countr_zero(digits);
        const std::uint32_t needRows = needRows_[d], needColumns = needColumns_[d];
        const std::uint32_t need = needRows | needColumns << 9 | std::uint32_t{needBoxes_[d]} << 18;
        if (!need)
            continue;
        const std::uint32_t* bands = candidates_ + d * 3;
        PlacementHint& hint = placementHints[d];
        if (!(need & ~hint.units) &&
            !((hint.cells[0] & ~bands[0]) | (hint.cells[1] & ~bands[1]) | (hint.cells[2] & ~bands[2])))
            continue;
        if (RepairHint(bands, need, &hint))
            continue;
        std::uint32_t rowColumns[9], columnRows[9];
        for (int i = 0; i < 9; ++i) {
            rowColumns[i] = RowBits(bands, i);
            columnRows[i] = ColumnBits(bands, i);
        }
        if (!Matching(rowColumns).Covers(needRows) || !Matching(columnRows).Covers(needColumns))
            return false;
        int budget = kPlacementBudget;
        std::uint32_t chosen[3] = {};
        if (!PlacementExists(bands, need, &budget, chosen))
            return false;
        if (budget >= 0)
            hint = MakeHint(chosen);
    }
    return true;
}

// Rule 7.
bool GeneralBoard::CountTightUnits(bool* progress)
{
    for (std::uint32_t units = openUnits_; units; units &= units - 1) {
        const int unit = std::countr_zero(units);
        std::uint32_t open[3];
        int openCount = 0;
        for (int band = 0; band < 3; ++band) {
            open[band] = open_[band] & kUnitBands[unit][band];
            openCount += std::popcount(open[band]);
        }
        std::uint32_t digits = 0;
        for (int d = 0; d < 9; ++d) {
            const std::uint32_t* bands = candidates_ + d * 3;
            if ((bands[0] & open[0]) | (bands[1] & open[1]) | (bands[2] & open[2]))
                digits |= 1u << d;
        }
        const int digitCount = std::popcount(digits);
        if (digitCount < openCount)
            return false;
        if (digitCount > openCount)
            continue;
        openUnits_ &= ~(1u << unit);
        std::uint16_t* need = unit < 9 ? needRows_ : unit < 18 ? needColumns_ : needBoxes_;
        for (std::uint32_t m = digits; m; m &= m - 1)
            need[std::countr_zero(m)] |= static_cast<std::uint16_t>(1u << (unit % 9));
        dirty_ |= static_cast<std::uint16_t>(digits);
        unchecked_ |= static_cast<std::uint16_t>(digits);
        if (digits)
            *progress = true;
    }
    return true;
}

// Rule 6.
bool GeneralBoard::UnitsHaveRoom() const
{
    for (std::uint32_t units = openUnits_; units; units &= units - 1) {
        const auto& unit = board_geometry::kUnits[std::countr_zero(units)];
        std::uint32_t adjacent[9];
        std::uint32_t open = 0;
        for (int k = 0; k < 9; ++k) {
            const int cell = unit[k];
            if (open_[cell / 27] >> (cell % 27) & 1) {
                open |= 1u << k;
                adjacent[k] = Candidates(cell);
            } else {
                adjacent[k] = 0;
            }
        }
        if (std::popcount(open) > 1 && !Matching(adjacent).Covers(open))
            return false;
    }
    return true;
}

int GeneralBoard::FirstOpenCell() const
{
    for (int band = 0; band < 3; ++band)
        if (open_[band])
            return band * 27 + std::countr_zero(open_[band]);
    return -1;
}

std::uint32_t GeneralBoard::Candidates(int cell) const
{
    const int band = cell / 27, position = cell % 27;
    std::uint32_t digits = 0;
    for (int d = 0; d < 9; ++d)
        digits |= (candidates_[d * 3 + band] >> position & 1) << d;
    return digits;
}

int GeneralBoard::BestCell(std::uint32_t* candidates) const
{
    // As in StandardBoard: of the cells with two candidates, the one whose
    // digits stand as candidates in the most of its peers, counting three
    // times the peers with two candidates; else the fewest candidates.
    std::uint32_t pairs[3];
    for (int band = 0; band < 3; ++band) {
        std::uint32_t once = 0, twice = 0, thrice = 0;
        for (int d = 0; d < 9; ++d) {
            const std::uint32_t m = candidates_[d * 3 + band];
            thrice |= twice & m;
            twice |= once & m;
            once |= m;
        }
        pairs[band] = open_[band] & twice & ~thrice;
    }
    int best = -1;
    int bestScore = -1;
    for (int band = 0; band < 3; ++band)
        for (std::uint32_t cells = pairs[band]; cells; cells &= cells - 1) {
            const int cell = band * 27 + std::countr_zero(cells);
            const std::uint32_t digits = Candidates(cell);
            const int low = std::countr_zero(digits);
            const int high = std::countr_zero(digits & (digits - 1));
            int score = 0;
            for (int b = 0; b < 3; ++b) {
                const std::uint32_t seen =
                    kPeerBands[cell][b] & (candidates_[low * 3 + b] | candidates_[high * 3 + b]);
                score += std::popcount(seen) + 2 * std::popcount(seen & pairs[b]);
            }
            if (score > bestScore) {
                bestScore = score;
                best = cell;
                *candidates = digits;
            }
        }
    if (best >= 0)
        return best;
    return board_geometry::FewestCandidatesCell(*this, open_, candidates);
}

void GeneralBoard::Write(std::int32_t* cells) const
{
    for (int d = 0; d < 9; ++d)
        for (int band = 0; band < 3; ++band)
            for (std::uint32_t m = placed_[d * 3 + band]; m; m &= m - 1)
                cells[band * 27 + std::countr_zero(m)] = d + 1;
}
