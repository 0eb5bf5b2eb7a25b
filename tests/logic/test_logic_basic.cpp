// The singles, intersections, subsets, fish and wings on small positions;
// the order the next step is chosen in; the ratings against the published
// rater's on the puzzles these techniques solve; every step checked against
// the solution on a sample of generated puzzles.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "finders.h"
#include "next_step.h"
#include "rate.h"
#include "board_search.h"
#include "standard_board.h"

namespace logic {
namespace {

// Indices into kUnits as the cases lay them out: rows at 0–8, columns at 9–17, boxes at 18–26, so
// Col(2) is 11 and Box(4) is 22. Cells count in reading order, so row 4 runs from cell 36 to cell
// 44.
constexpr int Row(int r) { return r; }
constexpr int Col(int c) { return 9 + c; }
constexpr int Box(int b) { return 18 + b; }

// ORs in one DigitBit per digit. A repeated digit changes nothing, and an empty list gives 0, a
// cell with no candidate left.
DigitMask Digits(std::initializer_list<int> digits)
{
    DigitMask mask = 0;
    for (int digit : digits)
        mask |= DigitBit(digit);
    return mask;
}

// `digit` struck from every cell of `unit` but those kept.
struct UnitStrike {
    int digit;
    // A kUnits index made with Row, Col or Box.
    int unit;
    // Cells of the unit that keep the digit. An empty list strikes the digit from the whole unit.
    std::vector<int> keep;
};

// A cell left with only the digits of `keep`.
struct CellKeep {
    int cell;
    // The digits to leave. GridOf strikes the complement, so 0 leaves the cell with no candidate
    // at all.
    DigitMask keep;
};

// A test position: givens, then strikes by unit and by cell. GridOf folds the strikes into one
// removed-mask per cell before the grid is built.
struct Position {
    // One character per cell in reading order: '1'–'9' are givens, and any other character is an
    // empty cell.
    std::string givens = std::string(81, '.');
    std::vector<UnitStrike> unitStrikes;
    std::vector<CellKeep> cellKeeps;
};

// Reads the first 81 characters, so text must hold at least that many. '1'–'9' become their digit,
// and anything else becomes 0 for an empty cell.
std::array<int, 81> CellsOf(const std::string& text)
{
    std::array<int, 81> cells{};
    for (int i = 0; i < 81; ++i)
        cells[i] = text[i] >= '1' && text[i] <= '9' ? text[i] - '0' : 0;
    return cells;
}

// Strikes and keeps are ORed into removed, so entries that touch the same cell add up rather than
// replace each other. Example: kSevenOnlyAtEndOfRow4 sets the 7 bit in cells 36–43 and leaves cell
// 44 alone, so 44 is the only cell of row 4 that still has 7.
CandidateGrid GridOf(const Position& position)
{
    std::array<DigitMask, 81> removed{};
    for (const UnitStrike& strike : position.unitStrikes)
        for (int cell : kUnits[strike.unit])
            if (std::find(strike.keep.begin(), strike.keep.end(), cell) == strike.keep.end())
                removed[cell] |= DigitBit(strike.digit);
    for (const CellKeep& keep : position.cellKeeps)
        removed[keep.cell] |= DigitMask(kAllDigits & ~keep.keep);
    return CandidateGrid::FromCells(CellsOf(position.givens), removed);
}

}  // namespace

// Lives in logic, next to Candidate, so gtest finds it by argument-dependent lookup and prints
// each candidate in a failed comparison as digit@cell.
void PrintTo(const Candidate& c, std::ostream* os) { *os << c.digit << "@" << c.cell; }

namespace {

// Orders by cell, then by digit, so a step and its expectation compare equal whatever order the
// finder lists candidates in. The vector is taken by value, so the caller's copy stays unsorted.
std::vector<Candidate> Sorted(std::vector<Candidate> list)
{
    std::sort(list.begin(), list.end(), [](const Candidate& a, const Candidate& b) {
        return a.cell != b.cell ? a.cell < b.cell : a.digit < b.digit;
    });
    return list;
}

// `digit` in each of `cells`.
std::vector<Candidate> Each(int digit, std::initializer_list<int> cells)
{
    std::vector<Candidate> list;
    for (int cell : cells)
        list.push_back({cell, digit});
    return list;
}

// Each of `digits` in each of `cells`.
std::vector<Candidate> Each(std::initializer_list<int> digits, std::initializer_list<int> cells)
{
    std::vector<Candidate> list;
    for (int cell : cells)
        for (int digit : digits)
            list.push_back({cell, digit});
    return list;
}

using FinderCall = std::function<std::optional<Step>(const CandidateGrid&)>;

// Ratings count tenths: 26 stands for 2.6, as Figure prints it.
struct Expected {
    Technique technique;
    Rating rating;
    std::vector<Candidate> placements;
    std::vector<Candidate> eliminations;
};

// One finder run on one position; name also becomes the name of the generated test.
struct FinderCase {
    const char* name;
    FinderCall finder;
    Position position;
    std::optional<Expected> expected;  // nothing: the finder finds nothing
};

void PrintTo(const FinderCase& c, std::ostream* os) { *os << c.name; }

class FinderTest : public testing::TestWithParam<FinderCase> {};

// A case with no expectation demands that the finder report nothing. Otherwise the step must
// exist, and ASSERT is used so the dereferences below never see an empty optional. The step must
// then match in technique, rating and both candidate lists.
TEST_P(FinderTest, FindsTheRatersFirstStep)
{
    const FinderCase& c = GetParam();
    const std::optional<Step> step = c.finder(GridOf(c.position));
    if (!c.expected) {
        EXPECT_FALSE(step.has_value());
        return;
    }
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->technique, c.expected->technique);
    EXPECT_EQ(step->rating, c.expected->rating);
    // Sorting both sides makes the lists compare as multisets, so a candidate listed twice still
    // counts twice.
    EXPECT_EQ(Sorted(step->placements), Sorted(c.expected->placements));
    EXPECT_EQ(Sorted(step->eliminations), Sorted(c.expected->eliminations));
}

// Each finder is wrapped to one signature so a case can hold it. The flag passed to FindLocking
// picks, as the cases below expect, either only direct pointings and claimings that place a digit,
// or ordinary ones that strike.
const FinderCall kHiddenSingle = [](const CandidateGrid& g) { return FindHiddenSingle(g); };
const FinderCall kNakedSingle = [](const CandidateGrid& g) { return FindNakedSingle(g); };
const FinderCall kDirectLocking = [](const CandidateGrid& g) { return FindLocking(g, true); };
const FinderCall kLocking = [](const CandidateGrid& g) { return FindLocking(g, false); };
// Captures size by value, so the returned call stays valid after NakedSet returns.
FinderCall NakedSet(int size)
{
    return [size](const CandidateGrid& g) { return FindNakedSet(g, size); };
}
// direct picks the variant that, as the cases expect, reports the single the set leaves instead of
// the strikes.
FinderCall HiddenSet(int size, bool direct)
{
    return [size, direct](const CandidateGrid& g) { return FindHiddenSet(g, size, direct); };
}
FinderCall Fish(int size)
{
    return [size](const CandidateGrid& g) { return FindFish(g, size); };
}
const FinderCall kXYWing = [](const CandidateGrid& g) { return FindXYWing(g); };
const FinderCall kXYZWing = [](const CandidateGrid& g) { return FindXYZWing(g); };

// The positions, each as small as its technique allows.
const Position kLastValueInRowAndColumn{
    "12345678."
    "4........"
    "5........"
    "6........"
    "7........"
    "8........"
    "9........"
    "2........"
    ".........",
    {},
    {}};
// 5 is given at cells 13 and 25, closing rows 1 and 2 of box 0, and at cells 37 and 65, closing
// columns 1 and 2. That leaves cell 0 as the only place for 5 in box 0.
const Position kFiveHiddenInBox0{
    "........."
    "....5...."
    ".......5."
    "........."
    ".5......."
    "........."
    "........."
    "..5......"
    ".........",
    {},
    {}};
// Row 4 spans cells 36–44, and 7 is struck from all of them but 44.
const UnitStrike kSevenOnlyAtEndOfRow4{7, Row(4), {44}};
// Column 2 is cells 2, 11, …, 74, and 3 stays only at cell 56, in row 6.
const UnitStrike kThreeOnlyLowInColumn2{3, Col(2), {56}};
// 4 is confined to cells 0–2 of box 0, all in row 0, so a pointing strikes 4 from cells 3–8.
const UnitStrike kFourOfBox0InRow0{4, Box(0), {0, 1, 2}};
// 6 of row 4 is confined to cells 39–41, all in box 4, so a claiming strikes 6 from the box's
// other rows: cells 30–32 and 48–50.
const UnitStrike kSixOfRow4InBox4{6, Row(4), {39, 40, 41}};
// 5 and 8 of row 2 share only cells 19 and 24: a hidden pair that strikes the other seven digits
// from both cells.
const std::vector<UnitStrike> kFiveEightPairInRow2{{5, Row(2), {19, 24}}, {8, Row(2), {19, 24}}};
// 2, 4 and 9 of column 6 lie only in rows 1, 4 and 7, at cells 15, 42 and 69: a hidden triple.
const std::vector<UnitStrike> kTwoFourNineTripleInColumn6{
    {2, Col(6), {15, 42, 69}}, {4, Col(6), {15, 42, 69}}, {9, Col(6), {15, 42, 69}}};
// 7 of rows 1 and 5 lies only in columns 2 and 6, so the X-Wing strikes 7 from the other seven
// cells of each column, 14 cells in all.
const std::vector<UnitStrike> kSevenXWingInRows1And5{{7, Row(1), {11, 15}}, {7, Row(5), {47, 51}}};
// Cell 10 {1,2} sees cell 14 {1,3} along row 1 and cell 37 {2,3} down column 1. Whichever value
// cell 10 takes, cell 14 or cell 37 becomes 3, so 3 goes from cell 41, the cell other than 10 that
// sees both.
const std::vector<CellKeep> kXYWingCells{{10, Digits({1, 2})}, {14, Digits({1, 3})}, {37, Digits({2, 3})}};

// Appends b to a copy of a, so shared constants such as kFiveEightPairInRow2 stay unchanged.
template <class T>
std::vector<T> Join(std::vector<T> a, const std::vector<T>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// In the first case, row 0 lacks only 9 at cell 8 and column 0 lacks only 3 at cell 72. The
// expected step is 3 at 72, so the column wins. The direct pointing case adds 4 of box 1 at cells
// 3 and 13 only. The pointing strikes 4 from cell 3, which leaves cell 13 as box 1's only 4. That
// step is rated 17, against 26 for the plain pointing in the same position.
const FinderCase kFinderCases[] = {
    // Singles.
    {"LastValueOfAColumnBeforeThatOfARow", kHiddenSingle, kLastValueInRowAndColumn,
     Expected{Technique::LastValue, 10, {{72, 3}}, {}}},
    {"LastValueOfARow", kHiddenSingle, {"12345678." + std::string(72, '.'), {}, {}},
     Expected{Technique::LastValue, 10, {{8, 9}}, {}}},
    {"HiddenSingleInABox", kHiddenSingle, kFiveHiddenInBox0,
     Expected{Technique::HiddenSingleBox, 12, {{0, 5}}, {}}},
    {"HiddenSingleInARow", kHiddenSingle, {std::string(81, '.'), {kSevenOnlyAtEndOfRow4}, {}},
     Expected{Technique::HiddenSingleLine, 15, {{44, 7}}, {}}},
    {"HiddenSingleInAColumnBeforeARow", kHiddenSingle,
     {std::string(81, '.'), {kSevenOnlyAtEndOfRow4, kThreeOnlyLowInColumn2}, {}},
     Expected{Technique::HiddenSingleLine, 15, {{56, 3}}, {}}},
    {"NoSingleOnAnEmptyBoard", kHiddenSingle, {std::string(81, '.'), {}, {}}, std::nullopt},
    {"NakedSingleFirstInReadingOrder", kNakedSingle,
     {std::string(81, '.'), {}, {{50, Digits({4})}, {40, Digits({9})}}},
     Expected{Technique::NakedSingle, 23, {{40, 9}}, {}}},
    {"NoNakedSingle", kNakedSingle, {std::string(81, '.'), {}, {{40, Digits({1, 9})}}}, std::nullopt},

    // Intersections.
    {"Pointing", kLocking, {std::string(81, '.'), {kFourOfBox0InRow0}, {}},
     Expected{Technique::Pointing, 26, {}, Each(4, {3, 4, 5, 6, 7, 8})}},
    {"Claiming", kLocking, {std::string(81, '.'), {kSixOfRow4InBox4}, {}},
     Expected{Technique::Claiming, 28, {}, Each(6, {30, 31, 32, 48, 49, 50})}},
    {"DirectPointingPlacesTheSingleItLeaves", kDirectLocking,
     {std::string(81, '.'), {kFourOfBox0InRow0, {4, Box(1), {3, 13}}}, {}},
     Expected{Technique::DirectPointing, 17, {{13, 4}}, {}}},
    {"PointingThatWouldBeDirectStrikesAsUsual", kLocking,
     {std::string(81, '.'), {kFourOfBox0InRow0, {4, Box(1), {3, 13}}}, {}},
     Expected{Technique::Pointing, 26, {}, Each(4, {3, 6, 7, 8})}},
    {"PointingThatLeavesNoSingleIsNotDirect", kDirectLocking,
     {std::string(81, '.'), {kFourOfBox0InRow0}, {}}, std::nullopt},
    {"DirectClaimingPlacesTheSingleItLeaves", kDirectLocking,
     {std::string(81, '.'), {kSixOfRow4InBox4, {6, Row(3), {27, 30}}, {6, Box(5), {53}}}, {}},
     Expected{Technique::DirectClaiming, 19, {{27, 6}}, {}}},
    {"LockedDigitThatStrikesNothing", kLocking,
     {std::string(81, '.'), {kFourOfBox0InRow0, {4, Row(0), {0, 1, 2}}}, {}}, std::nullopt},

    // Subsets.
    {"NakedPairInABox", NakedSet(2),
     {std::string(81, '.'), {}, {{0, Digits({1, 2})}, {1, Digits({1, 2})}}},
     Expected{Technique::NakedPair, 30, {}, Each({1, 2}, {2, 9, 10, 11, 18, 19, 20})}},
    {"NakedTripleInAColumn", NakedSet(3),
     {std::string(81, '.'), {}, {{4, Digits({1, 2})}, {31, Digits({2, 3})}, {67, Digits({1, 3})}}},
     Expected{Technique::NakedTriple, 36, {}, Each({1, 2, 3}, {13, 22, 40, 49, 58, 76})}},
    {"NakedQuadInARow", NakedSet(4),
     {std::string(81, '.'), {},
      {{72, Digits({1, 2})}, {73, Digits({2, 3})}, {74, Digits({3, 4})}, {75, Digits({1, 4})}}},
     Expected{Technique::NakedQuad, 50, {}, Each({1, 2, 3, 4}, {76, 77, 78, 79, 80})}},
    {"HiddenPairInARow", HiddenSet(2, false), {std::string(81, '.'), kFiveEightPairInRow2, {}},
     Expected{Technique::HiddenPair, 34, {}, Each({1, 2, 3, 4, 6, 7, 9}, {19, 24})}},
    {"DirectHiddenPairPlacesTheSingleItLeaves", HiddenSet(2, true),
     {std::string(81, '.'), Join(kFiveEightPairInRow2, {{3, Row(2), {19, 20, 24}}}), {}},
     Expected{Technique::DirectHiddenPair, 20, {{20, 3}}, {}}},
    {"HiddenPairThatLeavesNoSingleIsNotDirect", HiddenSet(2, true),
     {std::string(81, '.'), kFiveEightPairInRow2, {}}, std::nullopt},
    {"HiddenTripleInAColumn", HiddenSet(3, false), {std::string(81, '.'), kTwoFourNineTripleInColumn6, {}},
     Expected{Technique::HiddenTriple, 40, {}, Each({1, 3, 5, 6, 7, 8}, {15, 42, 69})}},
    {"DirectHiddenTriplePlacesTheSingleItLeaves", HiddenSet(3, true),
     {std::string(81, '.'), Join(kTwoFourNineTripleInColumn6, {{1, Col(6), {6, 15, 42, 69}}}), {}},
     Expected{Technique::DirectHiddenTriple, 25, {{6, 1}}, {}}},
    // A row with four empty cells: the rater looks for hidden pairs only
    // in units with more than four, and finds the naked pair instead.
    {"HiddenPairNeedsMoreThanFourEmptyCells", HiddenSet(2, false),
     {"12345...." + std::string(72, '.'), {}, {{7, Digits({8, 9})}, {8, Digits({8, 9})}}}, std::nullopt},
    {"NakedPairInAUnitWithFourEmptyCells", NakedSet(2),
     {"12345...." + std::string(72, '.'), {}, {{7, Digits({8, 9})}, {8, Digits({8, 9})}}},
     Expected{Technique::NakedPair, 30, {}, Each({8, 9}, {6, 15, 16, 17, 24, 25, 26})}},

    // Fish.
    {"XWingOnRows", Fish(2), {std::string(81, '.'), kSevenXWingInRows1And5, {}},
     Expected{Technique::XWing, 32, {}, Each(7, {2, 20, 29, 38, 56, 65, 74, 6, 24, 33, 42, 60, 69, 78})}},
    {"SwordfishOnColumns", Fish(3),
     {std::string(81, '.'), {{3, Col(0), {18, 45, 63}}, {3, Col(4), {22, 49}}, {3, Col(8), {53, 71}}}, {}},
     Expected{Technique::Swordfish, 38, {},
              Each(3, {19, 20, 21, 23, 24, 25, 46, 47, 48, 50, 51, 52, 64, 65, 66, 68, 69, 70})}},
    {"JellyfishOnRows", Fish(4),
     {std::string(81, '.'),
      {{9, Row(0), {1, 3, 5, 7}}, {9, Row(2), {19, 21, 23, 25}}, {9, Row(4), {37, 39, 41, 43}},
       {9, Row(6), {55, 57, 59, 61}}},
      {}},
     Expected{Technique::Jellyfish, 52, {},
              Each(9, {10, 12, 14, 16, 28, 30, 32, 34, 46, 48, 50, 52, 64, 66, 68, 70, 73, 75, 77, 79})}},
    {"XWingThatStrikesNothing", Fish(2),
     {std::string(81, '.'), Join(kSevenXWingInRows1And5, {{7, Col(2), {11, 47}}, {7, Col(6), {15, 51}}}), {}},
     std::nullopt},

    // Wings.
    {"XYWing", kXYWing, {std::string(81, '.'), {}, kXYWingCells},
     Expected{Technique::XYWing, 42, {}, {{41, 3}}}},
    {"XYWingWhoseVictimLacksZ", kXYWing,
     {std::string(81, '.'), {}, Join(kXYWingCells, {{41, Digits({1, 2, 4, 5, 6, 7, 8, 9})}})}, std::nullopt},
    {"XYZWing", kXYZWing,
     {std::string(81, '.'), {}, {{10, Digits({1, 2, 3})}, {11, Digits({1, 3})}, {37, Digits({2, 3})}}},
     Expected{Technique::XYZWing, 44, {}, {{1, 3}, {19, 3}}}},
};

// The name generator turns each case name into its test name; gtest requires these to be unique
// and made of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Techniques, FinderTest, testing::ValuesIn(kFinderCases),
                         [](const auto& info) { return std::string(info.param.name); });

// NextStep takes the first technique in the rater's order that finds
// anything.
struct OrderCase {
    const char* name;
    Position position;
    std::optional<Technique> expected;
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class NextStepOrderTest : public testing::TestWithParam<OrderCase> {};

// Presence is asserted first, so expected is dereferenced only when both sides hold a technique.
TEST_P(NextStepOrderTest, TakesTheFirstFamilyThatFindsAStep)
{
    const OrderCase& c = GetParam();
    const std::optional<Step> step = NextStep(GridOf(c.position));
    ASSERT_EQ(step.has_value(), c.expected.has_value());
    if (step) {
        EXPECT_EQ(step->technique, *c.expected);
    }
}

// Cell 40 is left with only 9: a naked single placed beside each other technique to see which one
// NextStep takes first.
const CellKeep kNineAlone{40, Digits({9})};

// In every pair here, the technique taken has the lower rating in the finder cases: 15 before 23,
// 20 before 23, 23 before 25, 26 before 30, 32 before 34 and 40 before 42.
const OrderCase kOrderCases[] = {
    {"HiddenSingleBeforeNakedSingle", {std::string(81, '.'), {kSevenOnlyAtEndOfRow4}, {kNineAlone}},
     Technique::HiddenSingleLine},
    {"DirectHiddenPairBeforeNakedSingle",
     {std::string(81, '.'), Join(kFiveEightPairInRow2, {{3, Row(2), {19, 20, 24}}}), {kNineAlone}},
     Technique::DirectHiddenPair},
    {"NakedSingleBeforeDirectHiddenTriple",
     {std::string(81, '.'), Join(kTwoFourNineTripleInColumn6, {{1, Col(6), {6, 15, 42, 69}}}), {kNineAlone}},
     Technique::NakedSingle},
    {"PointingBeforeNakedPair",
     {std::string(81, '.'), {kFourOfBox0InRow0}, {{79, Digits({5, 6})}, {80, Digits({5, 6})}}},
     Technique::Pointing},
    {"XWingBeforeHiddenPair", {std::string(81, '.'), Join(kSevenXWingInRows1And5, kFiveEightPairInRow2), {}},
     Technique::XWing},
    {"HiddenTripleBeforeXYWing", {std::string(81, '.'), kTwoFourNineTripleInColumn6, kXYWingCells},
     Technique::HiddenTriple},
    {"NothingOnASolvedGrid",
     {"534678912672195348198342567859761423426853791713924856961537284287419635345286179", {}, {}},
     std::nullopt},
    {"NothingWhenACellHasNoCandidate", {std::string(81, '.'), {}, {{40, 0}}}, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Order, NextStepOrderTest, testing::ValuesIn(kOrderCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A position that no filling can complete: an empty cell without
// candidates, or a unit where a digit is neither placed nor possible.
struct ContradictionCase {
    const char* name;
    // Candidates struck after all placements are made.
    std::vector<Candidate> strikes;
    std::vector<Candidate> placements;
    bool contradiction;
};

class ContradictionTest : public testing::TestWithParam<ContradictionCase> {};

// Placements go first, then strikes, so a case can strike a digit from the other cells of a unit
// where it is already placed, as FivePlacedInRow8 does.
TEST_P(ContradictionTest, SeesAnEmptyCellOrAMissingDigit)
{
    CandidateGrid grid;
    for (const Candidate& p : GetParam().placements)
        grid.Place(p.cell, p.digit);
    for (const Candidate& s : GetParam().strikes)
        grid.Eliminate(s.cell, s.digit);
    EXPECT_EQ(grid.HasContradiction(), GetParam().contradiction);
}

// All nine candidates of one cell; striking them empties the cell.
std::vector<Candidate> EveryDigitOf(int cell)
{
    std::vector<Candidate> all;
    for (int d = 1; d <= 9; ++d)
        all.push_back({cell, d});
    return all;
}

std::vector<Candidate> DigitInCells(int digit, std::initializer_list<int> cells)
{
    std::vector<Candidate> all;
    for (int cell : cells)
        all.push_back({cell, digit});
    return all;
}

// Row 8 is cells 72–80, column 4 is the cells 4 + 9k, and box 8 covers rows 6–8 by columns 6–8.
// Striking 5 from all nine cells of a unit leaves that unit with no 5.
const ContradictionCase kContradictionCases[] = {
    {"Fresh", {}, {}, false},
    {"CellWithoutCandidates", EveryDigitOf(40), {}, true},
    {"FiveMissingFromRow8", DigitInCells(5, {72, 73, 74, 75, 76, 77, 78, 79, 80}), {}, true},
    {"FiveMissingFromColumn4", DigitInCells(5, {4, 13, 22, 31, 40, 49, 58, 67, 76}), {}, true},
    {"FiveMissingFromBox8", DigitInCells(5, {60, 61, 62, 69, 70, 71, 78, 79, 80}), {}, true},
    // Placed in the unit: no longer a candidate anywhere in it, yet covered.
    {"FivePlacedInRow8", DigitInCells(5, {73, 74, 75, 76, 77, 78, 79, 80}), {{72, 5}}, false},
};

INSTANTIATE_TEST_SUITE_P(Positions, ContradictionTest, testing::ValuesIn(kContradictionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ApplyStepTest, StrikesTheEliminationsAndPlacesThePlacements)
{
    // A fresh grid with every candidate present, so each check below sees only what ApplyStep
    // changed.
    CandidateGrid grid;
    Step step;
    step.technique = Technique::Pointing;
    step.rating = 26;
    // Candidates are written {cell, digit}: 4 is struck from cells 3 and 4, and cell 5 is checked
    // to show that the rest of the row keeps its 4.
    step.eliminations = {{3, 4}, {4, 4}};
    step.placements = {{40, 7}};
    ApplyStep(step, grid);
    EXPECT_FALSE(grid.HasCandidate(3, 4));
    EXPECT_FALSE(grid.HasCandidate(4, 4));
    EXPECT_TRUE(grid.HasCandidate(5, 4));
    EXPECT_EQ(grid.Value(40), 7);
    EXPECT_FALSE(grid.HasCandidate(41, 7));  // a peer of the placed cell
    EXPECT_TRUE(grid.HasCandidate(0, 7));
}

TEST(ApplyStepTest, ADirectPointingOnlyPlaces)
{
    CandidateGrid grid = GridOf({std::string(81, '.'), {kFourOfBox0InRow0, {4, Box(1), {3, 13}}}, {}});
    // The direct step carries only the placement of 4 at cell 13, none of the pointing's strikes.
    const std::optional<Step> step = FindLocking(grid, true);
    ASSERT_TRUE(step.has_value());
    ApplyStep(*step, grid);
    EXPECT_EQ(grid.Value(13), 4);
    // Row 0 beyond box 0 keeps its 4 where no peer of the placed cell is.
    EXPECT_TRUE(grid.HasCandidate(6, 4));
}

// The published rater's figures for puzzles that the techniques of this
// family solve (their hardest step at most 4.4).
struct ReferenceRating {
    // The 81 puzzle characters that open the line.
    std::string puzzle;
    std::string figures;  // "ER/EP/ED"
};

void PrintTo(const ReferenceRating& r, std::ostream* os) { *os << r.puzzle << ' ' << r.figures; }

// Blank lines and lines starting with '#' are skipped. Every other line must hold the 81 puzzle
// characters, one separator, then the figures. A file that cannot be opened gives an empty list.
std::vector<ReferenceRating> ReadReference()
{
    std::vector<ReferenceRating> result;
    // LOGIC_TEST_DATA_DIR must expand to a string literal, since it is joined to the file name by
    // adjacent-literal concatenation.
    std::ifstream in(LOGIC_TEST_DATA_DIR "/ratings_reference.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        // substr(82) skips the separator at index 81. A line of 81 characters or fewer makes
        // substr or stod throw.
        const ReferenceRating entry{line.substr(0, 81), line.substr(82)};
        // stod reads the leading number up to the first '/', which is the ER, so only puzzles
        // rated 4.4 or less are kept.
        if (std::stod(entry.figures) <= 4.4)
            result.push_back(entry);
    }
    return result;
}

// Converts tenths to the rater's notation: 44 gives 4.4, and 120 gives 12.0.
std::string Figure(Rating rating)
{
    return std::to_string(rating / 10) + "." + std::to_string(rating % 10);
}

class ReferenceRatingTest : public testing::TestWithParam<ReferenceRating> {};

// Rates from the cells alone and compares the three figures as one string, such as 2.8/2.8/2.6.
TEST_P(ReferenceRatingTest, MatchesThePublishedRater)
{
    const PuzzleRating rating = Rate(CellsOf(GetParam().puzzle));
    ASSERT_EQ(rating.verdict, Verdict::Rated);
    EXPECT_EQ(Figure(rating.er) + "/" + Figure(rating.ep) + "/" + Figure(rating.ed), GetParam().figures);

    // The summary agrees with the steps.
    int counted = 0;
    // The per-technique counts must add up to the number of steps, so every step is counted
    // exactly once.
    for (const auto& [technique, count] : rating.techniques)
        counted += count;
    EXPECT_EQ(counted, int(rating.steps.size()));
    // The first step rated ER must be of the technique reported as hardest, so a tie goes to the
    // earliest such step.
    const auto hardest = std::find_if(rating.steps.begin(), rating.steps.end(),
                                      [&](const Step& s) { return s.rating == rating.er; });
    ASSERT_NE(hardest, rating.steps.end());
    EXPECT_EQ(hardest->technique, rating.hardest);
}

// ReadReference runs when the tests are registered, and each kept line becomes one test. There is
// no name generator, so the tests are numbered.
INSTANTIATE_TEST_SUITE_P(UpTo44, ReferenceRatingTest, testing::ValuesIn(ReadReference()));

// Catches a missing or truncated data file, which would otherwise leave the suite above with no
// tests instead of failing.
TEST(ReferenceRatingTest, TheReferenceHoldsPuzzlesUpTo44)
{
    EXPECT_GE(ReadReference().size(), 70u);
}

// ED is the first step's rating, EP the hardest up to and including the
// first step that places a digit, ER the hardest of all. The reference
// puzzles all start with a placement; these start with eliminations.
struct FiguresCase {
    const char* name;
    std::string puzzle;
    std::string figures;
};

void PrintTo(const FiguresCase& c, std::ostream* os) { *os << c.name; }

class RateFiguresTest : public testing::TestWithParam<FiguresCase> {};

// Works the figures out again from the steps. placed is updated after ep, so the first placing
// step still counts toward EP. Example: ClaimingBeforeThePlacement runs pointings rated 26, then a
// claiming rated 28, then a placement, which gives ED 2.6 and EP and ER 2.8.
TEST_P(RateFiguresTest, FirstStepHardestUntilAPlacementAndHardest)
{
    const PuzzleRating rating = Rate(CellsOf(GetParam().puzzle));
    ASSERT_EQ(rating.verdict, Verdict::Rated);
    ASSERT_FALSE(rating.steps.empty());
    // Each case must open with eliminations, so ED and EP are not both set by a single placing
    // step.
    EXPECT_TRUE(rating.steps[0].placements.empty());
    Rating er = 0, ep = 0;
    bool placed = false;
    for (const Step& step : rating.steps) {
        er = std::max(er, step.rating);
        if (!placed)
            ep = std::max(ep, step.rating);
        placed = placed || !step.placements.empty();
    }
    EXPECT_EQ(rating.er, er);
    EXPECT_EQ(rating.ep, ep);
    EXPECT_EQ(rating.ed, rating.steps[0].rating);
    EXPECT_EQ(Figure(rating.er) + "/" + Figure(rating.ep) + "/" + Figure(rating.ed), GetParam().figures);
}

INSTANTIATE_TEST_SUITE_P(
    EliminationsFirst, RateFiguresTest,
    testing::Values(
        // Five pointings, a claiming, and only then a placement.
        FiguresCase{"ClaimingBeforeThePlacement",
                    "..3......4.6.......8.231..62...9..715.......8....4...3....7...........9...1.68..7", "2.8/2.8/2.6"},
        // Five pointings, then a direct hidden triple places a digit.
        FiguresCase{"PointingsThenAPlacement",
                    "...3..16..27.........9......48.2.......6..9......8........74.2.3.....5..1........", "2.6/2.6/2.6"}),
    [](const auto& info) { return std::string(info.param.name); });

struct VerdictCase {
    const char* name;
    std::string puzzle;
    Verdict verdict;
};

void PrintTo(const VerdictCase& c, std::ostream* os) { *os << c.name; }

class RateVerdictTest : public testing::TestWithParam<VerdictCase> {};

// Rate must tell puzzles with no solution or with several solutions apart from the ones it rates.
TEST_P(RateVerdictTest, CountsTheSolutionsFirst)
{
    EXPECT_EQ(Rate(CellsOf(GetParam().puzzle)).verdict, GetParam().verdict);
}

// In the second case, cell 8 could take only 9 by its row, but 9 is given at cell 17 in the same
// column and box, so cell 8 can take nothing.
const VerdictCase kVerdictCases[] = {
    {"TwoFivesInARow", "5...5" + std::string(76, '.'), Verdict::NoSolution},
    {"ACellThatCanTakeNothing", "12345678." "........9" + std::string(63, '.'), Verdict::NoSolution},
    {"EmptyBoard", std::string(81, '.'), Verdict::SeveralSolutions},
    {"OnePuzzle", ".........5.43.......89...158....7....3..2.......16.....1.5...68......79.72..3.1..",
     Verdict::Rated},
};

INSTANTIATE_TEST_SUITE_P(Verdicts, RateVerdictTest, testing::ValuesIn(kVerdictCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Every step on generated puzzles agrees with the solution: no digit placed
// where the solution has another, no solution digit struck. Puzzles that
// need the harder families stop where these run out.
std::vector<std::string> ReadSample()
{
    // Lines shorter than 81 characters are skipped, and anything after the 81st character is
    // dropped.
    std::vector<std::string> result;
    std::ifstream in(LOGIC_TEST_DATA_DIR "/random_minimal_sample.txt");
    std::string line;
    while (std::getline(in, line))
        if (line.size() >= 81)
            result.push_back(line.substr(0, 81));
    return result;
}

// Converts the puzzle to the int32 cells StandardBoard reads. The solution overwrites them only
// when Init accepts the puzzle and CountSolutions returns 1. Otherwise the puzzle's own digits
// come back, with 0 for empty cells.
std::array<std::int32_t, 81> SolutionOf(const std::string& puzzle)
{
    std::array<std::int32_t, 81> cells{};
    for (int i = 0; i < 81; ++i)
        cells[i] = CellsOf(puzzle)[i];
    StandardBoard root;
    StandardBoard solution;
    if (root.Init(cells.data()) && CountSolutions(root, 1, &solution) == 1)
        solution.Write(cells.data());
    return cells;
}

class SoundnessTest : public testing::TestWithParam<std::string> {};

// Checks each step against the solution before applying it. After the last step it checks the
// whole grid: filled cells must hold the solution digit, and empty cells must still have it as a
// candidate, since these techniques may stop short of solving.
TEST_P(SoundnessTest, EveryStepAgreesWithTheSolution)
{
    const std::array<std::int32_t, 81> solution = SolutionOf(GetParam());
    CandidateGrid grid = CandidateGrid::FromCells(CellsOf(GetParam()));
    int steps = 0;
    while (std::optional<Step> step = NextStep(grid)) {
        ++steps;
        for (const Candidate& placement : step->placements)
            EXPECT_EQ(placement.digit, solution[placement.cell]) << "placement in cell " << placement.cell;
        for (const Candidate& elimination : step->eliminations)
            EXPECT_NE(elimination.digit, solution[elimination.cell]) << "elimination in cell " << elimination.cell;
        ApplyStep(*step, grid);
        // Stops at the first wrong step, because later steps build on a grid that no longer
        // matches the solution and would only repeat the error.
        if (HasFailure())
            return;
    }
    // Each sample puzzle must give at least one step.
    EXPECT_GT(steps, 0);
    for (int cell = 0; cell < 81; ++cell)
        if (grid.IsEmpty(cell))
            EXPECT_TRUE(grid.HasCandidate(cell, solution[cell])) << "cell " << cell;
        else
            EXPECT_EQ(grid.Value(cell), solution[cell]) << "cell " << cell;
}

INSTANTIATE_TEST_SUITE_P(RandomMinimal, SoundnessTest, testing::ValuesIn(ReadSample()));

// Catches a missing or short sample file, which would otherwise leave the suite above with no
// tests.
TEST(SoundnessTest, TheSampleHoldsFiftyPuzzles)
{
    EXPECT_EQ(ReadSample().size(), 50u);
}

}  // namespace
}  // namespace logic
