// Puzzles of a chosen difficulty: the rating range decides which generated
// puzzle is kept, unratable puzzles are passed over, and a stop ends the
// search. A stand-in rater makes the range tests exact; the real rater
// checks the program's own levels.
#include <gtest/gtest.h>

#include <algorithm>

#include "rated_generator.h"
#include "search_stop.h"

namespace {

int Clues(const std::array<int, 81>& cells)
{
    return static_cast<int>(std::count_if(cells.begin(), cells.end(), [](int v) { return v != 0; }));
}

// Rates a puzzle by its number of clues, so a range of ratings is a range of clue counts.
logic::PuzzleRating RateByClues(const std::array<int, 81>& cells)
{
    logic::PuzzleRating rating;
    rating.verdict = logic::Verdict::Rated;
    rating.er = Clues(cells);
    return rating;
}

struct RangeCase {
    const char* name;
    logic::RatingRange range;
    GeneratorOptions options;
};

class RatedGeneratorRange : public testing::TestWithParam<RangeCase> {};

TEST_P(RatedGeneratorRange, KeepsOnlyAPuzzleRatedInTheRange)
{
    for (unsigned seed = 1; seed <= 5; ++seed) {
        PuzzleRandom random(seed);
        int calls = 0;
        int lastTried = 0;
        const auto found = logic::GenerateRated(GetParam().options, GetParam().range, random, RateByClues,
                                                [&](int tried) {
                                                    ++calls;
                                                    lastTried = tried;
                                                });
        ASSERT_TRUE(found);
        EXPECT_TRUE(GetParam().range.Contains(found->rating.er)) << found->rating.er;
        EXPECT_EQ(found->rating.er, Clues(found->cells));
        EXPECT_EQ(CountUpToTwoSolutions(found->cells), 1);
        EXPECT_TRUE(HasSymmetry(found->cells, GetParam().options.symmetry));
        EXPECT_EQ(calls, lastTried);  // one call per puzzle that missed
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, RatedGeneratorRange,
    testing::Values(RangeCase{"AnyRating", {0, logic::kHighestRating}, {Symmetry::None, true}},
                    RangeCase{"FewClues", {0, 24}, {Symmetry::None, true}},
                    RangeCase{"ManyClues", {27, 40}, {Symmetry::Rotate180, false}},
                    RangeCase{"ExactCount", {26, 26}, {Symmetry::MirrorUpDown, true}}),
    [](const testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

TEST(RatedGenerator, PassesOverPuzzlesTheRaterCannotRate)
{
    int rated = 0;
    const logic::Rater unratableFirst = [&](const std::array<int, 81>& cells) {
        logic::PuzzleRating rating = RateByClues(cells);
        if (rated++ < 3)
            rating.verdict = logic::Verdict::Stopped;  // stuck, not asked to stop
        return rating;
    };
    PuzzleRandom random(9);
    int tried = 0;
    const auto found = logic::GenerateRated({Symmetry::None, true}, {}, random, unratableFirst,
                                            [&](int count) { tried = count; });
    ASSERT_TRUE(found);
    EXPECT_EQ(rated, 4);
    EXPECT_EQ(tried, 3);
}

TEST(RatedGenerator, AStopFromTheProgressCallEndsIt)
{
    SearchStop stop;
    const ScopedSearchStop scope(&stop);
    PuzzleRandom random(4);
    int tried = 0;
    // No puzzle has fewer than 17 clues: it would run forever.
    const auto found = logic::GenerateRated({Symmetry::Rotate90, true}, {0, 16}, random, RateByClues, [&](int count) {
        tried = count;
        if (count == 5)
            stop.Request();
    });
    EXPECT_FALSE(found);
    EXPECT_EQ(tried, 5);
}

struct LevelCase {
    logic::RatingRange range;
    Symmetry symmetry;
};

class RatedGeneratorLevels : public testing::TestWithParam<LevelCase> {};

TEST_P(RatedGeneratorLevels, TheRealRatingFallsInTheRange)
{
    PuzzleRandom random(2024);
    const auto found = logic::GenerateRated({GetParam().symmetry, true}, GetParam().range, random, logic::Rate);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->rating.verdict, logic::Verdict::Rated);
    EXPECT_TRUE(GetParam().range.Contains(found->rating.er)) << found->rating.er;
    // The rating is the puzzle's own, not left over from another.
    const logic::PuzzleRating again = logic::Rate(found->cells);
    EXPECT_EQ(again.er, found->rating.er);
    EXPECT_TRUE(IsMinimalPuzzle(found->cells, GetParam().symmetry));
}

INSTANTIATE_TEST_SUITE_P(Levels, RatedGeneratorLevels,
                         testing::Values(LevelCase{{0, 15}, Symmetry::Rotate180},
                                         LevelCase{{16, 28}, Symmetry::None},
                                         LevelCase{{29, 44}, Symmetry::MainDiagonal}));

}  // namespace
