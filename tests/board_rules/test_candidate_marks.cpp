// The candidates a cell shows: what a placement, a strike, a restore and an
// undo leave.
#include <gtest/gtest.h>

#include <functional>

#include "board_rules_fixture.h"
#include "board_step.h"
#include "candidate_marks.h"
#include "cell_binding.h"
#include "puzzle_record.h"
#include "popup_entry.h"
#include "typed_entry.h"

using rules::CandidateMask;

namespace {

// Sets bit digit-1 for each digit, so {4, 5, 6} gives 0x38 and all of 1..9 gives 0x1FF. A repeated
// digit sets the same bit once. Digits are expected in 1..9.
constexpr CandidateMask Digits(std::initializer_list<int> digits)
{
    CandidateMask mask = 0;
    for (int digit : digits)
        mask |= CandidateMask(1u << (digit - 1));
    return mask;
}

// Row 0 holds 1 2 3 in cells 0..2; the board is otherwise empty. Cell 3
// (row 0, box 1) then allows 4..9, cell 9 (box 0) allows 4..9, and cell 40
// (the centre) allows everything.
constexpr const char* kStart = "123";

// focus is set before edit runs. shown is compared with ShownCandidates for cell, which need not
// be the focused cell. sound stays None when the edit toggles nothing.
struct MarkCase {
    const char* name;
    int focus;
    std::function<void(rules::BoardWindowState&)> edit;
    int cell;                 // the cell looked at afterwards
    CandidateMask shown;      // what it shows then
    rules::BoardSound sound;  // of the last toggle, when the edit made one
};

// The edit lambdas return nothing, so Toggle leaves its sound here. The test resets it before each
// edit, so a case with no toggle expects None.
rules::BoardSound lastSound = rules::BoardSound::None;

// ToggleCandidate acts on the focused cell. The cases show this: with no focus it beeps, and a
// strike at 40 leaves 41 unchanged.
void Toggle(rules::BoardWindowState& state, int digit)
{
    lastSound = rules::ToggleCandidate(state, digit);
}

// Types the digit into the cell as a key press, then ForgetFilledCells drops the strikes of cells
// that now hold a digit. FillingTheCellForgetsItsStrikes relies on this even after the cell is
// emptied again.
void Place(rules::BoardWindowState& state, int cell, int digit)
{
    state.focus = cell;
    char key = static_cast<char>('0' + digit);
    rules::CellKeyPress(state, cell, key);
    rules::ForgetFilledCells(state);
}

}  // namespace

class CandidateMarkTest : public BoardRulesTest, public ::testing::WithParamInterface<MarkCase> {};

