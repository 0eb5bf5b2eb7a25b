// 練習問題: for each technique to practise, a generated puzzle whose rating
// path, worked out again by the rater, uses the technique and no step
// rated above it, so that the next step reaches it. Each row names the
// puzzle index of seed 1 that comes quickest for its technique (puzzle i
// depends on the seed and i alone). The hidden quad and the contradiction,
// double, (+) and nested forcing chains are too rare among minimal puzzles
// for a test: the benchmark found none in 80 seconds.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "next_step.h"
#include "practice_techniques.h"
#include "rated_generator.h"

namespace {

struct PracticeCase {
    logic::Technique technique;
    int index;  // of the puzzle made with seed 1
};

class PracticeGenerator : public testing::TestWithParam<PracticeCase> {};

TEST_P(PracticeGenerator, ThePathUsesTheTechniqueAndNothingHarder)
{
    const logic::Technique wanted = GetParam().technique;
    const logic::PuzzleTarget target{{0, logic::kHighestRating}, wanted, false};
    PuzzleRandom random(1, GetParam().index);
    logic::RatedSearch search;
    search.mostTries = 20000;
    const auto found = logic::GenerateFor({Symmetry::None, true}, target, random, search);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->technique, wanted);
    EXPECT_EQ(CountUpToTwoSolutions(found->cells), 1);
    EXPECT_TRUE(IsMinimalPuzzle(found->cells, Symmetry::None));

    // The rater, again from the cells alone.
    std::array<int, 81> cells{};
    std::copy(found->cells.begin(), found->cells.end(), cells.begin());
    const logic::PuzzleRating rating = logic::Rate(cells);
    ASSERT_EQ(rating.verdict, logic::Verdict::Rated);
    logic::Rating hardestOfWanted = -1;
    for (const logic::Step& step : rating.steps)
        if (step.technique == wanted)
            hardestOfWanted = std::max(hardestOfWanted, step.rating);
    ASSERT_GE(hardestOfWanted, 0) << "the path does not use the technique";
    for (const logic::Step& step : rating.steps)
        EXPECT_LE(step.rating, hardestOfWanted) << "a harder step: technique " << int(step.technique);
    EXPECT_EQ(rating.er, hardestOfWanted);
    const auto entry = logic::FindPracticeTechnique(wanted);
    ASSERT_TRUE(entry);
    EXPECT_GE(hardestOfWanted, entry->lowest);
    EXPECT_LE(hardestOfWanted, entry->highest);
    EXPECT_EQ(found->rating.er, rating.er);
}

INSTANTIATE_TEST_SUITE_P(
    Techniques, PracticeGenerator,
    testing::Values(PracticeCase{logic::Technique::DirectHiddenPair, 0}, PracticeCase{logic::Technique::NakedSingle, 4},
                    PracticeCase{logic::Technique::DirectHiddenTriple, 2}, PracticeCase{logic::Technique::Pointing, 6},
                    PracticeCase{logic::Technique::Claiming, 6}, PracticeCase{logic::Technique::NakedPair, 2},
                    PracticeCase{logic::Technique::XWing, 7}, PracticeCase{logic::Technique::HiddenPair, 1},
                    PracticeCase{logic::Technique::NakedTriple, 6}, PracticeCase{logic::Technique::Swordfish, 5},
                    PracticeCase{logic::Technique::HiddenTriple, 0}, PracticeCase{logic::Technique::XYWing, 5},
                    PracticeCase{logic::Technique::XYZWing, 2}, PracticeCase{logic::Technique::UniqueRectangle, 4},
                    PracticeCase{logic::Technique::UniqueLoop, 3}, PracticeCase{logic::Technique::NakedQuad, 5},
                    PracticeCase{logic::Technique::Jellyfish, 4},
                    PracticeCase{logic::Technique::BivalueUniversalGrave, 0},
                    PracticeCase{logic::Technique::AlignedPairExclusion, 1},
                    PracticeCase{logic::Technique::BidirectionalXCycle, 6},
                    PracticeCase{logic::Technique::BidirectionalYCycle, 7},
                    PracticeCase{logic::Technique::BidirectionalCycle, 2},
                    PracticeCase{logic::Technique::ForcingXChain, 5}, PracticeCase{logic::Technique::ForcingChain, 2},
                    PracticeCase{logic::Technique::AlignedTripleExclusion, 3},
                    PracticeCase{logic::Technique::NishioForcingChain, 7},
                    PracticeCase{logic::Technique::CellForcingChain, 0},
                    PracticeCase{logic::Technique::RegionForcingChain, 1},
                    PracticeCase{logic::Technique::DynamicCellForcingChain, 6},
                    PracticeCase{logic::Technique::DynamicRegionForcingChain, 5},
                    PracticeCase{logic::Technique::DynamicContradictionForcingChain, 5},
                    PracticeCase{logic::Technique::DynamicDoubleForcingChain, 0}));

