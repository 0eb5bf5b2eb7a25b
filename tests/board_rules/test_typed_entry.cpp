// Typed entry: where the arrows and Backspace move the focus, and what a
// typed character does to the cell, grid, the focus and the status text.
#include <gtest/gtest.h>

#include "board_rules_fixture.h"
#include "typed_entry.h"

using rules::BoardSound;
using rules::kNoCell;

// One arrow or Backspace press: the cell the focus is on, the key code, and the cell KeyDownTarget
// must return, or kNoCell.
struct KeyDownCase {
    const char* name;
    int cell;
    int key;
    int target;
};

class KeyDownTargetTest : public ::testing::TestWithParam<KeyDownCase> {};

TEST_P(KeyDownTargetTest, MovesToTheNeighbourOrNowhere)
{
    const KeyDownCase& c = GetParam();
    EXPECT_EQ(rules::KeyDownTarget(c.cell, c.key), c.target);
}

// Left and right follow reading order across row ends: left from 9 goes to 8 and right from 8 goes
// to 9. Up and down move by 9. Every edge gives kNoCell without wrapping, and Backspace moves like
// left. A key code outside the named ones moves nothing.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyDownTargetTest,
    ::testing::Values(
        KeyDownCase{"LeftWithinRow", 10, rules::kLeftKey, 9},
        KeyDownCase{"LeftFromRowStartToRowAbove", 9, rules::kLeftKey, 8},
        KeyDownCase{"LeftStopsAtFirstCell", 0, rules::kLeftKey, kNoCell},
        KeyDownCase{"BackspaceGoesLeft", 40, rules::kBackspaceKey, 39},
        KeyDownCase{"BackspaceStopsAtFirstCell", 0, rules::kBackspaceKey, kNoCell},
        KeyDownCase{"RightFromRowEndToRowBelow", 8, rules::kRightKey, 9},
        KeyDownCase{"RightStopsAtLastCell", 80, rules::kRightKey, kNoCell},
        KeyDownCase{"UpFromSecondRow", 9, rules::kUpKey, 0},
        KeyDownCase{"UpStopsInTopRow", 8, rules::kUpKey, kNoCell},
        KeyDownCase{"DownFromTopRow", 0, rules::kDownKey, 9},
        KeyDownCase{"DownIntoLastCell", 71, rules::kDownKey, 80},
        KeyDownCase{"DownStopsInBottomRow", 72, rules::kDownKey, kNoCell},
        KeyDownCase{"OtherKeysMoveNothing", 40, 46, kNoCell}),
    [](const auto& info) { return std::string(info.param.name); });

// One typed character on one cell, with the state CellKeyPress must leave behind.
struct KeyPressCase {
    const char* name;
    std::string board;  // grid and texts before the key
    bool given;         // the cell is a given
    int cell;
    char key;
    // Expected afterwards:
    char takenKey;
    std::string text;
    int gridValue;
    int focus;  // the focus starts on the cell
    bool caretOnly;
    std::string status;  // starts as "before"
    BoardSound sound;
};

class CellKeyPressTest : public BoardRulesTest, public ::testing::WithParamInterface<KeyPressCase> {};

TEST_P(CellKeyPressTest, ChangesCellGridFocusAndStatus)
{
    const KeyPressCase& c = GetParam();
    // Status is set to "before" so each case can show whether the key cleared it (most expect "")
    // or left it alone (the given cells).
    Enter(c.board);
    if (c.given)
        state.kinds[c.cell] = rules::CellKind::Given;
    state.focus = c.cell;
    state.status = "before";

    char key = c.key;
    const BoardSound sound = rules::CellKeyPress(state, c.cell, key);

    EXPECT_EQ(key, c.takenKey);
    EXPECT_EQ(state.texts[c.cell], c.text);
    EXPECT_EQ(grid[c.cell], c.gridValue);
    EXPECT_EQ(state.focus, c.focus);
    EXPECT_EQ(state.focusCaretOnly, c.caretOnly);
    EXPECT_EQ(state.status, c.status);
    EXPECT_EQ(sound, c.sound);
}

namespace {

// Boards are 81 characters where a space is an empty cell. In kFiveInTopRow, index 3 is row 0,
// column 3, in the same row and box as cell 0.
const std::string kEmpty(81, ' ');
// A 5 in (0, 3): the 5 is refused everywhere else in row 0 and box 1.
const std::string kFiveInTopRow = "   5" + std::string(77, ' ');
// The cell (0, 0) holding the 1 it has in the solution.
const std::string kOneInFirstCell = "1" + std::string(80, ' ');
// The solved board with (8, 8) empty: its 2 completes the board.
const std::string kLastCellOpen = std::string(kSolvedBoard.substr(0, 80)) + " ";
// kept as a std::string so it can stand in KeyPressCase's status field.
const std::string kSolvedText = rules::kSolvedText;

}  // namespace

