// Redundant givens, and each answer checked given by given against the
// tests' own solver.
#include "board_text.h"
#include "oracle_solver.h"
#include "puzzle_minimality.h"
#include "search_stop.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

// OneGivenAdded puts a 9 at cell 0, the digit this filling has there, so one solution remains and
// that given is redundant.
const std::string kSeventeen = ".................1.....2.3......3.2...1.4......5....6..3......4.7..8...962...7...";
const std::string kSeventeenSolved = "953168742862734951417952836746893125281645397395271468138529674574386219629417583";
const std::string kGenerated = "..6.18....4..7..5...8.....3.978..4....423.........6.8........3.129.....6.....2..4";

std::string With(std::string puzzle, int cell, char digit)
{
    puzzle[static_cast<std::size_t>(cell)] = digit;
    return puzzle;
}

// A solved grid can lose any one given and still have one filling, so all 81 cells are redundant
// there.
std::vector<int> AllCells()
{
    std::vector<int> cells;
    for (int cell = 0; cell < 81; ++cell)
        cells.push_back(cell);
    return cells;
}

// Expected result: outcome and redundant cells, in reported order, as the vectors are compared
// whole.
struct MinimalityCase {
    const char* name;
    std::string puzzle;
    RedundantGivens::Outcome outcome;
    std::vector<int> redundant;
};

class Minimality : public ::testing::TestWithParam<MinimalityCase> {};

TEST_P(Minimality, FindsTheRedundantGivens)
{
    const MinimalityCase& c = GetParam();
    const RedundantGivens found = FindRedundantGivens(BoardFromText(c.puzzle));
    EXPECT_EQ(found.outcome, c.outcome);
    EXPECT_EQ(found.cells, c.redundant);
    // Only a checked puzzle without redundant givens is expected to be minimal, so NotOneSolution
    // and Stopped results never are.
    EXPECT_EQ(found.Minimal(), c.outcome == RedundantGivens::Outcome::Checked && c.redundant.empty());
}

// Only for the puzzles with one solution: the others have none to keep.
class MinimalityAgainstSolver : public Minimality {};

TEST_P(MinimalityAgainstSolver, AgreesGivenByGiven)
{
    const MinimalityCase& c = GetParam();
    ASSERT_EQ(c.outcome, RedundantGivens::Outcome::Checked);
    const Board puzzle = BoardFromText(c.puzzle);
    const RedundantGivens found = FindRedundantGivens(puzzle);
    // A given is redundant exactly when the board without it still has one solution, so each
    // given's membership in found.cells must match the oracle's count.
    for (int cell = 0; cell < 81; ++cell) {
        if (puzzle[cell] == 0)
            continue;
        Board without = puzzle;
        without[cell] = 0;
        const OracleAnswer answer = OracleSolve(without, 50'000'000);
        // An oracle out of budget proves nothing, so the test stops.
        ASSERT_TRUE(answer.finished);
        const bool redundant = std::find(found.cells.begin(), found.cells.end(), cell) != found.cells.end();
        EXPECT_EQ(redundant, answer.count == 1) << "cell " << cell;
    }
}

const MinimalityCase kOneSolution[] = {
    // No puzzle with 16 givens has one solution, so every 17-given one is minimal.
    {"SeventeenGivens", kSeventeen, RedundantGivens::Outcome::Checked, {}},
    {"Generated", kGenerated, RedundantGivens::Outcome::Checked, {}},
    {"OneGivenAdded", With(kSeventeen, 0, '9'), RedundantGivens::Outcome::Checked, {0}},
    {"SolvedGrid", kSeventeenSolved, RedundantGivens::Outcome::Checked, AllCells()},
};

// TwoOnesInARow adds a 1 at cell 9, in row 1 with the given 1 at cell 17, so no filling exists;
// OneGivenTaken blanks cell 17, leaving 16 givens.
const MinimalityCase kNotOneSolution[] = {
    {"OneGivenTaken", With(kSeventeen, 17, '.'), RedundantGivens::Outcome::NotOneSolution, {}},
    {"TwoOnesInARow", With(kSeventeen, 9, '1'), RedundantGivens::Outcome::NotOneSolution, {}},
};

const auto kCaseName = [](const auto& info) { return std::string(info.param.name); };

INSTANTIATE_TEST_SUITE_P(OneSolution, Minimality, ::testing::ValuesIn(kOneSolution), kCaseName);
INSTANTIATE_TEST_SUITE_P(NotOneSolution, Minimality, ::testing::ValuesIn(kNotOneSolution), kCaseName);
// Its ASSERT on Checked limits this suite to the one-solution cases.
INSTANTIATE_TEST_SUITE_P(OneSolution, MinimalityAgainstSolver, ::testing::ValuesIn(kOneSolution), kCaseName);

TEST(Minimality, StopsWhenAsked)
{
    SearchStop stop;
    // The stop is requested before the search starts, and the test expects Stopped with no cells
    // rather than a partial list.
    stop.Request();
    ScopedSearchStop scope(&stop);
    const RedundantGivens found = FindRedundantGivens(BoardFromText(kSeventeen));
    EXPECT_EQ(found.outcome, RedundantGivens::Outcome::Stopped);
    EXPECT_TRUE(found.cells.empty());
    EXPECT_FALSE(found.Minimal());
}

} // namespace
