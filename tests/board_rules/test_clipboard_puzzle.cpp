// The clipboard's puzzle text: the first puzzle found opened as the set
// problem, and the board written as one line.
#include <gtest/gtest.h>

#include "board_rules_fixture.h"
#include "clipboard_puzzle.h"

using rules::CellKind;

namespace {

// The solved board with the given cells emptied.
std::string Holes(std::initializer_list<int> holes)
{
    std::string board(kSolvedBoard);
    for (int cell : holes)
        board[cell] = ' ';
    return board;
}

// A board as text, each empty cell written as '.'.
std::string Dotted(std::string board)
{
    for (char& c : board)
        if (c == ' ')
            c = '.';
    return board;
}

struct PasteCase {
    const char* name;
    std::string text;
    std::string opened;  // the puzzle opened; empty when none is found
};

}  // namespace

class PastePuzzleTest : public BoardRulesTest, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(PastePuzzleTest, OpensFirstPuzzleOrChangesNothing)
{
    Enter(WithHoles({0, 1, 2}));
    state.kinds[40] = CellKind::Given;
    state.status = "before";
    const rules::BoardWindowState before = state;
    const std::string gridBefore = Digits(grid);
    const std::string problemBefore = Digits(problem);

    const bool opened = rules::PastePuzzle(state, GetParam().text);

    if (GetParam().opened.empty()) {
        EXPECT_FALSE(opened);
        EXPECT_EQ(state.texts, before.texts);
        EXPECT_EQ(state.kinds, before.kinds);
        EXPECT_EQ(state.problemSet, before.problemSet);
        EXPECT_EQ(state.status, before.status);
        EXPECT_EQ(Digits(grid), gridBefore);
        EXPECT_EQ(Digits(problem), problemBefore);
        return;
    }
    EXPECT_TRUE(opened);
    EXPECT_TRUE(state.problemSet);
    EXPECT_EQ(Digits(grid), GetParam().opened);
    EXPECT_EQ(Digits(problem), GetParam().opened);
    EXPECT_EQ(state.status, "");
    for (int cell = 0; cell < rules::kCells; ++cell) {
        const bool digit = GetParam().opened[cell] != ' ';
        EXPECT_EQ(state.texts[cell], std::string(1, GetParam().opened[cell])) << cell;
        // The old given, released, stays white where the new puzzle is empty.
        const CellKind empty = cell == 40 ? CellKind::Released : CellKind::Plain;
        EXPECT_EQ(state.kinds[cell], digit ? CellKind::Given : empty) << cell;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PastePuzzleTest,
    ::testing::Values(
        PasteCase{"Dots", Dotted(Holes({5, 80})), Holes({5, 80})},
        PasteCase{"CommentAfter", Dotted(Holes({7})) + " # a comment\nmore",
                  Holes({7})},
        PasteCase{"RepeatedDigits", "99" + std::string(79, '.'), "99" + std::string(79, ' ')},
        // A board without a given is no puzzle, whatever its blanks are.
        PasteCase{"EmptyBoardOfZeros", std::string(81, '0'), ""},
        PasteCase{"EmptyBoardOfX", std::string(81, 'x'), ""},
        PasteCase{"EmptyBoardOfUnderscores", std::string(100, '_'), ""},
        PasteCase{"EmptyBoardThenPuzzle", std::string(81, 'X') + "\n" + Dotted(Holes({3})), Holes({3})},
        PasteCase{"CommentTouchingTheCells", Dotted(Holes({4})) + "x", ""},
        PasteCase{"NoPuzzle", "hello", ""},
        PasteCase{"ShortLine", std::string(80, '1'), ""},
        PasteCase{"EmptyText", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

using BoardLineTest = BoardRulesTest;

TEST_F(BoardLineTest, CellsAsShownWithDotsForEmpty)
{
    Enter(WithHoles({0, 80}));
    state.texts[1] = "";      // empty text
    state.texts[2] = "0";     // a zero is no digit
    state.texts[3] = "75";    // only the first character counts
    state.texts[4] = "A";
    state.kinds[5] = CellKind::Given;
    std::string expected = Dotted(WithHoles({0, 1, 2, 4, 80}));
    expected[3] = '7';

    EXPECT_EQ(rules::BoardLine(state), expected);
}

TEST_F(BoardLineTest, EmptyBoardIsAllDots)
{
    Enter(std::string(81, ' '));
    EXPECT_EQ(rules::BoardLine(state), std::string(81, '.'));
}
