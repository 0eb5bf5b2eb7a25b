// The choices behind new puzzles: levels, symmetries, rating ranges, and
// how a rating is written.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "generate_choices.h"
#include "puzzle_generator.h"
#include "rate.h"

namespace {

struct LevelCase {
    const char* text;
    bool found;
    logic::Rating low;
    logic::Rating high;
};

class FindLevelTest : public testing::TestWithParam<LevelCase> {};

// Lookup accepts a Japanese name, an English key or a level number. Case matters: "easy" is found,
// "Easy" is not. The empty text and "6" are refused.
TEST_P(FindLevelTest, ByNameKeyOrNumber)
{
    const auto level = FindGenerateLevel(GetParam().text);
    ASSERT_EQ(level.has_value(), GetParam().found);
    if (level) {
        EXPECT_EQ(level->range.low, GetParam().low);
        EXPECT_EQ(level->range.high, GetParam().high);
    }
}

// The shown ranges meet without gaps, each starting one tenth above the previous high: 15/16,
// 28/29, 44/45 and 62/63.
INSTANTIATE_TEST_SUITE_P(Levels, FindLevelTest,
                         testing::Values(LevelCase{"易しい", true, 0, 15}, LevelCase{"easy", true, 0, 15},
                                         LevelCase{"1", true, 0, 15}, LevelCase{"普通", true, 16, 28},
                                         LevelCase{"hard", true, 29, 44}, LevelCase{"4", true, 45, 62},
                                         LevelCase{"最難関", true, 63, logic::kHighestRating},
                                         LevelCase{"6", false, 0, 0}, LevelCase{"Easy", false, 0, 0},
                                         LevelCase{"", false, 0, 0}));

struct RangeCase {
    const char* text;
    bool valid;
    logic::Rating low;
    logic::Rating high;
};

class ParseRangeTest : public testing::TestWithParam<RangeCase> {};

// Ratings are in tenths. "2.0-3.5" gives 20 to 35, and "2-3" gives 20 to 30. A missing low becomes
// 0 and a missing high becomes kHighestRating. A low above the high, two decimals, a comma or a
// missing dash are refused.
TEST_P(ParseRangeTest, LowDashHigh)
{
    const auto range = ParseRatingRange(GetParam().text);
    ASSERT_EQ(range.has_value(), GetParam().valid);
    if (range) {
        EXPECT_EQ(range->low, GetParam().low);
        EXPECT_EQ(range->high, GetParam().high);
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, ParseRangeTest,
                         testing::Values(RangeCase{"2.0-3.5", true, 20, 35}, RangeCase{"2-3", true, 20, 30},
                                         RangeCase{"-1.5", true, 0, 15},
                                         RangeCase{"6.3-", true, 63, logic::kHighestRating},
                                         RangeCase{"4.4-4.4", true, 44, 44}, RangeCase{"3.5-2.0", false, 0, 0},
                                         RangeCase{"2.25-3", false, 0, 0}, RangeCase{"2,0-3", false, 0, 0},
                                         RangeCase{"abc", false, 0, 0}, RangeCase{"2.0", false, 0, 0}));

TEST(GenerateChoices, SymmetriesByNameAndKeyAndTheRatingWords)
{
    // Symmetries are found by Japanese name or by English key; "45" matches none.
    EXPECT_EQ(FindGenerateSymmetry("90°回転"), Symmetry::Rotate90);
    EXPECT_EQ(FindGenerateSymmetry("left-right"), Symmetry::MirrorLeftRight);
    EXPECT_EQ(FindGenerateSymmetry("anti-diagonal"), Symmetry::AntiDiagonal);
    EXPECT_EQ(FindGenerateSymmetry("45"), std::nullopt);
    // RatingText writes tenths with one decimal: 23 gives "2.3" and 100 gives "10.0".
    // PuzzleRatingText writes er, ep and ed in that order, each the same way.
    EXPECT_EQ(rules::RatingText(23), "2.3");
    EXPECT_EQ(rules::RatingText(100), "10.0");
    logic::PuzzleRating rating;
    rating.er = 44;
    rating.ep = 12;
    rating.ed = 5;
    EXPECT_EQ(PuzzleRatingText(rating), "ER 4.4 EP 1.2 ED 0.5");
}

}  // namespace
