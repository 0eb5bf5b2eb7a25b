// The engine against the oracle (oracle_solver.cpp) on boards whose givens
// break the rule, which the plain backtracking reference cannot finish: the
// same view calls, each with the board at that moment, and the same final
// grid and snapshot, in both modes. The interactive run answers OK once, so
// it shows the first and the second filling (or says there is no other).
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "board_state.h"
#include "board_text.h"
#include "oracle_solver.h"
#include "recording_view.h"
#include "rule_breaking_boards.h"
#include "solver.h"

namespace {

namespace rb = rule_breaking;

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

// What the solver must do, from the oracle's first two fillings.
Outcome Expected(const Board& start, const OracleAnswer& answer, bool interactive)
{
    const Board first = answer.count ? answer.first : start;
    if (!interactive)
        return {{}, first, first};
    if (answer.count == 0)
        return {{NoMore(start)}, start, start};
    if (answer.count == 1)
        return {{Shown(first), Prompt(first), NoMore(start)}, first, first};
    return {{Shown(first), Prompt(first), Shown(answer.second), Prompt(answer.second)}, answer.second,
            answer.second};
}

Outcome RunEngine(const Board& start, bool interactive, double* micros)
{
    Load(problem, start);
    Load(grid, Board{});
    Load(snapshot, Board{});
    RecordingView view(1);
    const auto begin = std::chrono::steady_clock::now();
    Solve(interactive, &view);
    *micros = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count();
    return {view.calls, CopyOf(grid), CopyOf(snapshot)};
}

// Compares one board; returns the engine's slower time of the two modes.
double Compare(const Board& start, const char* kind, int* solvable = nullptr)
{
    const OracleAnswer answer = OracleSolve(start, 50'000'000);
    if (solvable)
        *solvable += answer.count > 0;
    EXPECT_TRUE(answer.finished) << kind << " oracle out of budget: " << Text(start);
    if (!answer.finished)
        return 0;
    double slowest = 0;
    for (bool interactive : {false, true}) {
        double micros = 0;
        const Outcome actual = RunEngine(start, interactive, &micros);
        slowest = std::max(slowest, micros);
        const Outcome expected = Expected(start, answer, interactive);
        EXPECT_TRUE(actual == expected) << kind << (interactive ? " interactive" : "") << "\nproblem "
                                        << Text(start) << "\nexpected:\n"
                                        << Describe(expected) << "actual:\n"
                                        << Describe(actual);
    }
    return slowest;
}

struct BrokenKind {
    const char* name;
    std::function<Board(rb::Rng&)> make;
    int boards;
};

void PrintTo(const BrokenKind& kind, std::ostream* out)
{
    *out << kind.name;
}

class RuleBreaking : public testing::TestWithParam<BrokenKind> {};

// Generous against a loaded machine; the benchmark holds the real figures.
constexpr double kSlowMicros = 50'000;

TEST_P(RuleBreaking, EngineMatchesOracle)
{
    const BrokenKind& kind = GetParam();
    rb::Rng rng(20261217u + static_cast<unsigned>(kind.boards));
    int solvable = 0;
    for (int n = 0; n < kind.boards; ++n) {
        const Board start = kind.make(rng);
        EXPECT_LT(Compare(start, kind.name, &solvable), kSlowMicros) << kind.name << " " << Text(start);
        if (HasFailure())
            return;
    }
    RecordProperty("solvable", solvable);
}

Board HardWithRepeats(rb::Rng& rng)
{
    const auto& puzzles = rb::HardPuzzles();
    return rb::WithRepeatedInRows(rb::FromText(puzzles[rb::Pick(rng, 0, static_cast<int>(puzzles.size()) - 1)]), rng);
}

Board MinimalWithExtras(rb::Rng& rng)
{
    const auto& puzzles = rb::MinimalPuzzles();
    return rb::WithExtraGivens(rb::FromText(puzzles[rb::Pick(rng, 0, static_cast<int>(puzzles.size()) - 1)]), rng);
}

const BrokenKind kBrokenKinds[] = {
    {"sparse_with_pairs", rb::SparseWithPairs, 120},
    {"hard_with_repeats", HardWithRepeats, 60},
    {"minimal_with_extras", MinimalWithExtras, 80},
    {"swapped_and_blanked", rb::SwappedAndBlanked, 80},
    {"damaged", rb::DamagedPuzzle, 80},
    {"harsh_mix", rb::HarshMix, 150},
};

INSTANTIATE_TEST_SUITE_P(Kinds, RuleBreaking, testing::ValuesIn(kBrokenKinds),
                         [](const testing::TestParamInfo<BrokenKind>& info) { return info.param.name; });

// Boards that once kept the search busy for long: on the way to the first
// filling, or in the count, a position with no filling that only a digit's
// places over rows, columns and boxes together refute, or a unit with a
// value outside 1..9 whose open cells' candidates are exactly as many digits
// as it has open cells. A character other than '1'..'9' and '.' is the value
// c - '0' outside 1..9.
struct SlowBoard {
    const char* name;
    const char* text;
};

void PrintTo(const SlowBoard& board, std::ostream* out)
{
    *out << board.name;
}

Board WithDamagedValues(const std::string& text)
{
    Board board{};
    for (int i = 0; i < 81; ++i)
        board[i] = text[i] == '.' ? 0 : text[i] - '0';
    return board;
}

class OnceSlow : public testing::TestWithParam<SlowBoard> {};

TEST_P(OnceSlow, EngineMatchesOracle)
{
    const Board start = WithDamagedValues(GetParam().text);
    Compare(start, GetParam().name);
}

const SlowBoard kOnceSlowBoards[] = {
    {"three_twice_in_row_0", "..3.5..3...........3.........3.4.9..........6..9.2.9...2....6.6......7..........."},
    {"fours_and_nines_twice", "44....99..............4.8.............49..........179..4....8.8.5...4.7...3....2."},
    {"nine_twice_in_row_0", ".99...3................7...............8......9.......13..5.3..............7..539"},
    {"damaged_sparse", "........6...4....7......8..q8...............Q8.......1...%....5.........-.......5"},
    {"two_fillings_eleven_givens", "...............39............4..23.3........8.................84................9"},
    {"twelve_givens", "...............39............4..23.3.....7..8.................84................9"},
    // Slow until the ordered walk went down some choices without a count:
    // the counts under its first choices took long to find a solution.
    {"four_damaged_and_three_fours", "............z......6.4.44................7......:..46.D....Z5........56......7..."},
    {"fives_and_twos_twice", ".6....................4.8...575.56.....5.9...........2.....................22...."},
    // Counts that run long and go on after a short look in row-major order.
    {"hard_puzzle_with_repeats", "..3......4...8..36..8...1...4..6..73...9...1......2...7.4.7..686........7..6..5.."},
    {"hard_puzzle_fours_twice", "..3......4.4.8..36..8...1...4..6..73...9..........2.....4.7..686........7..6..59."},
};

INSTANTIATE_TEST_SUITE_P(Boards, OnceSlow, testing::ValuesIn(kOnceSlowBoards),
                         [](const testing::TestParamInfo<SlowBoard>& info) { return info.param.name; });

// Every position of two equal givens in one unit of an empty board.
TEST(RuleBreaking, EveryPairOfEqualGivens)
{
    const auto& pairs = rb::PeerPairs();
    for (size_t i = 0; i < pairs.size(); ++i) {
        const Board start = rb::Pair(pairs[i].first, pairs[i].second, 1 + static_cast<int>(i % 9));
        EXPECT_LT(Compare(start, "pair"), kSlowMicros) << Text(start);
        if (HasFailure())
            return;
    }
}

}  // namespace