// Every case starts from kStart, so row 0 holds 1 2 3. Cell 3 then allows 4..9 and cell 40 allows
// all nine digits before the edit.
TEST_P(CandidateMarkTest, LeavesTheCellShowing)
{
    const MarkCase& c = GetParam();
    Enter(std::string(kStart) + std::string(78, ' '));
    state.focus = c.focus;
    lastSound = rules::BoardSound::None;
    c.edit(state);
    EXPECT_EQ(rules::ShownCandidates(state, c.cell), c.shown);
    EXPECT_EQ(lastSound, c.sound);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, CandidateMarkTest,
    ::testing::Values(
        MarkCase{"PlacementRuleAlone", 3, [](auto&) {}, 3, Digits({4, 5, 6, 7, 8, 9}),
                 rules::BoardSound::None},
        MarkCase{"FilledCellShowsNone", 0, [](auto&) {}, 0, 0, rules::BoardSound::None},
        MarkCase{"StrikeOne", 40, [](auto& s) { Toggle(s, 5); }, 40,
                 Digits({1, 2, 3, 4, 6, 7, 8, 9}), rules::BoardSound::None},
        MarkCase{"StrikeTwo", 40,
                 [](auto& s) {
                     Toggle(s, 5);
                     Toggle(s, 9);
                 },
                 40, Digits({1, 2, 3, 4, 6, 7, 8}), rules::BoardSound::None},
        MarkCase{"StrikeThenRestore", 40,
                 [](auto& s) {
                     // A second toggle of the same digit restores it, so the cell shows all nine
                     // (0x1FF) again.
                     Toggle(s, 5);
                     Toggle(s, 5);
                 },
                 40, 0x1FF, rules::BoardSound::None},
        MarkCase{"StrikeOnlyTheFocusedCell", 40, [](auto& s) { Toggle(s, 5); }, 41, 0x1FF,
                 rules::BoardSound::None},
        MarkCase{"DigitTheRuleForbidsBeeps", 3, [](auto& s) { Toggle(s, 1); }, 3,
                 Digits({4, 5, 6, 7, 8, 9}), rules::BoardSound::DefaultBeep},
        MarkCase{"FilledCellBeeps", 0, [](auto& s) { Toggle(s, 4); }, 0, 0,
                 rules::BoardSound::DefaultBeep},
        MarkCase{"NoFocusBeeps", rules::kNoCell, [](auto& s) { Toggle(s, 4); }, 40, 0x1FF,
                 rules::BoardSound::DefaultBeep},
        MarkCase{"GivenBeeps", 40,
                 [](auto& s) {
                     // After the cell is marked as a given, the toggle beeps and leaves its
                     // candidates as they were.
                     s.kinds[40] = rules::CellKind::Given;
                     Toggle(s, 4);
                 },
                 40, 0x1FF, rules::BoardSound::DefaultBeep},
        MarkCase{"PeerPlacementHidesTheDigit", 40, [](auto& s) { Place(s, 44, 7); }, 40,
                 Digits({1, 2, 3, 4, 5, 6, 8, 9}), rules::BoardSound::None},
        MarkCase{"PeerEmptiedBringsTheDigitBack", 40,
                 [](auto& s) {
                     // Cell 44 is in row 4 with cell 40, so its 7 hides 7 from 40. Applying 0 with
                     // focus on 44 empties it and brings the 7 back.
                     Place(s, 44, 7);
                     s.focus = 44;
                     rules::ApplyDigitToAllCells(s, 0);
                 },
                 40, 0x1FF, rules::BoardSound::None},
        MarkCase{"StruckStaysStruckWhilePeersChange", 40,
                 [](auto& s) {
                     // The strike is kept apart from the rule. After the peer's 7 comes and goes,
                     // 7 stays hidden at 40.
                     Toggle(s, 7);
                     Place(s, 44, 7);
                     s.focus = 44;
                     rules::ApplyDigitToAllCells(s, 0);
                 },
                 40, Digits({1, 2, 3, 4, 5, 6, 8, 9}), rules::BoardSound::None},
        MarkCase{"FillingTheCellForgetsItsStrikes", 40,
                 [](auto& s) {
                     // Filling 40 with a 5 makes Place forget its struck 7. Emptying 40 again then
                     // shows all nine.
                     Toggle(s, 7);
                     Place(s, 40, 5);
                     s.focus = 40;
                     rules::ApplyDigitToAllCells(s, 0);
                     rules::ForgetFilledCells(s);
                 },
                 40, 0x1FF, rules::BoardSound::None},
        MarkCase{"UndoOfAStrike", 40,
                 [](auto& s) {
                     // A strike alone counts as a change of the board, so it makes a history step.
                     // Restoring the snapshot from before it unstrikes the 7.
                     const rules::BoardSnapshot before = rules::TakeSnapshot(s);
                     Toggle(s, 7);
                     EXPECT_TRUE(rules::ChangesBoard(before, rules::TakeSnapshot(s)));
                     rules::RestoreSnapshot(s, before);
                 },
                 40, 0x1FF, rules::BoardSound::None},
        MarkCase{"UndoOfAPlacementBringsTheStrikesBack", 40,
                 [](auto& s) {
                     // The snapshot holds the strike. Place's ForgetFilledCells drops it, and
                     // restoring the snapshot brings it back.
                     Toggle(s, 7);
                     const rules::BoardSnapshot before = rules::TakeSnapshot(s);
                     Place(s, 40, 5);
                     rules::RestoreSnapshot(s, before);
                 },
                 40, Digits({1, 2, 3, 4, 5, 6, 8, 9}), rules::BoardSound::None},
        MarkCase{"ClearForgetsEveryStrike", 40,
                 [](auto& s) {
                     // Clearing the board drops strikes as well as digits.
                     Toggle(s, 7);
                     rules::ClearAllCells(s);
                 },
                 40, 0x1FF, rules::BoardSound::None},
        MarkCase{"OpeningAPuzzleForgetsEveryStrike", 40,
                 [](auto& s) {
                     // Opening an empty puzzle string also drops the strike on 40.
                     Toggle(s, 7);
                     rules::OpenPuzzle(s, std::string(81, ' '));
                 },
                 40, 0x1FF, rules::BoardSound::None}),
    [](const ::testing::TestParamInfo<MarkCase>& info) { return info.param.name; });

// struck is written straight into state.removed, with no toggle. The description must subtract it
// from what the rule allows.
struct DescriptionCase {
    const char* name;
    int cell;
    CandidateMask struck;
    std::string text;
};

class CandidateDescriptionTest : public BoardRulesTest,
                                 public ::testing::WithParamInterface<DescriptionCase> {};

TEST_P(CandidateDescriptionTest, NamesTheShownDigits)
{
    const DescriptionCase& c = GetParam();
    Enter(std::string(kStart) + std::string(78, ' '));
    state.removed[c.cell] = c.struck;
    EXPECT_EQ(rules::CandidateDescription(state, c.cell), c.text);
}

// The prefix is followed by each shown digit in ascending order, separated by spaces. Cell 3
// allows 4..9, and striking 5 and 9 leaves 4 6 7 8. With nothing left, the prefix is replaced by
// its none form. A filled cell gives an empty string.
INSTANTIATE_TEST_SUITE_P(
    Cells, CandidateDescriptionTest,
    ::testing::Values(DescriptionCase{"Open", 40, 0, "候補 1 2 3 4 5 6 7 8 9"},
                      DescriptionCase{"RuleAndStrikes", 3, Digits({5, 9}), "候補 4 6 7 8"},
                      DescriptionCase{"NoneLeft", 3, Digits({4, 5, 6, 7, 8, 9}), "候補なし"},
                      DescriptionCase{"Filled", 0, 0, ""}),
    [](const ::testing::TestParamInfo<DescriptionCase>& info) { return info.param.name; });
