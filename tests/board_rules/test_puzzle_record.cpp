// Stored puzzles: reading a record onto the board, and the string saved
// for the givens.
#include <gtest/gtest.h>

#include "board_rules_fixture.h"
#include "problem_setting.h"
#include "puzzle_record.h"
#include "typed_entry.h"

using rules::CellKind;

// Tests how stored puzzle records reach the board fixture's state and how the givens are saved
// back. RecordValue must read a byte as a value only for '1' to '9'. OpenPuzzle must replace grid,
// problem, texts and kinds from a record, mark the problem set and clear the status, opening bad
// or missing bytes as empty Plain cells. GivenCellsPuzzle must save the Given cells only, and
// BoardPuzzle gives the givens while a problem is set and every digit on the board otherwise.
struct RecordCase {
    const char* name;
    std::string puzzle;
    int cell;
    int value;
};

class RecordValueTest : public ::testing::TestWithParam<RecordCase> {};

TEST_P(RecordValueTest, OnlyDigitsOneToNineAreValues)
{
    // PastShortRecord reads cell 2 of the two-byte "12" and must get 0, as must '0', letters,
    // punctuation and a byte above 127.
    EXPECT_EQ(rules::RecordValue(GetParam().puzzle, GetParam().cell), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, RecordValueTest,
    ::testing::Values(RecordCase{"Digit", "7", 0, 7}, RecordCase{"Nine", "9", 0, 9},
                      RecordCase{"Space", " ", 0, 0}, RecordCase{"Zero", "0", 0, 0},
                      RecordCase{"Letter", "A", 0, 0}, RecordCase{"Colon", ":", 0, 0},
                      RecordCase{"Slash", "/", 0, 0}, RecordCase{"HighByte", "\x82", 0, 0},
                      RecordCase{"PastShortRecord", "12", 2, 0}),
    [](const auto& info) { return std::string(info.param.name); });

using PuzzleRecordTest = BoardRulesTest;

TEST_F(PuzzleRecordTest, OpenReplacesBoardAndSetsIt)
{
    Enter(std::string(kSolvedBoard));
    state.kinds[3] = CellKind::Given;
    state.status = "before";

    // The record has cells 0 and 80 empty and a 2 at cell 1, so cell 1 opens as a Given while cell
    // 0 becomes Plain with a space, and the status set above must be cleared.
    rules::OpenPuzzle(state, WithHoles({0, 80}));

    EXPECT_TRUE(state.problemSet);
    EXPECT_EQ(Digits(grid), WithHoles({0, 80}));
    EXPECT_EQ(Digits(problem), WithHoles({0, 80}));
    EXPECT_EQ(state.texts[0], " ");
    EXPECT_EQ(state.texts[1], "2");
    EXPECT_EQ(state.kinds[0], CellKind::Plain);
    EXPECT_EQ(state.kinds[1], CellKind::Given);
    EXPECT_EQ(state.status, "");
}

TEST_F(PuzzleRecordTest, DamagedBytesOpenAsEmptyCells)
{
    std::string damaged(kSolvedBoard);
    damaged[0] = 'A';
    damaged[1] = '0';
    damaged.resize(79);  // short: (8, 7) and (8, 8) are missing

    // Cells 0 and 1 hold 'A' and '0', and cells 79 and 80 lie past the 79-byte end; all four must
    // open as empty Plain cells.
    rules::OpenPuzzle(state, damaged);

    for (int cell : {0, 1, 79, 80}) {
        EXPECT_EQ(grid[cell], 0) << cell;
        EXPECT_EQ(problem[cell], 0) << cell;
        EXPECT_EQ(state.texts[cell], " ") << cell;
        EXPECT_EQ(state.kinds[cell], CellKind::Plain) << cell;
    }
    // The board is not full: filling the other three cells does not complete it.
    char key = '2';
    rules::CellKeyPress(state, 80, key);
    key = '4';
    rules::CellKeyPress(state, 79, key);
    key = '2';
    rules::CellKeyPress(state, 1, key);
    EXPECT_EQ(state.status, "");
}

TEST_F(PuzzleRecordTest, SavedStringHoldsOnlyTheGivens)
{
    Enter("12" + std::string(79, ' '));
    state.kinds[0] = CellKind::Given;
    state.kinds[5] = CellKind::Given;  // a given whose text was edited away
    state.texts[5] = "x";
    // The 2 at cell 1 is left out because that cell is not a Given, and the Given at cell 5 is
    // saved as a space because its text is not a digit.
    EXPECT_EQ(rules::GivenCellsPuzzle(state), "1" + std::string(80, ' '));
}

// The board's puzzle that 問題の分析 and printing take: one rule for both.
struct BoardPuzzleCase {
    const char* name;
    std::string before;     // the board when 問題設定 is chosen
    bool set;               // 問題設定 chosen
    bool released;          // then 設定解除
    std::string typedAfter; // digits entered after that (a space: none)
    std::string puzzle;     // the board's puzzle
};

class BoardPuzzleTest : public BoardRulesTest, public ::testing::WithParamInterface<BoardPuzzleCase> {};

TEST_P(BoardPuzzleTest, IsTheGivensWhenAProblemIsSetElseEveryDigit)
{
    const BoardPuzzleCase& c = GetParam();
    // Short case strings are padded with spaces to kCells, so "12" means a 1 and a 2 in cells 0
    // and 1 and every other cell empty.
    const auto padded = [](std::string board) {
        board.resize(rules::kCells, ' ');
        return board;
    };
    Enter(padded(c.before));
    if (c.set)
        rules::SetProblem(state);
    if (c.released)
        rules::ReleaseProblem(state);
    const std::string typed = padded(c.typedAfter);
    // Typed digits are written straight into texts and grid, leaving kinds as they were.
    for (int cell = 0; cell < rules::kCells; ++cell)
        if (typed[cell] != ' ') {
            state.texts[cell] = std::string(1, typed[cell]);
            grid[cell] = typed[cell] - '0';
        }
    const std::array<std::int32_t, 81> puzzle = rules::BoardPuzzle(state);
    EXPECT_EQ(Digits(puzzle.data()), padded(c.puzzle));
}

// A problem set from "12" keeps the 7 typed at cell 3 out of the puzzle; with no problem set, or
// after release, the 7 counts, and a problem set on an empty board stays empty whatever is typed.
INSTANTIATE_TEST_SUITE_P(
    Boards, BoardPuzzleTest,
    ::testing::Values(BoardPuzzleCase{"NoProblemSet", "12", false, false, "   7", "12 7"},
                      BoardPuzzleCase{"SetOnAnEmptyBoardThenTyped", "", true, false, "123", ""},
                      BoardPuzzleCase{"SetWithGivensThenTyped", "12", true, false, "   7", "12"},
                      BoardPuzzleCase{"SetThenReleased", "12", true, true, "   7", "12 7"}),
    [](const auto& info) { return std::string(info.param.name); });
