// Putting the three board arrays back after a search that gave up.
#include <gtest/gtest.h>

#include "board_state.h"
#include "board_text.h"
#include "saved_boards.h"
#include "solver.h"

namespace {

const Board kPuzzle = BoardFromText(
    "..183.2....9........8..23.7.......3.81.45..6..7..9...8..76...2.....4.1..3......4.");
// The puzzle with two right entries, so that a solve fills the rest.
const Board kEntries = BoardFromText(
    "7.183.2....9........8..23.7.......3.81.45..6..7..9...8..76...2.....4.1..3......46");

TEST(SavedBoards, PutsBackAllThreeArrays)
{
    Load(grid, kEntries);
    Load(snapshot, Board{});
    Load(problem, kPuzzle);
    const SavedBoards saved;

    // What a solve does to them, cut short or not.
    Load(problem, kEntries);
    Solve(false);
    ASSERT_NE(CopyOf(grid), kEntries);
    ASSERT_NE(CopyOf(snapshot), Board{});

    saved.Restore();
    EXPECT_EQ(CopyOf(grid), kEntries);
    EXPECT_EQ(CopyOf(snapshot), Board{});
    EXPECT_EQ(CopyOf(problem), kPuzzle);
}

}  // namespace
