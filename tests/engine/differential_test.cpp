// The engine against the plain backtracking reference on generated boards of
// every kind: the same view calls (each with the board at that moment), the
// same final grid and snapshot.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <random>

#include "board_state.h"
#include "board_text.h"
#include "recording_view.h"
#include "reference_solver.h"
#include "solver.h"

namespace {

using Rng = std::mt19937;

// Both ends are included: Pick(rng, 0, 8) can return 0 and 8.
int Pick(Rng& rng, int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(rng);
}

// A valid complete board: a fixed pattern with its digits, rows inside bands,
// bands, columns inside stacks and stacks shuffled.
Board RandomSolution(Rng& rng)
{
    std::array<int, 9> digits{1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::shuffle(digits.begin(), digits.end(), rng);
    auto lines = [&rng] {
        std::array<int, 3> groups{0, 1, 2};
        std::shuffle(groups.begin(), groups.end(), rng);
        std::array<int, 9> order{};
        for (int g = 0; g < 3; ++g) {
            std::array<int, 3> inside{0, 1, 2};
            std::shuffle(inside.begin(), inside.end(), rng);
            for (int k = 0; k < 3; ++k)
                order[g * 3 + k] = groups[g] * 3 + inside[k];
        }
        return order;
    };
    const auto rows = lines();
    const auto columns = lines();
    Board board{};
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            const int pr = rows[r], pc = columns[c];
            // In the base pattern each row is shifted by 3 and each band by one more, so every
            // row, column and box holds nine different indexes. For example pr=4, pc=2 gives
            // 12+1+2 = 15, and 15 % 9 = 6. Permuting lines within bands, and whole bands, keeps
            // that property.
            board[r * 9 + c] = digits[(pr * 3 + pr / 3 + pc) % 9];
        }
    return board;
}

// Empties `count` distinct cells taken from a shuffled list of all 81, so `count` must not exceed
// 81.
void ClearCells(Board& board, int count, Rng& rng)
{
    std::array<int, 81> cells{};
    for (int i = 0; i < 81; ++i)
        cells[i] = i;
    std::shuffle(cells.begin(), cells.end(), rng);
    for (int i = 0; i < count; ++i)
        board[cells[i]] = 0;
}

Board Puzzle(Rng& rng, int lowBlanks, int highBlanks)
{
    Board board = RandomSolution(rng);
    ClearCells(board, Pick(rng, lowBlanks, highBlanks), rng);
    return board;
}

// Loops until it hits a nonzero cell, so the board needs at least one given. Puzzle(rng, 40, 58)
// leaves at least 23.
int RandomGiven(const Board& board, Rng& rng)
{
    for (;;) {
        const int cell = Pick(rng, 0, 80);
        if (board[cell] != 0)
            return cell;
    }
}

Board ConflictingGivens(Rng& rng)
{
    Board board = Puzzle(rng, 40, 58);
    for (int n = Pick(rng, 1, 3); n > 0; --n) {
        const int cell = RandomGiven(board, rng);
        const int row = cell / 9, column = cell % 9;
        // Copy the digit of a cell in the same row, column or box.
        const int peers[3] = {row * 9 + Pick(rng, 0, 8), Pick(rng, 0, 8) * 9 + column,
                              (row / 3 * 3 + Pick(rng, 0, 2)) * 9 + column / 3 * 3 + Pick(rng, 0, 2)};
        const int source = peers[Pick(rng, 0, 2)];
        // An empty source first gets a random digit. Then the chosen given copies it, so the two
        // cells share a unit and the same digit.
        board[source] = board[source] ? board[source] : Pick(rng, 1, 9);
        board[cell] = board[source];
    }
    return board;
}

Board OutOfRangeValues(Rng& rng)
{
    // Eight values, all outside 1..9; the index range 0..7 below matches the count.
    static const std::int32_t odd[] = {10, -1, 0x7fffffff, INT_MIN, 32, -32, 1000, 33};
    Board board = Puzzle(rng, 30, 48);
    for (int n = Pick(rng, 1, 4); n > 0; --n)
        board[Pick(rng, 0, 80)] = odd[Pick(rng, 0, 7)];
    return board;
}

Board RandomGivens(Rng& rng)
{
    Board board{};
    // Positions can repeat, so fewer than n cells may end up filled, and the digits may clash.
    for (int n = Pick(rng, 4, 12); n > 0; --n)
        board[Pick(rng, 0, 80)] = Pick(rng, 1, 9);
    return board;
}

// A puzzle with one more given that fits its neighbours but not the
// solution the puzzle came from: often no solution at all.
Board WrongExtraGiven(Rng& rng)
{
    const Board solution = RandomSolution(rng);
    Board board = solution;
    ClearCells(board, Pick(rng, 30, 45), rng);
    // Tries until it finds an empty cell and a digit that differs from the solution's digit there.
    for (;;) {
        const int cell = Pick(rng, 0, 80);
        const int digit = Pick(rng, 1, 9);
        if (board[cell] != 0 || digit == solution[cell])
            continue;
        // The board is loaded into `grid` first because CanPlace is asked only for a row, a column
        // and a digit.
        Load(grid, board);
        if (CanPlace(cell / 9, cell % 9, digit)) {
            board[cell] = digit;
            return board;
        }
    }
}

Board FullValid(Rng& rng)
{
    return RandomSolution(rng);
}

Board FullBroken(Rng& rng)
{
    Board board = RandomSolution(rng);
    // The cell is at most 79, so `cell + 1` stays within the 81 cells.
    const int cell = Pick(rng, 0, 79);
    board[cell + 1] = board[cell];
    return board;
}

Board Empty(Rng&)
{
    return Board{};
}

// `boards` is both how many boards to generate and the offset of the random seed.
struct BoardKind {
    const char* name;
    std::function<Board(Rng&)> make;
    int boards;
    long long okAnswers;  // prompts answered OK before a Cancel
};

void PrintTo(const BoardKind& kind, std::ostream* out)
{
    *out << kind.name;
}

class Differential : public testing::TestWithParam<BoardKind> {};

TEST_P(Differential, EngineMatchesReference)
{
    const BoardKind& kind = GetParam();
    // The seed is fixed for each board count, so every run of a kind sees the same boards.
    Rng rng(20240601u + kind.boards);
    int compared = 0;
    for (int n = 0; n < kind.boards; ++n) {
        const Board start = kind.make(rng);
        // Each board is compared in both modes.
        for (bool interactive : {false, true}) {
            Load(problem, start);
            RecordingView referenceView(kind.okAnswers);
            // The reference returns false when it gives up within its limits, and that mode of
            // that board is skipped.
            if (!ReferenceSolve(interactive, &referenceView, {3'000'000, -1}))
                continue;  // too slow for plain backtracking
            // The expected outcome is captured first, because the engine writes the same `grid`
            // and `snapshot` afterwards.
            const Outcome expected{referenceView.calls, CopyOf(grid), CopyOf(snapshot)};

            Load(problem, start);
            // `grid` and `snapshot` are reset so that the engine's result cannot inherit the
            // reference's.
            Load(grid, Board{});
            Load(snapshot, Board{});
            RecordingView engineView(kind.okAnswers);
            Solve(interactive, &engineView);
            const Outcome actual{engineView.calls, CopyOf(grid), CopyOf(snapshot)};
            ++compared;
            // Stops at the first mismatch and prints the board with both outcomes.
            ASSERT_TRUE(actual == expected)
                << kind.name << (interactive ? " interactive" : "") << "\nproblem " << Text(start)
                << "\nexpected:\n" << Describe(expected) << "actual:\n" << Describe(actual);
        }
    }
    // Each board gives up to two comparisons, so this requires that at least half of them ran.
    EXPECT_GE(compared, kind.boards) << "too many boards beyond the reference's reach";
}

// Each kind has a name, a board maker, a board count and the OK answers before a Cancel. The empty
// board's run is compared up to its 1000th prompt, since 999 are answered OK.
const BoardKind kKinds[] = {
    {"puzzle", [](Rng& rng) { return Puzzle(rng, 25, 50); }, 60, 40},
    {"many_solutions", [](Rng& rng) { return Puzzle(rng, 50, 60); }, 25, 30},
    {"conflicting_givens", ConflictingGivens, 50, 40},
    {"out_of_range_values", OutOfRangeValues, 50, 40},
    {"random_givens", RandomGivens, 20, 20},
    {"wrong_extra_given", WrongExtraGiven, 30, 40},
    {"full_valid", FullValid, 4, 1},
    {"full_broken", FullBroken, 4, 1},
    {"empty_first_1000", Empty, 1, 999},
};

INSTANTIATE_TEST_SUITE_P(Kinds, Differential, testing::ValuesIn(kKinds),
                         [](const testing::TestParamInfo<BoardKind>& info) { return info.param.name; });

}  // namespace
