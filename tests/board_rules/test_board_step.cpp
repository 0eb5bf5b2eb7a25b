// A step of the board's history: which changes make one, what an undo puts
// back, and the one character a cell keeps after its own editing.
#include <gtest/gtest.h>

#include "board_rules_fixture.h"
#include "board_step.h"
#include "cell_binding.h"
#include "problem_setting.h"
#include "typed_entry.h"

using rules::BoardSnapshot;
using rules::CellKind;

namespace {

// One change of the board, made on the fixture's state.
using Change = void (*)(rules::BoardWindowState&);

struct StepCase {
    const char* name;
    Change change;
    bool makesStep;
};

}  // namespace

class BoardStepTest : public BoardRulesTest, public ::testing::WithParamInterface<StepCase> {};

// Each change is made on a board with a set problem and a typed entry; the
// snapshot before it, put back, gives that board again, and the one after
// it gives the changed board.
TEST_P(BoardStepTest, RestoringEitherSideGivesThatBoard)
{
    const StepCase& c = GetParam();
    Enter("5" + std::string(80, ' '));
    rules::SetProblem(state);
    Enter("5" + std::string(79, ' ') + "9");
    const rules::BoardWindowState shownBefore = state;
    const BoardSnapshot before = rules::TakeSnapshot(state);

    c.change(state);
    const rules::BoardWindowState shownAfter = state;
    const BoardSnapshot after = rules::TakeSnapshot(state);
    EXPECT_EQ(rules::ChangesBoard(before, after), c.makesStep);

    rules::RestoreSnapshot(state, before);
    EXPECT_EQ(rules::TakeSnapshot(state), before);
    EXPECT_EQ(state.texts, shownBefore.texts);
    EXPECT_EQ(state.kinds, shownBefore.kinds);
    EXPECT_EQ(state.problemSet, shownBefore.problemSet);

    rules::RestoreSnapshot(state, after);
    EXPECT_EQ(rules::TakeSnapshot(state), after);
    for (int cell = 0; cell < rules::kCells; ++cell)
        EXPECT_EQ(rules::CellValue(state.texts[cell]), rules::CellValue(shownAfter.texts[cell]))
            << "cell " << cell;
    EXPECT_EQ(state.kinds, shownAfter.kinds);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, BoardStepTest,
    ::testing::Values(
        StepCase{"TypedDigit",
                 [](rules::BoardWindowState& s) {
                     char key = '3';
                     rules::CellKeyPress(s, 1, key);
                 },
                 true},
        StepCase{"GivenRefusesTheKey",
                 [](rules::BoardWindowState& s) {
                     char key = '3';
                     rules::CellKeyPress(s, 0, key);
                 },
                 false},
        StepCase{"Release", [](rules::BoardWindowState& s) { rules::ReleaseProblem(s); }, true},
        StepCase{"FocusAndStatusOnly",
                 [](rules::BoardWindowState& s) {
                     s.focus = 40;
                     s.status = "moved";
                 },
                 false},
        StepCase{"ProblemOnly", [](rules::BoardWindowState&) { problem[80] = 9; }, true},
        StepCase{"SetStateOnly", [](rules::BoardWindowState& s) { s.problemSet = false; }, true},
        StepCase{"CellEdit",
                 [](rules::BoardWindowState& s) {
                     s.texts[2] = " 7";
                     rules::TakeCellEdit(s, 2, 2);
                 },
                 true}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return info.param.name; });

TEST_F(BoardRulesTest, RestoreKeepsTheTextOfCellsWhoseValueStays)
{
    Enter(std::string(81, ' '));
    state.texts[3] = "";   // blanked from the pop-up menu
    state.texts[4] = "a";  // pasted into the cell
    const BoardSnapshot empty = rules::TakeSnapshot(state);
    grid[5] = 6;
    state.texts[5] = "6";

    rules::RestoreSnapshot(state, empty);

    EXPECT_EQ(state.texts[3], "");
    EXPECT_EQ(state.texts[4], "a");
    EXPECT_EQ(state.texts[5], " ");
    EXPECT_EQ(grid[5], 0);
}

TEST_F(BoardRulesTest, RestoreLetsTheStatusFollowTheBoard)
{
    Enter(std::string(kSolvedBoard));
    const BoardSnapshot full = rules::TakeSnapshot(state);
    Enter(WithHoles({0}));
    const BoardSnapshot open = rules::TakeSnapshot(state);
    state.status = "before";

    rules::RestoreSnapshot(state, full);
    EXPECT_EQ(state.status, rules::kSolvedText);
    rules::RestoreSnapshot(state, open);
    EXPECT_EQ(state.status, "");
}

TEST_F(BoardRulesTest, SnapshotStaysSmall)
{
    // A step holds two of these, never the library: a few hundred bytes each
    // (the struck candidates take two bytes a cell).
    EXPECT_LE(sizeof(BoardSnapshot), 1024u);
}

struct OneCharacterCase {
    const char* name;
    std::string text;
    int caret;
    std::string kept;
};

class OneCharacterTest : public ::testing::TestWithParam<OneCharacterCase> {};

TEST_P(OneCharacterTest, KeepsTheCharacterBeforeTheCaret)
{
    const OneCharacterCase& c = GetParam();
    EXPECT_EQ(rules::OneCharacterText(c.text, c.caret), c.kept);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, OneCharacterTest,
    ::testing::Values(OneCharacterCase{"PastedAfterTheBlank", " 5", 2, "5"},
                      OneCharacterCase{"PastedAfterADigit", "35", 2, "5"},
                      OneCharacterCase{"PastedBeforeADigit", "53", 1, "5"},
                      OneCharacterCase{"CaretAtTheStart", "53", 0, "5"},
                      OneCharacterCase{"OneCharacterStays", "7", 1, "7"},
                      OneCharacterCase{"Emptied", "", 0, ""},
                      OneCharacterCase{"WideCharacters", "あい", 1, "あ"},
                      OneCharacterCase{"WideThenDigit", "あ5", 2, "5"},
                      OneCharacterCase{"CaretPastTheEnd", "12", 9, "2"}),
    [](const ::testing::TestParamInfo<OneCharacterCase>& info) { return info.param.name; });

struct CellEditCase {
    const char* name;
    std::string text;  // what the cell's own editing left in cell 1
    int caret;
    std::string kept;
    int gridValue;
};

class CellEditTest : public BoardRulesTest, public ::testing::WithParamInterface<CellEditCase> {};

// Row 0 holds a 5 in cell 0: a pasted 5 in cell 1 breaks the rule, and the
// board shows it all the same.
TEST_P(CellEditTest, GridTakesWhatTheCellShows)
{
    const CellEditCase& c = GetParam();
    Enter("5" + std::string(80, ' '));
    state.texts[1] = c.text;
    state.status = "before";

    EXPECT_EQ(rules::TakeCellEdit(state, 1, c.caret), rules::BoardSound::None);

    EXPECT_EQ(state.texts[1], c.kept);
    EXPECT_EQ(grid[1], c.gridValue);
    EXPECT_EQ(state.status, "");
}

INSTANTIATE_TEST_SUITE_P(
    Pastes, CellEditTest,
    ::testing::Values(CellEditCase{"DigitIntoBlank", " 5", 2, "5", 5},
                      CellEditCase{"DigitAfterDigit", "35", 2, "5", 5},
                      CellEditCase{"Letter", "x", 1, "x", 0},
                      CellEditCase{"Deleted", "", 0, "", 0},
                      CellEditCase{"LongText", "12345", 5, "5", 5}),
    [](const ::testing::TestParamInfo<CellEditCase>& info) { return info.param.name; });
