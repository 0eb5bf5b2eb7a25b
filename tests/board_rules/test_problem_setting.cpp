// Setting, releasing and clearing: which cells become givens, what the
// problem captures, and what clearing leaves.
#include <gtest/gtest.h>

#include "board_rules_fixture.h"
#include "cell_binding.h"
#include "problem_setting.h"

using rules::CellKind;

struct LockCase {
    const char* name;
    std::string text;
    CellKind kind;
};

class LockCellTest : public BoardRulesTest, public ::testing::WithParamInterface<LockCase> {};

// Only a first character from '1' to '9' makes a Given. "0", a leading space, a letter and the
// WideDigit bytes all stay Plain; "75" counts from its first character.
TEST_P(LockCellTest, GivenExactlyWhenTheTextBeginsWithADigit)
{
    state.texts[0] = GetParam().text;
    rules::LockCell(state, 0);
    EXPECT_EQ(state.kinds[0], GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LockCellTest,
    ::testing::Values(LockCase{"Digit", "7", CellKind::Given},
                      LockCase{"DigitThenMore", "75", CellKind::Given},
                      LockCase{"Empty", "", CellKind::Plain},
                      LockCase{"Space", " ", CellKind::Plain},
                      LockCase{"Zero", "0", CellKind::Plain},
                      LockCase{"SpaceThenDigit", " 7", CellKind::Plain},
                      LockCase{"Letter", "a", CellKind::Plain},
                      LockCase{"WideDigit", "\xef\xbc\x97", CellKind::Plain}),
    [](const auto& info) { return std::string(info.param.name); });

using ProblemSettingTest = BoardRulesTest;

TEST_F(ProblemSettingTest, SetMakesDigitsGivensAndCapturesThem)
{
    Enter("12" + std::string(79, ' '));
    // "x" is not a digit, so cell 2 stays Plain and the problem keeps it empty.
    state.texts[2] = "x";
    rules::SetProblem(state);
    EXPECT_TRUE(state.problemSet);
    EXPECT_EQ(state.kinds[0], CellKind::Given);
    EXPECT_EQ(state.kinds[1], CellKind::Given);
    EXPECT_EQ(state.kinds[2], CellKind::Plain);
    EXPECT_EQ(Digits(problem), "12" + std::string(79, ' '));
}

TEST_F(ProblemSettingTest, SetOnEmptyBoardSetsWithoutGivens)
{
    rules::SetProblem(state);
    EXPECT_TRUE(state.problemSet);
    for (CellKind kind : state.kinds)
        EXPECT_EQ(kind, CellKind::Plain);
}

TEST_F(ProblemSettingTest, ReleaseKeepsDigitsAndMarksReleasedCells)
{
    Enter("12" + std::string(79, ' '));
    rules::SetProblem(state);
    // Released cells keep their text and grid digit; cells that were never given stay Plain.
    rules::ReleaseProblem(state);
    EXPECT_FALSE(state.problemSet);
    EXPECT_EQ(state.kinds[0], CellKind::Released);
    EXPECT_EQ(state.kinds[2], CellKind::Plain);
    EXPECT_EQ(state.texts[0], "1");
    EXPECT_EQ(grid[0], 1);
}

TEST_F(ProblemSettingTest, ClearSkipsGivensAndEmptiesStatus)
{
    Enter("12" + std::string(79, ' '));
    rules::SetProblem(state);
    state.texts[5] = "5";
    grid[5] = 5;
    // Cell 5 is written after SetProblem, so its kind stays Plain and clearing treats it as an
    // entry.
    problem[5] = 5;
    state.status = "before";

    // Clearing empties the non-given cell's text to " " and its grid and problem values to 0. The
    // given cell 0 and problemSet are untouched.
    rules::ClearAllCells(state);

    EXPECT_EQ(state.status, "");
    EXPECT_TRUE(state.problemSet);
    EXPECT_EQ(state.texts[0], "1");
    EXPECT_EQ(grid[0], 1);
    EXPECT_EQ(problem[0], 1);
    EXPECT_EQ(state.texts[5], " ");
    EXPECT_EQ(grid[5], 0);
    EXPECT_EQ(problem[5], 0);
}
