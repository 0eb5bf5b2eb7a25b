// When a change of the board restarts the solution count.
#include <gtest/gtest.h>

#include <optional>

#include "board_change.h"

namespace {

// Value-initialising with {} leaves all 81 cells at 0, so the result is an empty board with one
// digit. For example, WithDigit(40, 5) puts a 5 in the centre cell and nothing else.
rules::BoardValues WithDigit(int cell, int digit)
{
    rules::BoardValues values{};
    values[cell] = digit;
    return values;
}

}  // namespace

// counted is std::nullopt when no count has run yet. restarts is what RestartsCount must return
// for the pair.
struct RestartCase {
    const char* name;
    std::optional<rules::BoardValues> counted;
    rules::BoardValues now;
    bool restarts;
};

class RestartsCountTest : public ::testing::TestWithParam<RestartCase> {};

TEST_P(RestartsCountTest, OnlyWhenTheValuesDiffer)
{
    EXPECT_EQ(rules::RestartsCount(GetParam().counted, GetParam().now), GetParam().restarts);
}

// Only equal value arrays keep the count. A missing count, a typed digit, a replaced digit, a
// digit moved from cell 9 to 10 and a cleared board must each restart it. Each name becomes the
// test's suffix, so it must stay unique.
INSTANTIATE_TEST_SUITE_P(
    Boards, RestartsCountTest,
    ::testing::Values(RestartCase{"NothingCountedYet", std::nullopt, rules::BoardValues{}, true},
                      RestartCase{"SameEmptyBoard", rules::BoardValues{}, rules::BoardValues{}, false},
                      RestartCase{"SameDigits", WithDigit(40, 5), WithDigit(40, 5), false},
                      RestartCase{"DigitTyped", rules::BoardValues{}, WithDigit(0, 1), true},
                      RestartCase{"DigitReplaced", WithDigit(80, 3), WithDigit(80, 4), true},
                      RestartCase{"DigitMoved", WithDigit(9, 7), WithDigit(10, 7), true},
                      RestartCase{"BoardCleared", WithDigit(17, 2), rules::BoardValues{}, true}),
    [](const auto& info) { return std::string(info.param.name); });
