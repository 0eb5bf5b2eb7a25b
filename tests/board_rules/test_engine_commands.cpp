// Restore and hint: what they take from problem and what they leave.
#include <gtest/gtest.h>

#include "board_rules_fixture.h"
#include "cell_binding.h"
#include "engine_commands.h"

using rules::kNoCell;

using EngineCommandsTest = BoardRulesTest;

// The board read by ReadAllCells is what RestoreProblem brings back, even after the solved board
// has been entered over it. A hole shows as a single space in texts, and a kept cell shows its
// digit.
TEST_F(EngineCommandsTest, RestorePutsProblemBack)
{
    Enter(WithHoles({0, 1}));
    rules::ReadAllCells(state);
    Enter(std::string(kSolvedBoard));
    rules::RestoreProblem(state);
    EXPECT_EQ(Digits(grid), WithHoles({0, 1}));
    EXPECT_EQ(state.texts[0], " ");
    EXPECT_EQ(state.texts[2], "3");
}

struct TargetCase {
    const char* name;
    int focus;
    bool given;
    int target;
};

class HintTargetTest : public BoardRulesTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(HintTargetTest, OnlyTheFocusedEditableCell)
{
    // Only cell 7 is ever marked Given, so the cases differ by focus and by whether that focused
    // cell is fixed.
    state.focus = GetParam().focus;
    if (GetParam().given)
        state.kinds[7] = rules::CellKind::Given;
    EXPECT_EQ(rules::HintTarget(state), GetParam().target);
}

INSTANTIATE_TEST_SUITE_P(Focus, HintTargetTest,
                         ::testing::Values(TargetCase{"Editable", 7, false, 7},
                                           TargetCase{"Given", 7, true, kNoCell},
                                           TargetCase{"NoCell", kNoCell, false, kNoCell}),
                         [](const auto& info) { return std::string(info.param.name); });

// FirstSolutionOfProblem takes no arguments and solves from problem, not grid. The wrong 9 at cell
// 0 does not spoil the solution, and grid is returned untouched, with cell 40 still 0.
TEST_F(EngineCommandsTest, FirstSolutionLeavesGridAsItWas)
{
    // problem: the solved board with two holes; grid: a wrong entry.
    Enter(WithHoles({0, 40}));
    rules::ReadAllCells(state);
    grid[0] = 9;

    const std::optional<rules::Solution> solution = rules::FirstSolutionOfProblem();

    ASSERT_TRUE(solution);
    EXPECT_EQ(Digits(solution->data()), kSolvedBoard);
    EXPECT_EQ(grid[0], 9);
    EXPECT_EQ(grid[40], 0);
}

// Cells 0 to 7 leave only 9 for cell 8, but cell 44 is in the same column and holds 9, so cell 8
// has no digit and the search must return nothing.
TEST_F(EngineCommandsTest, FirstSolutionOfUnsolvableProblemIsNothing)
{
    // 1..8 in the top row and a 9 in the middle row's last cell.
    Enter("12345678 " + std::string(27, ' ') + "        9" + std::string(36, ' '));
    rules::ReadAllCells(state);
    EXPECT_FALSE(rules::FirstSolutionOfProblem());
}

TEST(HintTextTest, TellsTheDigitOrThatThereIsNoSolution)
{
    // Only cell 12 is set, because HintText reads just the requested cell of the solution. Without
    // a solution the second line gives the no-solution sentence in place of the digit.
    rules::Solution solution{};
    solution[12] = 6;
    EXPECT_EQ(rules::HintText(solution, 12), "ヒント!\n\n   ここには、『 6 』が入ります\n\n");
    EXPECT_EQ(rules::HintText(std::nullopt, 12), "ヒント!\n\n   この問題には解がありません\n\n");
}
