// Boards with many givens that propagation leaves open: the solver walks them
// in order at once and counts only when the walk has not settled them within
// kWalkFirstSteps steps. Every way that start can end, against the plain
// backtracking reference; and the ordered walk paused at every step, with
// solutions learnt on the way, against the walk run straight through.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board_search.h"
#include "board_state.h"
#include "board_text.h"
#include "recording_view.h"
#include "reference_solver.h"
#include "solver.h"
#include "standard_board.h"

namespace {

// How the ordered walk from the root ends within kWalkFirstSteps steps.
enum class WalkStart { TwoSolutions, Ended, GaveUp };

struct WalkFirstCase {
    const char* name;
    const char* text;
    WalkStart start;
    int solutionsBeforeStop;  // found by the walk within those steps
    int count;                // solutions, counted up to 2
};

void PrintTo(const WalkFirstCase& c, std::ostream* out)
{
    *out << c.name;
}

const WalkFirstCase kCases[] = {
    {"two_at_once", "...93.....5.6..8......7..6.1...56.9..8..1.67..7.2...1....1.27..513.6..4.92...518.",
     WalkStart::TwoSolutions, 2, 2},
    {"top_band_open", "1........4.......3.8.....5.214365897365897214897214365531642978642978531978531642",
     WalkStart::TwoSolutions, 2, 2},
    {"one_walk_ended", "468.3.....516..8....2..8..11...56....8.4.36...7.2..3.......27..5.3.6.94.9..3....6",
     WalkStart::Ended, 1, 1},
    {"none_walk_ended", ".32..9..58..3.....9.428...12.64...39...6.285.5...1.....2...67.8.....45....51...63",
     WalkStart::Ended, 0, 0},
    {"one_count_after_none", "12....5938..5..46.94..6..78..2.3.....6..8.7327.32.........4.38..7....6..........5",
     WalkStart::GaveUp, 0, 1},
    {"one_count_after_one", "....7....2..8....7.....6.5..8..9.43..29.6...8.3418...65..7...6..67.18..33..64..8.",
     WalkStart::GaveUp, 1, 1},
    {"several_count_after_none", "14.59...6857....3..63...2....5.7....3..41.5...9.8..1...2...86...3...785....1....4",
     WalkStart::GaveUp, 0, 2},
    {"several_count_after_one", "4.3....129..6.1...8.....967...5...9.2...36....75.9...66...45....9....6..718..9.5.",
     WalkStart::GaveUp, 1, 2},
    {"none_count_after_none", "12....5938..5..46.94..6..78..2.3.....6..8.7327.32.........4.38..7..5.6..........5",
     WalkStart::GaveUp, 0, 0},
};

StandardBoard Root(const Board& cells)
{
    StandardBoard root;
    EXPECT_TRUE(root.Init(cells.data()));
    return root;
}

Board Cells(const StandardBoard& solution, const Board& start)
{
    Board cells = start;
    solution.Write(cells.data());
    return cells;
}

class WalkFirst : public testing::TestWithParam<WalkFirstCase> {};

// The case is what its name says: the solver takes the walk first on it, and
// the walk and the count end there as stated.
TEST_P(WalkFirst, BoardEndsTheWalkAsNamed)
{
    const WalkFirstCase& c = GetParam();
    const Board start = BoardFromText(c.text);
    EXPECT_GE(std::count_if(start.begin(), start.end(), [](std::int32_t v) { return v != 0; }),
              kWalkFirstGivens);
    const StandardBoard root = Root(start);
    ASSERT_FALSE(root.Solved());

    OrderedSolutionWalk<StandardBoard> walk(root, nullptr, 0);
    StandardBoard solution;
    int budget = kWalkFirstSteps;
    int found = 0;
    WalkStep step = WalkStep::Found;
    while (found < 2 && step == WalkStep::Found)
        if ((step = walk.Next(&solution, &budget)) == WalkStep::Found)
            ++found;
    const WalkStart ending = found == 2 ? WalkStart::TwoSolutions
                             : step == WalkStep::Exhausted ? WalkStart::Ended
                                                           : WalkStart::GaveUp;
    EXPECT_EQ(ending, c.start);
    EXPECT_EQ(found, c.solutionsBeforeStop);
    EXPECT_EQ(CountSolutions(root, 2, static_cast<StandardBoard*>(nullptr)), c.count);
}

// The whole solve, shown solution by solution, as the plain search gives it.
TEST_P(WalkFirst, SolverMatchesReference)
{
    const Board start = BoardFromText(GetParam().text);
    for (bool interactive : {false, true}) {
        Load(problem, start);
        RecordingView referenceView(3);
        ASSERT_TRUE(ReferenceSolve(interactive, &referenceView, {50'000'000, -1}));
        const Outcome expected{referenceView.calls, CopyOf(grid), CopyOf(snapshot)};

        Load(problem, start);
        Load(grid, Board{});
        Load(snapshot, Board{});
        RecordingView engineView(3);
        Solve(interactive, &engineView);
        const Outcome actual{engineView.calls, CopyOf(grid), CopyOf(snapshot)};
        EXPECT_TRUE(actual == expected) << (interactive ? "interactive\n" : "") << "expected:\n"
                                        << Describe(expected) << "actual:\n" << Describe(actual);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WalkFirst, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<WalkFirstCase>& info) { return info.param.name; });

// A walk that pauses after every step, told the count's two solutions after
// `pausesBeforeWitnesses` pauses, lists the same solutions as one run
// straight through without them: ascending, and as many.
struct PausedCase {
    const char* name;
    const char* text;
    int pausesBeforeWitnesses;
};

void PrintTo(const PausedCase& c, std::ostream* out)
{
    *out << c.name;
}

constexpr int kListed = 12;

std::vector<Board> StraightWalk(const StandardBoard& root, const Board& start)
{
    OrderedSolutionWalk<StandardBoard> walk(root, nullptr, 0);
    std::vector<Board> solutions;
    StandardBoard solution;
    while (solutions.size() < kListed && walk.Next(&solution) == WalkStep::Found)
        solutions.push_back(Cells(solution, start));
    return solutions;
}

class PausedWalk : public testing::TestWithParam<PausedCase> {};

TEST_P(PausedWalk, ListsTheSameSolutionsInOrder)
{
    const PausedCase& c = GetParam();
    const Board start = BoardFromText(c.text);
    const StandardBoard root = Root(start);
    StandardBoard witnesses[2];
    ASSERT_EQ(CountSolutions(root, 2, &witnesses[0], &witnesses[1]), 2);
    const std::vector<Board> expected = StraightWalk(root, start);
    ASSERT_GE(expected.size(), 2u);
    for (size_t i = 1; i < expected.size(); ++i)
        EXPECT_LT(expected[i - 1], expected[i]) << "solution " << i;

    OrderedSolutionWalk<StandardBoard> walk(root, nullptr, 0);
    std::vector<Board> listed;
    StandardBoard solution;
    int pauses = 0;
    for (;;) {
        int budget = 1;
        const WalkStep step = walk.Next(&solution, &budget);
        if (step == WalkStep::GaveUp) {
            if (++pauses == c.pausesBeforeWitnesses) {
                walk.AddWitness(witnesses[0]);
                walk.AddWitness(witnesses[1]);
            }
            continue;
        }
        if (step != WalkStep::Found)
            break;
        listed.push_back(Cells(solution, start));
        if (listed.size() == kListed)
            break;
    }
    EXPECT_GE(pauses, c.pausesBeforeWitnesses);
    EXPECT_EQ(listed, expected);
}

const PausedCase kPausedCases[] = {
    {"witnesses_at_the_root", "4.3....129..6.1...8.....967...5...9.2...36....75.9...66...45....9....6..718..9.5.", 1},
    {"witnesses_on_the_way", "4.3....129..6.1...8.....967...5...9.2...36....75.9...66...45....9....6..718..9.5.", 9},
    {"witnesses_late", "14.59...6857....3..63...2....5.7....3..41.5...9.8..1...2...86...3...785....1....4", 30},
    {"many_solutions_early", "1........4.......3.8.....5.214365897365897214897214365531642978642978531978531642", 2},
    {"many_solutions_late", "1........4.......3.8.....5.214365897365897214897214365531642978642978531978531642", 15},
};

INSTANTIATE_TEST_SUITE_P(Cases, PausedWalk, testing::ValuesIn(kPausedCases),
                         [](const testing::TestParamInfo<PausedCase>& info) { return info.param.name; });

}  // namespace
