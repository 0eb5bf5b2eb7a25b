// The commands that can be chosen in the unset and the set state.
#include <gtest/gtest.h>

#include "board_rules_fixture.h"
#include "command_availability.h"

// Each case pairs a problemSet flag and a board with the exact availability expected; the board is
// entered but plays no part in the result.
struct AvailabilityCase {
    const char* name;
    bool problemSet;
    std::string board;  // what the cells show; never matters
    rules::CommandAvailability expected;
};

// The fixture provides the shared state and Enter; the parameter supplies the flag and board.
class CommandAvailabilityTest : public BoardRulesTest,
                                public ::testing::WithParamInterface<AvailabilityCase> {};

TEST_P(CommandAvailabilityTest, FollowsWhetherAProblemIsSet)
{
    // The board is entered before the flag is set, so only problemSet differs between an Unset
    // case and its Set counterpart.
    Enter(GetParam().board);
    state.problemSet = GetParam().problemSet;
    EXPECT_EQ(rules::AvailableCommands(state), GetParam().expected);
}

// Unset allows only setProblem; set allows the other four but not setProblem. Fields not named
// keep their default, and the comparison at 136 covers every field.
const rules::CommandAvailability kUnset{.setProblem = true};
const rules::CommandAvailability kSet{
    .releaseProblem = true, .solve = true, .save = true, .hint = true};

// An empty and a full board give the same result in each state.
INSTANTIATE_TEST_SUITE_P(
    States, CommandAvailabilityTest,
    ::testing::Values(AvailabilityCase{"UnsetEmpty", false, std::string(81, ' '), kUnset},
                      AvailabilityCase{"UnsetFull", false, std::string(kSolvedBoard), kUnset},
                      AvailabilityCase{"SetEmpty", true, std::string(81, ' '), kSet},
                      AvailabilityCase{"SetFull", true, std::string(kSolvedBoard), kSet}),
    [](const auto& info) { return std::string(info.param.name); });