// An accepted digit moves the focus to the next cell with caretOnly set, and cell 80 wraps to 0. A
// refused digit, including the cell's own digit typed again, beeps and stays. Zero, space, letters
// and control or high bytes blank the cell and move on, while Backspace blanks and stays. A given
// beeps and keeps text, grid and status. Filling cell 80 of kLastCellOpen sets kSolvedText with
// the Information sound.
INSTANTIATE_TEST_SUITE_P(
    Keys, CellKeyPressTest,
    ::testing::Values(
        KeyPressCase{"AcceptedDigitMovesOnWithCaretOnly", kEmpty, false, 0, '5',
                     '5', "5", 5, 1, true, "", BoardSound::None},
        KeyPressCase{"DigitInLastCellMovesToFirst", kEmpty, false, 80, '7',
                     '7', "7", 7, 0, true, "", BoardSound::None},
        KeyPressCase{"RefusedDigitBeepsAndStays", kFiveInTopRow, false, 0, '5',
                     ' ', " ", 0, 0, false, "", BoardSound::DefaultBeep},
        KeyPressCase{"SameDigitAgainIsRefused", kOneInFirstCell, false, 0, '1',
                     ' ', " ", 0, 0, false, "", BoardSound::DefaultBeep},
        KeyPressCase{"OtherDigitOverFilledCell", kOneInFirstCell, false, 0, '2',
                     '2', "2", 2, 1, true, "", BoardSound::None},
        KeyPressCase{"ZeroBlanksAndMovesOn", kOneInFirstCell, false, 0, '0',
                     ' ', " ", 0, 1, false, "", BoardSound::None},
        KeyPressCase{"SpaceBlanksAndMovesOn", kOneInFirstCell, false, 0, ' ',
                     ' ', " ", 0, 1, false, "", BoardSound::None},
        KeyPressCase{"LetterBlanksAndMovesOn", kOneInFirstCell, false, 0, 'a',
                     ' ', " ", 0, 1, false, "", BoardSound::None},
        KeyPressCase{"EnterBlanksAndMovesOn", kOneInFirstCell, false, 0, '\r',
                     ' ', " ", 0, 1, false, "", BoardSound::None},
        KeyPressCase{"CtrlVBlanksAndMovesOn", kOneInFirstCell, false, 0, '\x16',
                     ' ', " ", 0, 1, false, "", BoardSound::None},
        KeyPressCase{"HighByteBlanksAndMovesOn", kOneInFirstCell, false, 0, '\xb1',
                     ' ', " ", 0, 1, false, "", BoardSound::None},
        KeyPressCase{"BackspaceBlanksAndStays", kOneInFirstCell, false, 0, '\b',
                     ' ', " ", 0, 0, false, "", BoardSound::None},
        KeyPressCase{"GivenBeepsAndKeepsEverything", kOneInFirstCell, true, 0, '2',
                     '2', "1", 1, 0, false, "before", BoardSound::DefaultBeep},
        KeyPressCase{"GivenBeepsForBackspaceToo", kOneInFirstCell, true, 0, '\b',
                     '\b', "1", 1, 0, false, "before", BoardSound::DefaultBeep},
        KeyPressCase{"LastDigitCongratulates", kLastCellOpen, false, 80, '2',
                     '2', "2", 2, 0, true, kSolvedText, BoardSound::Information}),
    [](const auto& info) { return std::string(info.param.name); });

using CheckCompletionTest = BoardRulesTest;

// Completion depends only on the grid having no 0. A grid of all 1s therefore gives Information
// and kSolvedText, and zeroing one cell turns it back to None with an empty status.
TEST_F(CheckCompletionTest, LooksAtGridOnly)
{
    // A full grid of clashing values still counts as complete.
    std::fill(std::begin(grid), std::end(grid), 1);
    EXPECT_EQ(rules::CheckCompletion(state), BoardSound::Information);
    EXPECT_EQ(state.status, rules::kSolvedText);

    grid[40] = 0;
    EXPECT_EQ(rules::CheckCompletion(state), BoardSound::None);
    EXPECT_EQ(state.status, "");
}

using CellKeyDownTest = BoardRulesTest;

// CellKeyDown returns whether the focus moved. A move clears focusCaretOnly, so the new cell's
// text is selected. From cell 1 in the top row, up returns false and leaves the focus where it is.
TEST_F(CellKeyDownTest, MovesFocusWithSelection)
{
    state.focus = 10;
    state.focusCaretOnly = true;
    EXPECT_TRUE(rules::CellKeyDown(state, 10, rules::kUpKey));
    EXPECT_EQ(state.focus, 1);
    EXPECT_FALSE(state.focusCaretOnly);
    EXPECT_FALSE(rules::CellKeyDown(state, 1, rules::kUpKey));
    EXPECT_EQ(state.focus, 1);
}
