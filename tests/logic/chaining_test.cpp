// The chain finders: the length increment, each chain kind on a position
// where it gives the puzzle's hardest step, the ratings of the reference
// puzzles above 4.4 against the published rater's, and every step of hard
// puzzles against their solution.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "board_search.h"
#include "chaining_nodes.h"
#include "finders.h"
#include "rate.h"
#include "puzzle_solution.h"
#include "reference_ratings.h"
#include "standard_board.h"

namespace {

using logic::CandidateGrid;
using logic::ChainingKind;
using logic::Technique;

std::string DataPath(const std::string& name)
{
    return std::string(LOGIC_TEST_DATA_DIR) + "/" + name;
}

using logic_test::CellsOf;
using logic_test::SolutionOf;

// A step may strike only candidates the solution does not use and place only
// the solution's digits.
void ExpectSound(const logic::Step& step, const std::array<int, 81>& solution)
{
    for (const logic::Candidate& c : step.eliminations)
        EXPECT_NE(solution[c.cell], c.digit) << "technique " << int(step.technique) << " struck cell "
                                             << c.cell << " digit " << c.digit;
    for (const logic::Candidate& c : step.placements)
        EXPECT_EQ(solution[c.cell], c.digit) << "technique " << int(step.technique) << " placed cell "
                                             << c.cell << " digit " << c.digit;
    EXPECT_FALSE(step.eliminations.empty() && step.placements.empty());
}

// ---------------------------------------------------------------------------
// The length increment: a tenth each time the nodes beyond the first two pass
// 4, 6, 8, 12, 16, 24, 32.

struct LengthCase {
    int complexity;
    int tenths;
};

class LengthDifficulty : public testing::TestWithParam<LengthCase> {};

TEST_P(LengthDifficulty, AddsATenthPerThreshold)
{
    const LengthCase c = GetParam();
    EXPECT_EQ(logic::chaining::RatingInTenths(logic::chaining::LengthDifficulty(c.complexity)), c.tenths);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, LengthDifficulty,
                         testing::Values(LengthCase{2, 0}, LengthCase{6, 0}, LengthCase{7, 1},
                                         LengthCase{8, 1}, LengthCase{9, 2}, LengthCase{10, 2},
                                         LengthCase{11, 3}, LengthCase{14, 3}, LengthCase{15, 4},
                                         LengthCase{18, 4}, LengthCase{19, 5}, LengthCase{26, 5},
                                         LengthCase{27, 6}, LengthCase{34, 6}, LengthCase{35, 7}));

// ---------------------------------------------------------------------------
// Each chain kind on a position (the grid just before a reference puzzle's
// hardest step, whose rating there equals the published rater's rating of
// the whole puzzle): the finder of its family gives that technique and
// rating, and its conclusion is true.

struct ChainPosition {
    std::string puzzle;
    CandidateGrid grid;
    Technique technique;
    int rating;
};

std::vector<ChainPosition> LoadPositions()
{
    std::vector<ChainPosition> positions;
    std::ifstream in(DataPath("chain_positions.txt"));
    std::string puzzle, values, removedHex;
    int technique = 0, rating = 0;
    while (in >> puzzle >> values >> removedHex >> technique >> rating) {
        std::array<logic::DigitMask, 81> removed{};
        for (int c = 0; c < 81; ++c)
            removed[c] = logic::DigitMask(std::stoi(removedHex.substr(3 * c, 3), nullptr, 16));
        positions.push_back({puzzle, CandidateGrid::FromCells(CellsOf(values), removed),
                             Technique(technique), rating});
    }
    return positions;
}

ChainingKind FamilyOf(Technique technique)
{
    switch (technique) {
    case Technique::BidirectionalXCycle:
    case Technique::BidirectionalYCycle:
    case Technique::BidirectionalCycle:
    case Technique::ForcingXChain:
    case Technique::ForcingChain:
        return {};
    case Technique::NishioForcingChain:
        return {false, true, true, 0};
    case Technique::CellForcingChain:
    case Technique::RegionForcingChain:
        return {true, false, false, 0};
    case Technique::DynamicForcingChainPlus:
        return {true, true, false, 1};
    default:
        return {true, true, false, 0};
    }
}

class ChainKinds : public testing::TestWithParam<ChainPosition> {};

TEST_P(ChainKinds, FamilyFindsTheTechniqueAtTheRating)
{
    const ChainPosition& p = GetParam();
    const auto step = logic::FindChainStep(p.grid, FamilyOf(p.technique));
    ASSERT_TRUE(step.has_value()) << p.puzzle;
    EXPECT_EQ(step->technique, p.technique) << p.puzzle;
    EXPECT_EQ(step->rating, p.rating) << p.puzzle;
    EXPECT_FALSE(step->links.empty());
    ExpectSound(*step, SolutionOf(CellsOf(p.puzzle)));
}

INSTANTIATE_TEST_SUITE_P(ReferencePositions, ChainKinds, testing::ValuesIn(LoadPositions()));

TEST(ChainKinds, EveryFamilyFindsNothingOnASolvedGrid)
{
    const CandidateGrid solved = CandidateGrid::FromCells(
        CellsOf("534678912672195348198342567859761423426853791713924856961537284287419635345286179"));
    for (const ChainingKind kind : {ChainingKind{}, ChainingKind{false, true, true, 0},
                                    ChainingKind{true, false, false, 0}, ChainingKind{true, true, false, 0},
                                    ChainingKind{true, true, false, 1}})
        EXPECT_FALSE(logic::FindChainStep(solved, kind).has_value());
}

// A position of one of the hardest puzzles where dynamic chains, even with
// the easier techniques inside, find nothing: chains nested in chains do,
// and what they conclude is true. Nesting forcing chains (level 2), a region
// chain on row 6 strikes 4 from r6c5 at 10.3, the rating the published rater
// gives this step (and the puzzle).
TEST(NestedChains, FindATrueStepWhereLevelOneFindsNone)
{
    std::ifstream in(DataPath("chain_nested_position.txt"));
    std::string puzzle, values, removedHex;
    ASSERT_TRUE(in >> puzzle >> values >> removedHex);
    std::array<logic::DigitMask, 81> removed{};
    for (int c = 0; c < 81; ++c)
        removed[c] = logic::DigitMask(std::stoi(removedHex.substr(3 * c, 3), nullptr, 16));
    const CandidateGrid grid = CandidateGrid::FromCells(CellsOf(values), removed);
    EXPECT_FALSE(logic::FindChainStep(grid, {true, true, false, 1}).has_value());
    const auto step = logic::FindChainStep(grid, {true, true, false, 2});
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->technique, Technique::NestedForcingChain);
    // 9.5 and the increment of its length, the nested chains' nodes
    // counted in.
    EXPECT_EQ(step->rating, 103);
    EXPECT_EQ(step->eliminations, (std::vector<logic::Candidate>{{49, 4}}));
    ExpectSound(*step, SolutionOf(CellsOf(puzzle)));
}

