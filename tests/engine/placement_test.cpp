/*
 * Checks the placement rule on the shared `grid`. Each case loads an empty board, writes its
 * `filled` values straight into `grid`, and expects `CanPlace` and the pair `RowColumnFree &&
 * BoxFree` to give the same answer. The cases show three things: a digit already in the target
 * cell blocks that digit, a digit in any peer cell blocks it, and values outside 1..9 block
 * nothing. The other tests call the three checks for every cell and digit and expect `grid` to
 * stay unchanged. On a solved board with one cell emptied, only that cell's own digit may go back.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

#include "board_state.h"
#include "board_text.h"

namespace {

struct PlacementCase {
    const char* what;
    std::vector<std::pair<int, int>> filled;  // (index, value)
    int row, column, digit;
    bool expected;
};

// gtest prints a case through this, so a failing case is shown by its description instead of raw
// bytes.
void PrintTo(const PlacementCase& c, std::ostream* out)
{
    *out << c.what;
}

class Placement : public testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, FollowsTheRule)
{
    const PlacementCase& c = GetParam();
    // `grid` is global and shared by all cases, so it is reset before each case. Without the
    // reset, values from an earlier case would leak into this one.
    Load(grid, Board{});
    for (auto [index, value] : c.filled)
        grid[index] = value;
    EXPECT_EQ(CanPlace(c.row, c.column, c.digit), c.expected) << c.what;
    // The rule is the row-and-column check and the box check together, so both must match the
    // combined `CanPlace`.
    EXPECT_EQ(RowColumnFree(c.row, c.column, c.digit) && BoxFree(c.row, c.column, c.digit),
              c.expected);
}

const PlacementCase kPlacementCases[] = {
    {"empty board", {}, 0, 0, 1, true},
    {"empty board, last cell", {}, 8, 8, 9, true},
    {"same column", {{4, 5}}, 4, 4, 5, false},
    {"same row", {{4, 5}}, 0, 0, 5, false},
    {"same box only", {{4, 5}}, 1, 3, 5, false},
    {"unrelated cell", {{4, 5}}, 4, 0, 5, true},
    {"other digit", {{4, 5}}, 4, 4, 6, true},
    {"the cell's own digit", {{40, 5}}, 4, 4, 5, false},
    {"another digit over the cell's own", {{40, 5}}, 4, 4, 3, true},
    {"far corner of the column", {{80, 7}}, 0, 8, 7, false},
    {"far corner of the row", {{72, 7}}, 8, 0, 7, false},
    {"diagonal of the box", {{60, 2}}, 8, 8, 2, false},
    {"value outside 1..9 blocks nothing", {{1, 10}, {9, -1}, {10, 0x7fffffff}}, 0, 0, 1, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, Placement, testing::ValuesIn(kPlacementCases));

TEST(Placement, ChangesNothing)
{
    const Board solved = BoardFromText(
        "123456789456789123789123456214365897365897214897214365531642978642978531978531642");
    for (const Board& board : {Board{}, solved}) {
        Load(grid, board);
        for (int index = 0; index < 81; ++index)
            for (int digit = 1; digit <= 9; ++digit) {
                CanPlace(index / 9, index % 9, digit);
                RowColumnFree(index / 9, index % 9, digit);
                BoxFree(index / 9, index % 9, digit);
            }
        EXPECT_EQ(CopyOf(grid), board);
    }
}

TEST(Placement, CompleteBoard)
{
    const Board solved = BoardFromText(
        "123456789456789123789123456214365897365897214897214365531642978642978531978531642");
    for (int index = 0; index < 81; ++index) {
        Load(grid, solved);
        const int row = index / 9, column = index % 9, own = solved[index];
        ASSERT_FALSE(CanPlace(row, column, own)) << index;
        grid[index] = 0;
        // The other eight digits all sit among the emptied cell's peers, so only `own` fits there.
        for (int digit = 1; digit <= 9; ++digit)
            ASSERT_EQ(CanPlace(row, column, digit), digit == own) << index << " " << digit;
    }
}

}  // namespace
