// Pop-up entry: the chosen digit or blank goes into the focused editable cell.
#include <gtest/gtest.h>

#include "board_rules_fixture.h"
#include "popup_entry.h"
#include "typed_entry.h"

using rules::BoardSound;
using rules::kNoCell;

// Enter writes the board, and given then marks cell 0 as Given. text and gridValue describe cell 0
// after the call, and status is compared against the preset "before".
struct PopupCase {
    const char* name;
    std::string board;
    bool given;
    int focus;  // kNoCell: no cell holds the focus
    int digit;  // 0: blank
    // Expected for cell 0, and the status text (it starts as "before"):
    std::string text;
    int gridValue;
    std::string status;
    BoardSound sound;
};

class PopupEntryTest : public BoardRulesTest, public ::testing::WithParamInterface<PopupCase> {};

TEST_P(PopupEntryTest, AppliesTheChoiceToTheFocusedCell)
{
    const PopupCase& c = GetParam();
    Enter(c.board);
    if (c.given)
        state.kinds[0] = rules::CellKind::Given;
    state.focus = c.focus;
    state.status = "before";

    // Only cell 0 is checked. With focus on cell 5, cell 0 keeps its 1 while the status still
    // empties.
    const BoardSound sound = rules::ApplyDigitToAllCells(state, c.digit);

    EXPECT_EQ(state.texts[0], c.text);
    EXPECT_EQ(grid[0], c.gridValue);
    EXPECT_EQ(state.focus, c.focus);
    EXPECT_EQ(state.status, c.status);
    EXPECT_EQ(sound, c.sound);
}

namespace {

const std::string kEmpty(81, ' ');
const std::string kFourInTopRow = "   4" + std::string(77, ' ');
const std::string kOneInFirstCell = "1" + std::string(80, ' ');
// The solved board with (0, 0) empty: its 1 completes the board.
const std::string kFirstCellOpen = " " + std::string(kSolvedBoard.substr(1));

}  // namespace

// RefusedDigit fails because row 0 already holds 4 at cell 3. Choosing 1 again on a cell holding 1
// beeps and leaves it empty. LastDigitCongratulates fills the board's only hole with its 1, giving
// the solved text and the Information sound. A Given cell and a missing focus change nothing.
INSTANTIATE_TEST_SUITE_P(
    Choices, PopupEntryTest,
    ::testing::Values(
        PopupCase{"AcceptedDigit", kEmpty, false, 0, 4, "4", 4, "", BoardSound::None},
        PopupCase{"RefusedDigitKeepsStatus", kFourInTopRow, false, 0, 4, "", 0, "before",
                  BoardSound::DefaultBeep},
        PopupCase{"SameDigitAgainIsRefused", kOneInFirstCell, false, 0, 1, "", 0, "before",
                  BoardSound::DefaultBeep},
        PopupCase{"BlankEmptiesTextAndStatus", kOneInFirstCell, false, 0, 0, "", 0, "",
                  BoardSound::None},
        PopupCase{"LastDigitCongratulates", kFirstCellOpen, false, 0, 1, "1", 1,
                  rules::kSolvedText, BoardSound::Information},
        PopupCase{"GivenIsLeftAlone", kOneInFirstCell, true, 0, 0, "1", 1, "before",
                  BoardSound::None},
        PopupCase{"NoFocusChangesNothing", kOneInFirstCell, false, kNoCell, 0, "1", 1, "before",
                  BoardSound::None},
        PopupCase{"FocusElsewhereLeavesCellAlone", kOneInFirstCell, false, 5, 2, "1", 1, "",
                  BoardSound::None}),
    [](const auto& info) { return std::string(info.param.name); });
