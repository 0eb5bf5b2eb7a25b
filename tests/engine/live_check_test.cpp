// The board's number of fillings, its status-bar words, and the finder of
// the digits that leave a board without a filling.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "board_state.h"
#include "board_text.h"
#include "cell_name.h"
#include "search_stop.h"
#include "solution_count.h"
#include "solution_count_text.h"
#include "wrong_digit_finder.h"
#include "wrong_digit_message.h"

namespace {

Board With(Board board, std::initializer_list<std::pair<int, int>> changes)
{
    for (auto [index, value] : changes)
        board[index] = value;
    return board;
}

// The first solution of the empty board: complete and obeying the rule.
const Board kFirst = BoardFromText(
    "123456789456789123789123456214365897365897214897214365531642978642978531978531642");
// The six cells where the two smallest solutions of the empty board differ.
const Board kTwoFillings = With(kFirst, {{65, 0}, {68, 0}, {71, 0}, {74, 0}, {77, 0}, {80, 0}});
// 1..8 in the top row and a 9 in the middle row's last cell: (0, 8) takes nothing.
const Board kTopRowBlocked = BoardFromText(
    "12345678." "........." "........." "........." "........9" "........." "........."
    "........." ".........");
// A minimal puzzle with exactly one solution (the first of random_minimal_5000.txt).
const Board kPuzzle = BoardFromText(
    "..183.2....9........8..23.7.......3.81.45..6..7..9...8..76...2.....4.1..3......4.");
// The puzzle with its given at (0, 6) changed from 2 to 9 or to 5: neither
// breaks the rule, both leave no filling. With the 9 only that cell's emptying
// helps; with the 5, emptying the given 1 at (0, 2) already does.
const Board kPuzzleWrong9 = With(kPuzzle, {{6, 9}});
const Board kPuzzleWrong5 = With(kPuzzle, {{6, 5}});
// Cell (0, 0) is shut out of every digit by the rest of its box (1..8) and a
// 9 in its row; cell (4, 4) likewise by its box and a 9 at (4, 6). No single
// cell's emptying opens both, and the first pair that does is the 9 at (0, 3)
// with the 1 at (3, 3).
const Board kElevenGivens =
    BoardFromText("...............39............4..23.3........8.................84................9");
const Board kTwoBlockedCells = BoardFromText(
    ".129....." "345......" "678......" "...123..." "...4.59.." "...678..." "........."
    "........." ".........");
// The same with a third such cell at (8, 8): two cells cannot open three.
const Board kThreeBlockedCells = BoardFromText(
    ".129....." "345......" "678......" "...123..." "...4.59.." "...678..." "......123"
    "......456" "..9...78.");

// A case's description as a test name: letters and digits, '_' for the rest.
std::string TestName(std::string text)
{
    std::replace_if(
        text.begin(), text.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
    return text;
}

struct CountCase {
    const char* name;
    Board board;
    SolutionCount expected;
};

std::ostream& operator<<(std::ostream& out, const CountCase& c)
{
    return out << c.name;
}

class CountFillingsTest : public testing::TestWithParam<CountCase> {};

TEST_P(CountFillingsTest, CountsUpToTwo)
{
    Board board = GetParam().board;
    EXPECT_EQ(CountFillings(board), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, CountFillingsTest,
    testing::Values(
        CountCase{"empty board", Board{}, SolutionCount::TwoOrMore},
        CountCase{"six cells with two fillings", kTwoFillings, SolutionCount::TwoOrMore},
        CountCase{"minimal puzzle", kPuzzle, SolutionCount::One},
        CountCase{"one hole", With(kFirst, {{40, 0}}), SolutionCount::One},
        CountCase{"complete board", kFirst, SolutionCount::One},
        // Like the solver, a board without an empty cell is its own filling.
        CountCase{"complete, a digit twice in a row", With(kFirst, {{0, 2}}), SolutionCount::One},
        CountCase{"complete, a value that is no digit", With(kFirst, {{0, 12}}),
                  SolutionCount::One},
        // Givens are not checked against each other: (8, 8) still takes its 2.
        CountCase{"a digit twice in a row, one hole", With(kFirst, {{0, 2}, {80, 0}}),
                  SolutionCount::One},
        CountCase{"a value that is no digit blocks nothing", With(kFirst, {{0, 12}, {80, 0}}),
                  SolutionCount::One},
        CountCase{"top row blocked", kTopRowBlocked, SolutionCount::None},
        CountCase{"puzzle with a wrong 9", kPuzzleWrong9, SolutionCount::None},
        CountCase{"puzzle with a wrong 5", kPuzzleWrong5, SolutionCount::None},
        CountCase{"two blocked cells", kTwoBlockedCells, SolutionCount::None},
        // 3 twice in row 3 and in column 6, 8 twice in column 8: the count
        // meets positions that only a digit's places over rows, columns and
        // boxes together refute.
        CountCase{"eleven givens, three of them repeated", kElevenGivens, SolutionCount::TwoOrMore},
        CountCase{"the same with a 7 more", With(kElevenGivens, {{42, 7}}), SolutionCount::TwoOrMore},
        // The 2 at (8, 7) repeats one in its column and shuts (8, 8) out.
        CountCase{"a digit twice in a column, a hole shut out", With(kFirst, {{79, 2}, {80, 0}}),
                  SolutionCount::None}),
    [](const auto& info) { return TestName(info.param.name); });

TEST(CountFillings, LeavesTheBoardArraysAlone)
{
    Load(grid, kFirst);
    Load(problem, kTopRowBlocked);
    Load(snapshot, kTwoFillings);
    EXPECT_EQ(CountFillings(kPuzzle), SolutionCount::One);
    EXPECT_EQ(CopyOf(grid), kFirst);
    EXPECT_EQ(CopyOf(problem), kTopRowBlocked);
    EXPECT_EQ(CopyOf(snapshot), kTwoFillings);
}

TEST(CountFillings, StopsWhenAsked)
{
    SearchStop stop;
    ScopedSearchStop scope(&stop);
    EXPECT_EQ(CountFillings(kPuzzle), SolutionCount::One) << "not asked yet";
    stop.Request();
    for (const Board& board : {Board{}, kPuzzle, kTopRowBlocked, kFirst})
        EXPECT_EQ(CountFillings(board), SolutionCount::Stopped);
}

TEST(SolutionCountText, WordsOfTheStatusBar)
{
    EXPECT_EQ(rules::SolutionCountText(SolutionCount::None), "解: なし");
    EXPECT_EQ(rules::SolutionCountText(SolutionCount::One), "解: 1つ");
    EXPECT_EQ(rules::SolutionCountText(SolutionCount::TwoOrMore), "解: 2つ以上");
    EXPECT_EQ(rules::SolutionCountText(SolutionCount::Stopped), "");
    EXPECT_STREQ(rules::kCountingText, "解: 計算中");
}

struct FinderCase {
    const char* name;
    Board board;
    WrongDigitOutcome outcome;
    std::vector<int> cells;
    std::string message;
};

std::ostream& operator<<(std::ostream& out, const FinderCase& c)
{
    return out << c.name;
}

class WrongDigitFinderTest : public testing::TestWithParam<FinderCase> {};

TEST_P(WrongDigitFinderTest, FindsTheFirstSmallestFix)
{
    const FinderCase& c = GetParam();
    const WrongDigitResult result = FindWrongDigits(c.board);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.cells, c.cells);
    EXPECT_EQ(rules::WrongDigitMessage(result), c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, WrongDigitFinderTest,
    testing::Values(
        FinderCase{"wrong 9 in a puzzle", kPuzzleWrong9, WrongDigitOutcome::Found, {6},
                   "次のマスを見直してください: 1行7列"},
        FinderCase{"wrong 5 in a puzzle, an earlier cell is enough", kPuzzleWrong5,
                   WrongDigitOutcome::Found, {2}, "次のマスを見直してください: 1行3列"},
        FinderCase{"top row blocked", kTopRowBlocked, WrongDigitOutcome::Found, {0},
                   "次のマスを見直してください: 1行1列"},
        FinderCase{"two blocked cells need a pair", kTwoBlockedCells, WrongDigitOutcome::Found,
                   {3, 30}, "次のマスを見直してください: 1行4列、4行4列"},
        FinderCase{"three blocked cells", kThreeBlockedCells, WrongDigitOutcome::NotFound, {},
                   "2マスまでの見直しでは解けるようになりません"},
        FinderCase{"solvable puzzle", kPuzzle, WrongDigitOutcome::AlreadySolvable, {}, ""},
        FinderCase{"complete board", kFirst, WrongDigitOutcome::AlreadySolvable, {}, ""},
        FinderCase{"empty board", Board{}, WrongDigitOutcome::AlreadySolvable, {}, ""}),
    [](const auto& info) { return TestName(info.param.name); });

// Whatever the board, the fix reported is the first of its size in reading
// order: it makes the board solvable and no earlier cell alone does.
TEST(WrongDigitFinder, ReportsTheFirstSingleInReadingOrder)
{
    for (int index = 0; index < 81; ++index) {
        if (kPuzzle[index] == 0)
            continue;
        for (int digit = 1; digit <= 9; ++digit) {
            const Board board = With(kPuzzle, {{index, digit}});
            if (digit == kPuzzle[index] || CountFillings(board) != SolutionCount::None)
                continue;
            const WrongDigitResult result = FindWrongDigits(board);
            ASSERT_EQ(result.outcome, WrongDigitOutcome::Found) << index << " " << digit;
            ASSERT_EQ(result.cells.size(), 1u) << index << " " << digit;
            const int fix = result.cells[0];
            EXPECT_LE(fix, index) << "emptying the changed cell gives back the puzzle";
            EXPECT_NE(CountFillings(With(board, {{fix, 0}})), SolutionCount::None);
            for (int earlier = 0; earlier < fix; ++earlier) {
                if (board[earlier] == 0)
                    continue;
                EXPECT_EQ(CountFillings(With(board, {{earlier, 0}})), SolutionCount::None)
                    << index << " " << digit << " " << earlier;
            }
        }
    }
}

// The cells of `puzzle` that hold a digit, as the givens of a set problem.
std::array<bool, 81> GivensOf(const Board& puzzle)
{
    std::array<bool, 81> givens{};
    for (int index = 0; index < 81; ++index)
        givens[index] = puzzle[index] != 0;
    return givens;
}

// A puzzle set as the problem, with the user's digits typed after.
const Board kNewspaperPuzzle = BoardFromText(
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079");

struct GivensCase {
    const char* name;
    Board board;
    std::array<bool, 81> givens;
    std::vector<int> cells;
    std::string message;
};

std::ostream& operator<<(std::ostream& out, const GivensCase& c)
{
    return out << c.name;
}

class WrongDigitFinderGivensTest : public testing::TestWithParam<GivensCase> {};

TEST_P(WrongDigitFinderGivensTest, NamesTypedDigitsBeforeGivens)
{
    const GivensCase& c = GetParam();
    const WrongDigitResult result = FindWrongDigitsEntriesFirst(c.board, c.givens);
    EXPECT_EQ(result.outcome, WrongDigitOutcome::Found);
    EXPECT_EQ(result.cells, c.cells);
    EXPECT_EQ(rules::WrongDigitMessage(result), c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, WrongDigitFinderGivensTest,
    testing::Values(
        // Emptying the given 1 at (0, 2) helps too, and comes first in reading order.
        GivensCase{"typed digit after a given that would do", kPuzzleWrong5,
                   GivensOf(With(kPuzzle, {{6, 0}})), {6}, "次のマスを見直してください: 1行7列"},
        GivensCase{"two typed digits before a pair with a given",
                   With(kNewspaperPuzzle, {{2, 1}, {72, 2}}), GivensOf(kNewspaperPuzzle), {2, 72},
                   "次のマスを見直してください: 1行3列、9行1列"},
        GivensCase{"only givens: a single before any pair", kTopRowBlocked,
                   GivensOf(kTopRowBlocked), {0}, "次のマスを見直してください: 1行1列"},
        GivensCase{"no givens: reading order", kPuzzleWrong5, std::array<bool, 81>{}, {2},
                   "次のマスを見直してください: 1行3列"},
        GivensCase{"pair of givens when typed digits do not help", kTwoBlockedCells,
                   GivensOf(kTwoBlockedCells), {3, 30}, "次のマスを見直してください: 1行4列、4行4列"}),
    [](const auto& info) { return TestName(info.param.name); });

TEST(WrongDigitFinder, LeavesTheBoardArraysAlone)
{
    Load(grid, kFirst);
    Load(problem, kTopRowBlocked);
    FindWrongDigits(kTwoBlockedCells);
    EXPECT_EQ(CopyOf(grid), kFirst);
    EXPECT_EQ(CopyOf(problem), kTopRowBlocked);
}

TEST(WrongDigitFinder, StopsWhenAsked)
{
    SearchStop stop;
    stop.Request();
    ScopedSearchStop scope(&stop);
    for (const Board& board : {kPuzzleWrong9, kTwoBlockedCells, kThreeBlockedCells, kPuzzle}) {
        const WrongDigitResult result = FindWrongDigits(board);
        EXPECT_EQ(result.outcome, WrongDigitOutcome::Stopped);
        EXPECT_TRUE(result.cells.empty());
        EXPECT_EQ(rules::WrongDigitMessage(result), "");
    }
}

TEST(WrongDigitFinder, NamesCellsFromOne)
{
    EXPECT_EQ(rules::CellName(0, false), "1行1列");
    EXPECT_EQ(rules::CellName(22, false), "3行5列");
    EXPECT_EQ(rules::CellName(55, false), "7行2列");
    EXPECT_EQ(rules::CellName(80, false), "9行9列");
    const WrongDigitResult two{WrongDigitOutcome::Found, {22, 55}};
    EXPECT_EQ(rules::WrongDigitMessage(two), "次のマスを見直してください: 3行5列、7行2列");
}

}  // namespace