// A target a technique's steps can never meet, and the checks behind the
// search: Fits wants the technique and nothing above it, MayFit turns a
// puzzle down as soon as its path passes the technique's rating.
TEST(PracticeTarget, FitsAndMayFitFollowTheTechnique)
{
    // A puzzle that needs an X-Wing (3.2) and nothing harder, from the row above.
    PuzzleRandom random(1, 7);
    const logic::PuzzleTarget xWing{{0, logic::kHighestRating}, logic::Technique::XWing, false};
    logic::RatedSearch search;
    const auto found = logic::GenerateFor({Symmetry::None, true}, xWing, random, search);
    ASSERT_TRUE(found);
    std::array<int, 81> cells{};
    std::copy(found->cells.begin(), found->cells.end(), cells.begin());
    EXPECT_TRUE(logic::MayFit(cells, xWing));
    EXPECT_TRUE(logic::Fits(found->rating, xWing));
    // The same puzzle for a pointing (2.6): the X-Wing is harder.
    const logic::PuzzleTarget pointing{{0, logic::kHighestRating}, logic::Technique::Pointing, false};
    EXPECT_FALSE(logic::MayFit(cells, pointing));
    EXPECT_FALSE(logic::Fits(found->rating, pointing));
    // For a swordfish, harder steps allowed: the path has none.
    const logic::PuzzleTarget swordfish{{0, logic::kHighestRating}, logic::Technique::Swordfish, true};
    EXPECT_FALSE(logic::Fits(found->rating, swordfish));
    // Targets no puzzle can meet: the technique outside the range (unless
    // harder steps may raise the ER into it), ER 1.0 with fewer than 54
    // clues, a range off the scale.
    EXPECT_EQ(logic::UnreachableTarget(xWing, 30), logic::TargetFault::None);
    EXPECT_EQ(logic::UnreachableTarget({{40, 50}, logic::Technique::XWing, false}, 30),
              logic::TargetFault::TechniqueOutside);
    EXPECT_EQ(logic::UnreachableTarget({{40, 50}, logic::Technique::XWing, true}, 30), logic::TargetFault::None);
    EXPECT_EQ(logic::UnreachableTarget({{10, 10}, std::nullopt, false}, 54), logic::TargetFault::None);
    EXPECT_EQ(logic::UnreachableTarget({{10, 11}, std::nullopt, false}, 53), logic::TargetFault::FullHousesOnly);
    EXPECT_EQ(logic::UnreachableTarget({{120, 1000}, std::nullopt, false}, 30), logic::TargetFault::AboveTheScale);
    EXPECT_EQ(logic::UnreachableTarget({{0, 9}, std::nullopt, false}, 81), logic::TargetFault::BelowTheScale);
}

// Every technique the rater knows from the direct hidden pair up can be
// chosen, once each, in the rater's order.
TEST(PracticeTarget, EveryTechniqueFromThePairsUpOnce)
{
    std::set<logic::Technique> listed;
    for (const logic::PracticeTechnique& entry : logic::kPracticeTechniques) {
        EXPECT_TRUE(listed.insert(entry.technique).second);
        EXPECT_LE(entry.lowest, entry.highest);
    }
    for (int t = int(logic::Technique::DirectHiddenPair); t < logic::kTechniqueCount; ++t)
        EXPECT_TRUE(listed.count(logic::Technique(t))) << t;
}

}  // namespace
