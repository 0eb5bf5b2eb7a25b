// The catalogue of the techniques, every step possible at a position and
// the solving path: every step they give is sound (checked against the
// solution), the next step is among every step, the path is the rater's.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <string>
#include <vector>

#include "board_search.h"
#include "next_step.h"
#include "position_text.h"
#include "rate.h"
#include "search_stop.h"
#include "solving_path.h"
#include "standard_board.h"
#include "technique_catalogue.h"

namespace {

using logic::CandidateGrid;
using logic::Step;

// Checks the technique catalogue and the step finders against sample puzzles read from
// LOGIC_TEST_DATA_DIR. Catalogue rows must line up with the technique values and BaseRating, and
// chain rows must come last. Every step AllSteps offers must be sound against the unique solution,
// and NextStep's choice must be among those steps. SolvingPath must repeat Rate's steps and reach
// a solved grid. A stop requested beforehand empties both results, and a stored position shows the
// nested chain finder adding to a StepSink that already holds a step.
std::vector<std::array<int, 81>> Puzzles(const std::string& file)
{
    std::ifstream in(std::string(LOGIC_TEST_DATA_DIR) + "/" + file);
    std::vector<std::array<int, 81>> puzzles;
    for (std::string line; std::getline(in, line);) {
        // Lines shorter than 81 characters are skipped. Only the first 81 characters are read, and
        // anything other than '1'..'9' is an empty cell.
        if (line.size() < 81)
            continue;
        std::array<int, 81> cells{};
        for (int i = 0; i < 81; ++i)
            cells[i] = line[i] >= '1' && line[i] <= '9' ? line[i] - '0' : 0;
        puzzles.push_back(cells);
    }
    return puzzles;
}

std::array<int, 81> SolutionOf(const std::array<int, 81>& cells)
{
    std::int32_t given[81];
    for (int i = 0; i < 81; ++i)
        given[i] = cells[i];
    StandardBoard root, first;
    // A limit of 2 lets a second solution show up, and `first` receives the solution found. EXPECT
    // is used because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(root.Init(given) && CountSolutions(root, 2, &first) == 1);
    std::int32_t filled[81];
    first.Write(filled);
    std::array<int, 81> solution{};
    for (int i = 0; i < 81; ++i)
        solution[i] = filled[i];
    return solution;
}

bool Sound(const Step& step, const std::array<int, 81>& solution)
{
    for (const logic::Candidate& c : step.placements)
        if (solution[c.cell] != c.digit)
            return false;
    for (const logic::Candidate& c : step.eliminations)
        if (solution[c.cell] == c.digit)
            return false;
    // A placement must match the solution and an elimination must not remove the solution's digit.
    // A step that changes nothing is not counted as sound.
    return !step.placements.empty() || !step.eliminations.empty();
}

TEST(Catalogue, RowsFollowTheTechniquesAndEachSharedRowFollowsItsSearch)
{
    const auto& rows = logic::Catalogue();
    ASSERT_TRUE(rows.front().finder);
    // Rows are indexed by technique value, and each row's rating must be positive and equal
    // BaseRating for its technique.
    for (int i = 0; i < logic::kTechniqueCount; ++i) {
        EXPECT_EQ(int(rows[i].technique), i);
        EXPECT_GT(rows[i].rating, 0);
        EXPECT_EQ(logic::BaseRating(rows[i].technique), rows[i].rating);
    }
    // Once the chains start, every later row is a chain row too.
    bool chains = false;
    for (const auto& row : rows) {
        EXPECT_TRUE(!chains || row.chain) << row.name;
        // Once set, `chains` stays true, so any non-chain row after the first chain row fails.
        chains = chains || row.chain;
    }
}

// Along the path of sample puzzles: every step possible is sound, easiest
// first, each change once; the next step makes one of those changes.
TEST(AllSteps, AreSoundEasiestFirstAndHoldTheNextStep)
{
    int positions = 0, manyStepPositions = 0;
    for (const auto& puzzle : Puzzles("random_minimal_sample.txt")) {
        const std::array<int, 81> solution = SolutionOf(puzzle);
        CandidateGrid grid = CandidateGrid::FromCells(puzzle);
        for (int index = 0; !grid.Solved(); ++index) {
            const std::optional<Step> next = logic::NextStep(grid);
            ASSERT_TRUE(next.has_value());
            // The full list is built only at step indices 0, 4, 8 and so on, while NextStep still
            // drives every step.
            if (index % 4 == 0) {
                const std::vector<Step> all = logic::AllSteps(grid);
                ++positions;
                manyStepPositions += all.size() > 1;
                bool nextFound = false;
                for (std::size_t k = 0; k < all.size(); ++k) {
                    ASSERT_TRUE(Sound(all[k], solution));
                    if (k > 0) {
                        // Ratings may not fall along the list, and neighbouring steps must not
                        // make the same placements and eliminations.
                        EXPECT_LE(all[k - 1].rating, all[k].rating);
                        EXPECT_FALSE(all[k - 1].placements == all[k].placements &&
                                     all[k - 1].eliminations == all[k].eliminations);
                    }
                    // The next step is matched by the changes it makes, not by its technique or
                    // rating.
                    nextFound = nextFound || (all[k].placements == next->placements &&
                                              all[k].eliminations == next->eliminations);
                }
                EXPECT_TRUE(nextFound);
            }
            logic::ApplyStep(*next, grid);
        }
    }
    // More than 200 checked positions, over half of them with several steps, so the ordering
    // checks actually get exercised.
    EXPECT_GT(positions, 200);
    EXPECT_GT(manyStepPositions, positions / 2);
}

TEST(SolvingPath, IsTheRatersPathAndEndsSolved)
{
    for (const auto& puzzle : Puzzles("top1465_sample.txt")) {
        const logic::PuzzleRating rating = logic::Rate(puzzle);
        ASSERT_EQ(rating.verdict, logic::Verdict::Rated);
        const std::vector<Step> path = logic::SolvingPath(CandidateGrid::FromCells(puzzle));
        // The path must have Rate's length and, step by step, its technique, rating and
        // eliminations. Applying the path must leave the grid solved.
        ASSERT_EQ(path.size(), rating.steps.size());
        CandidateGrid grid = CandidateGrid::FromCells(puzzle);
        for (std::size_t k = 0; k < path.size(); ++k) {
            EXPECT_EQ(path[k].technique, rating.steps[k].technique);
            EXPECT_EQ(path[k].rating, rating.steps[k].rating);
            EXPECT_EQ(path[k].eliminations, rating.steps[k].eliminations);
            logic::ApplyStep(path[k], grid);
        }
        EXPECT_TRUE(grid.Solved());
    }
}

TEST(SolvingPath, GivesUpWhenAskedToStop)
{
    const auto puzzles = Puzzles("top1465_sample.txt");
    ASSERT_FALSE(puzzles.empty());
    SearchStop stop;
    // The stop is requested before any search starts, so both calls must give up and return
    // nothing.
    stop.Request();
    ScopedSearchStop scope(&stop);
    EXPECT_TRUE(logic::SolvingPath(CandidateGrid::FromCells(puzzles.front())).empty());
    EXPECT_TRUE(logic::AllSteps(CandidateGrid::FromCells(puzzles.front())).empty());
}

}  // namespace

namespace {

// The nested chains' row reports its step in a list that already holds
// steps of easier rows: where dynamic chains, even with the easier
// techniques inside, find nothing.
TEST(Catalogue, NestedRowAddsToAListThatHoldsSteps)
{
    std::ifstream in(std::string(LOGIC_TEST_DATA_DIR) + "/chain_nested_position.txt");
    std::string puzzle, values, removedHex;
    // The data file holds three whitespace-separated words: the puzzle, the cell values and the
    // removed candidates in hex. Only the last two build the position.
    ASSERT_TRUE(in >> puzzle >> values >> removedHex);
    const CandidateGrid grid = logic_test::PositionFromHex(values, removedHex);
    logic::StepSink sink(logic::StepSink::Mode::All);
    // The empty Step stands for a step from an easier row already in the list. Calling only the
    // nested row's finder must add exactly one step after it.
    sink.Add(Step{});
    logic::Catalogue()[std::size_t(logic::Technique::NestedForcingChain)].finder(grid, sink);
    ASSERT_EQ(sink.Steps().size(), 2u);
    EXPECT_EQ(sink.Steps().back().technique, logic::Technique::NestedForcingChain);
}

}  // namespace
