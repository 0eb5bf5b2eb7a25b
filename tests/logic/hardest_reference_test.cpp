// The forum's hardest puzzles (9.5 and up) against the published rater's
// ratings in data/ratings_reference_hardest.txt: ER, EP and ED are each
// within 0.1 of the published ones on every puzzle, all three are equal on
// at least 90 % of them (12 of 13 today: one ED differs by 0.1), and every
// step is true. Each puzzle takes up to a few seconds, so these
// tests carry the label "long" (ctest -LE long leaves them out).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "board_search.h"
#include "rate.h"
#include "puzzle_solution.h"
#include "reference_ratings.h"
#include "standard_board.h"

namespace {

using HardestReference = logic_test::ReferenceRating;

std::vector<HardestReference> LoadHardestReferences()
{
    return logic_test::LoadReferenceRatings(std::string(LOGIC_TEST_DATA_DIR) + "/ratings_reference_hardest.txt");
}

using logic_test::CellsOf;
using logic_test::SolutionOf;

class HardestRatings : public testing::TestWithParam<HardestReference> {};

TEST_P(HardestRatings, MatchThePublishedRater)
{
    const HardestReference& r = GetParam();
    const auto cells = CellsOf(r.puzzle);
    const logic::PuzzleRating rating = logic::Rate(cells);
    ASSERT_EQ(rating.verdict, logic::Verdict::Rated) << r.puzzle;
    EXPECT_LE(std::abs(rating.er - r.er), 1) << r.puzzle;
    EXPECT_LE(std::abs(rating.ep - r.ep), 1) << r.puzzle;
    EXPECT_LE(std::abs(rating.ed - r.ed), 1) << r.puzzle;
    const auto solution = SolutionOf(cells);
    for (const logic::Step& step : rating.steps) {
        for (const logic::Candidate& c : step.eliminations)
            EXPECT_NE(solution[c.cell], c.digit) << r.puzzle << " technique " << int(step.technique);
        for (const logic::Candidate& c : step.placements)
            EXPECT_EQ(solution[c.cell], c.digit) << r.puzzle << " technique " << int(step.technique);
    }
}

TEST(HardestRatings, MostAreEqualInAllThree)
{
    const auto references = LoadHardestReferences();
    std::size_t equal = 0;
    for (const HardestReference& r : references) {
        const logic::PuzzleRating rating = logic::Rate(CellsOf(r.puzzle));
        if (rating.er == r.er && rating.ep == r.ep && rating.ed == r.ed)
            ++equal;
        else
            std::cout << "differs: " << r.puzzle << " " << rating.er << "/" << rating.ep << "/" << rating.ed << "\n";
    }
    RecordProperty("equal", int(equal));
    EXPECT_GE(equal * 10, references.size() * 9) << equal << " of " << references.size();
}

TEST(HardestRatings, TableIsThere)
{
    // A missing or unreadable table would leave the suite empty.
    EXPECT_GE(LoadHardestReferences().size(), 5u);
}

// A time bound stops the rating where it is; what it returns is marked as a
// lower bound and never exceeds the full rating. Without the bound running
// out, the rating is the full one.
TEST(RateTimeBound, GivesALowerBoundOrTheFullRating)
{
    const auto references = LoadHardestReferences();
    ASSERT_FALSE(references.empty());
    const HardestReference& r = references.front();
    const auto cells = CellsOf(r.puzzle);
    const auto now = std::chrono::steady_clock::now();
    using std::chrono::milliseconds;
    for (const auto bound : {milliseconds(0), milliseconds(50), milliseconds(600000)}) {
        logic::RateLimits limits;
        limits.deadline = now + bound;
        const logic::PuzzleRating rating = logic::RateWithin(cells, limits);
        if (rating.lowerBound) {
            EXPECT_EQ(rating.verdict, logic::Verdict::Stopped);
            EXPECT_LE(rating.er, r.er);
            EXPECT_LE(rating.ep, r.ep);
            EXPECT_LE(rating.ed, r.ed);
        } else {
            ASSERT_EQ(rating.verdict, logic::Verdict::Rated) << bound.count() << " ms";
            EXPECT_EQ(rating.er, r.er);
            EXPECT_EQ(rating.ep, r.ep);
            EXPECT_EQ(rating.ed, r.ed);
        }
        if (bound.count() == 0) {
            EXPECT_TRUE(rating.lowerBound);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ForumHardest, HardestRatings, testing::ValuesIn(LoadHardestReferences()));

}  // namespace