// ---------------------------------------------------------------------------
// The reference puzzles above 4.4 (the chains' share of the scale): the
// rating equals the published rater's.

using logic_test::ReferenceRating;

std::vector<ReferenceRating> LoadHardReferences()
{
    return logic_test::LoadReferenceRatings(DataPath("ratings_reference.txt"), 44);
}

class ReferenceRatings : public testing::TestWithParam<ReferenceRating> {};

TEST_P(ReferenceRatings, MatchThePublishedRater)
{
    const ReferenceRating& r = GetParam();
    const logic::PuzzleRating rating = logic::Rate(CellsOf(r.puzzle));
    ASSERT_EQ(rating.verdict, logic::Verdict::Rated);
    EXPECT_EQ(rating.er, r.er) << r.puzzle;
    EXPECT_EQ(rating.ep, r.ep) << r.puzzle;
    EXPECT_EQ(rating.ed, r.ed) << r.puzzle;
}

INSTANTIATE_TEST_SUITE_P(AboveFourFour, ReferenceRatings, testing::ValuesIn(LoadHardReferences()));

// ---------------------------------------------------------------------------
// Every step of hard puzzles, chains included, against the solution.

class StepsAgainstSolution : public testing::TestWithParam<std::string> {};

TEST_P(StepsAgainstSolution, EveryStepIsTrue)
{
    const auto cells = CellsOf(GetParam());
    const auto solution = SolutionOf(cells);
    const logic::PuzzleRating rating = logic::Rate(cells);
    ASSERT_EQ(rating.verdict, logic::Verdict::Rated);
    bool chained = false;
    for (const logic::Step& step : rating.steps) {
        ExpectSound(step, solution);
        chained |= step.technique >= Technique::BidirectionalXCycle;
    }
    EXPECT_TRUE(chained) << "the sample is meant to need chains";
}

std::vector<std::string> LoadSample()
{
    std::vector<std::string> sample;
    std::ifstream in(DataPath("chain_sample.txt"));
    std::string line;
    while (std::getline(in, line))
        if (line.size() >= 81)
            sample.push_back(line.substr(0, 81));
    return sample;
}

INSTANTIATE_TEST_SUITE_P(HardSample, StepsAgainstSolution, testing::ValuesIn(LoadSample()));

}  // namespace
