#include <gtest/gtest.h>

#include <ostream>
#include <thread>
#include <vector>

#include "board_state.h"
#include "board_text.h"
#include "recording_view.h"
#include "solver.h"

namespace {

const Board kFirst = BoardFromText(
    "123456789456789123789123456214365897365897214897214365531642978642978531978531642");
const Board kSecond = BoardFromText(
    "123456789456789123789123456214365897365897214897214365531642978648971532972538641");
const Board kThird = BoardFromText(
    "123456789456789123789123456214365897365897214897214365531642978672938541948571632");

ViewCall Shown(const Board& board)
{
    return {Said::Shown, board};
}
ViewCall Prompt(const Board& board)
{
    return {Said::AskedForNext, board};
}
ViewCall NoMore(const Board& board)
{
    return {Said::NoMore, board};
}

struct SolveRun {
    std::vector<ViewCall> calls;
    Board grid, snapshot;
};

SolveRun RunSolve(const Board& start, bool interactive, long long okAnswers)
{
    Load(problem, start);
    Load(grid, Board{});
    RecordingView view(okAnswers);
    Solve(interactive, &view);
    return {view.calls, CopyOf(grid), CopyOf(snapshot)};
}

// The first solution of the empty board with row 4 cleared: each cell of
// that row is forced by its column, so this is the only solution.
Board OneSolutionBoard()
{
    Board board = kFirst;
    for (int column = 0; column < 9; ++column)
        board[36 + column] = 0;
    return board;
}

// A solve of a board with one or more solutions: the view calls, and the
// board that grid and snapshot hold at the end.
struct SolveCase {
    const char* what;
    Board start;
    bool interactive;
    long long okAnswers;
    std::vector<ViewCall> calls;
    Board end;
};

void PrintTo(const SolveCase& c, std::ostream* out)
{
    *out << c.what;
}

class Solves : public testing::TestWithParam<SolveCase> {};

TEST_P(Solves, CallsTheViewAndEndsOnTheBoard)
{
    const SolveCase& c = GetParam();
    const SolveRun run = RunSolve(c.start, c.interactive, c.okAnswers);
    EXPECT_EQ(run.calls, c.calls);
    EXPECT_EQ(run.grid, c.end);
    EXPECT_EQ(run.snapshot, c.end);
}

const SolveCase kSolveCases[] = {
    {"empty board, first solution", Board{}, false, 0, {}, kFirst},
    {"empty board, OK, OK, Cancel", Board{}, true, 2,
     {Shown(kFirst), Prompt(kFirst), Shown(kSecond), Prompt(kSecond), Shown(kThird), Prompt(kThird)}, kThird},
    // The notice comes while grid is back to problem; the solution returns after it.
    {"one solution, answered OK", OneSolutionBoard(), true, 1,
     {Shown(kFirst), Prompt(kFirst), NoMore(OneSolutionBoard())}, kFirst},
    {"one solution, answered Cancel", OneSolutionBoard(), true, 0, {Shown(kFirst), Prompt(kFirst)}, kFirst},
};

INSTANTIATE_TEST_SUITE_P(Cases, Solves, testing::ValuesIn(kSolveCases));

// The board window takes a solve a step at a time, each step on a thread of
// its own, and asks in between: the same questions on the same boards, and
// the same end, as a solve in one go.
TEST_P(Solves, StepByStepOnOtherThreadsGivesTheSameRun)
{
    const SolveCase& c = GetParam();
    const SolveRun whole = RunSolve(c.start, c.interactive, c.okAnswers);

    Load(problem, c.start);
    Load(grid, Board{});
    RecordingView view(c.okAnswers);
    int steps = 0;
    SolutionSearch search;
    SearchSolutions(search, c.interactive, &view, [&steps](SolutionSearch& s) {
        SolverStep step = SolverStep::Stopped;
        std::thread([&] { step = s.Next(); }).join();
        ++steps;
        return step;
    });
    EXPECT_EQ(view.calls, whole.calls);
    EXPECT_EQ(CopyOf(grid), whole.grid);
    EXPECT_EQ(CopyOf(snapshot), whole.snapshot);
    EXPECT_GE(steps, 1);
}

// After its end a search stays ended: no solution comes twice.
TEST(SolutionSearch, StaysEndedAfterTheLastSolution)
{
    Load(problem, OneSolutionBoard());
    SolutionSearch search;
    EXPECT_EQ(search.Next(), SolverStep::Solution);
    EXPECT_EQ(CopyOf(grid), kFirst);
    EXPECT_EQ(search.Next(), SolverStep::Exhausted);
    EXPECT_EQ(CopyOf(grid), OneSolutionBoard());
    EXPECT_EQ(search.Next(), SolverStep::Exhausted);
}

TEST(Solver, NeverWritesProblem)
{
    for (const Board& start : {Board{}, OneSolutionBoard(), kFirst})
        for (bool interactive : {false, true}) {
            RunSolve(start, interactive, 3);
            EXPECT_EQ(CopyOf(problem), start);
        }
}

struct NoSolutionCase {
    const char* what;
    Board board;
};

void PrintTo(const NoSolutionCase& c, std::ostream* out)
{
    *out << c.what;
}

class NoSolution : public testing::TestWithParam<NoSolutionCase> {};

TEST_P(NoSolution, LeavesProblemAndSaysSo)
{
    const Board start = GetParam().board;
    const SolveRun quiet = RunSolve(start, false, 0);
    EXPECT_TRUE(quiet.calls.empty());
    EXPECT_EQ(quiet.grid, start);
    EXPECT_EQ(quiet.snapshot, start);

    const SolveRun asked = RunSolve(start, true, 5);
    EXPECT_EQ(asked.calls, std::vector<ViewCall>{NoMore(start)});
    EXPECT_EQ(asked.grid, start);
    EXPECT_EQ(asked.snapshot, start);
}

// Row 0 holds every digit but one in columns 0..7 and the missing one stands
// at row 4, column 8, so cell (0, 8) can take nothing.
Board RowWithoutRoom(const std::array<int, 8>& row, int below)
{
    Board board{};
    for (int column = 0; column < 8; ++column)
        board[column] = row[column];
    board[4 * 9 + 8] = below;
    return board;
}

// A 5 typed at row 0, column 0 and pasted into row 0, column 1: the eight
// other rows need a 5 and only seven columns can take one. Plain
// backtracking does not finish on it.
Board FiveTwiceInRowZero()
{
    Board board{};
    board[0] = board[1] = 5;
    return board;
}

const NoSolutionCase kNoSolutionCases[] = {
    {"row 0 holds 1..8", RowWithoutRoom({1, 2, 3, 4, 5, 6, 7, 8}, 9)},
    {"5 twice in row 0", FiveTwiceInRowZero()},
    // The search must back over the given at (0, 0) to end.
    {"a given in the first cell", RowWithoutRoom({9, 1, 2, 3, 4, 5, 6, 7}, 8)},
};

INSTANTIATE_TEST_SUITE_P(Cases, NoSolution, testing::ValuesIn(kNoSolutionCases));

struct FullBoardCase {
    const char* what;
    Board board;
};

void PrintTo(const FullBoardCase& c, std::ostream* out)
{
    *out << c.what;
}

class FullBoard : public testing::TestWithParam<FullBoardCase> {};

TEST_P(FullBoard, IsReportedAsItStands)
{
    const Board start = GetParam().board;
    const SolveRun quiet = RunSolve(start, false, 0);
    EXPECT_EQ(quiet.grid, start);
    EXPECT_EQ(quiet.snapshot, start);

    const SolveRun asked = RunSolve(start, true, 1);
    const std::vector<ViewCall> expected = {Shown(start), Prompt(start), NoMore(start)};
    EXPECT_EQ(asked.calls, expected);
    EXPECT_EQ(asked.grid, start);
}

Board Broken()
{
    Board board = kFirst;
    board[1] = board[0];  // the same digit twice in row 0
    return board;
}

Board OutOfRange()
{
    Board board = kFirst;
    board[0] = 0x7fffffff;
    board[40] = -1;
    return board;
}

const FullBoardCase kFullBoardCases[] = {
    {"valid", kFirst},
    {"same digit twice in a row", Broken()},
    {"values outside 1..9", OutOfRange()},
};

INSTANTIATE_TEST_SUITE_P(Cases, FullBoard, testing::ValuesIn(kFullBoardCases));

// Givens at the first and the last cell: every solution keeps them, and
// after the last one the search backs over (0, 0) and ends.
TEST(Solver, GivensAreSkippedBothWays)
{
    Board start = kFirst;
    for (int index = 63; index < 80; ++index)
        start[index] = 0;
    const SolveRun run = RunSolve(start, true, 100);
    ASSERT_GE(run.calls.size(), 5u);
    ASSERT_EQ(run.calls.back(), NoMore(start));
    Board previous{};
    for (size_t i = 0; i + 1 < run.calls.size(); i += 2) {
        const Board& shown = run.calls[i].board;
        EXPECT_EQ(shown[0], start[0]);
        EXPECT_EQ(shown[80], start[80]);
        EXPECT_LT(previous, shown) << "solutions come in ascending order";
        previous = shown;
    }
    EXPECT_EQ(run.grid, previous);
}

}  // namespace
