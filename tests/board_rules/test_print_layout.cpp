// Printed pages: puzzles in reading order, 1, 2, 4 or 6 a page, solutions
// after them from a fresh page; slots inside the page, not overlapping;
// captions.
#include <gtest/gtest.h>

#include <vector>

#include "print_layout.h"

namespace {

// pages is the total page count. firstSolutionPage is -1 when solutions are off.
struct PlanCase {
    int puzzles;
    int perPage;
    bool solutions;
    int pages;
    // page and slot of the last puzzle, and of the first solution (-1 none)
    int lastPuzzlePage, lastPuzzleSlot, firstSolutionPage;
};

class PrintPlanTest : public testing::TestWithParam<PlanCase> {};

TEST_P(PrintPlanTest, PuzzlesThenSolutionsFromAFreshPage)
{
    const PlanCase& c = GetParam();
    const auto plan = rules::PrintPlan(c.puzzles, c.perPage, c.solutions);
    EXPECT_EQ(rules::PrintPageCount(c.puzzles, c.perPage, c.solutions), c.pages);
    // The plan holds one entry per puzzle, then one per solution when they are on, so 2n entries.
    ASSERT_EQ(plan.size(), static_cast<std::size_t>(c.solutions ? 2 * c.puzzles : c.puzzles));
    for (int i = 0; i < c.puzzles; ++i) {
        EXPECT_EQ(plan[i].puzzle, i);
        EXPECT_FALSE(plan[i].solution);
    }
    EXPECT_EQ(plan[c.puzzles - 1].page, c.lastPuzzlePage);
    EXPECT_EQ(plan[c.puzzles - 1].slot, c.lastPuzzleSlot);
    if (c.solutions) {
        EXPECT_EQ(plan[c.puzzles].page, c.firstSolutionPage);
        EXPECT_EQ(plan[c.puzzles].slot, 0);
        EXPECT_TRUE(plan[c.puzzles].solution);
        EXPECT_EQ(plan.back().page, c.pages - 1);
        // A solution sits where its puzzle sat, some pages on.
        for (int i = 0; i < c.puzzles; ++i) {
            EXPECT_EQ(plan[c.puzzles + i].slot, plan[i].slot);
            // Puzzles start on page 0, so the page offset equals firstSolutionPage. For example, 3
            // puzzles at 2 a page sit on pages 0, 0 and 1, and their solutions on 2, 2 and 3.
            EXPECT_EQ(plan[c.puzzles + i].page - plan[i].page, c.firstSolutionPage);
        }
    }
}

// 12 at 6 a page fill pages 0 and 1, with the last at slot 5; solutions take pages 2 and 3, giving
// 4. 5 at 4 a page put the last alone on page 1, slot 0. {2, 3}: 3 is not among 1, 2, 4 or 6, so
// each puzzle gets its own page.
INSTANTIATE_TEST_SUITE_P(Plans, PrintPlanTest,
                         testing::Values(PlanCase{1, 1, false, 1, 0, 0, -1}, PlanCase{1, 1, true, 2, 0, 0, 1},
                                         PlanCase{3, 2, true, 4, 1, 0, 2}, PlanCase{4, 4, true, 2, 0, 3, 1},
                                         PlanCase{5, 4, false, 2, 1, 0, -1}, PlanCase{7, 6, true, 4, 1, 0, 2},
                                         PlanCase{12, 6, true, 4, 1, 5, 2},
                                         // An unknown number a page prints one a page.
                                         PlanCase{2, 3, false, 2, 1, 0, -1}));

struct GridCase {
    int perPage;
    int columns;
    int rows;
};

class LayoutSlotTest : public testing::TestWithParam<GridCase> {};

TEST_P(LayoutSlotTest, SquaresInsideThePageInReadingOrderNotOverlapping)
{
    const int perPage = GetParam().perPage;
    const rules::PageGrid grid = rules::GridFor(perPage);
    EXPECT_EQ(grid.columns, GetParam().columns);
    EXPECT_EQ(grid.rows, GetParam().rows);
    // Any page size in consistent units works; only ratios and bounds are checked.
    const double width = 1900, height = 2700;  // about A4 upright
    std::vector<rules::SlotLayout> slots;
    for (int slot = 0; slot < grid.columns * grid.rows; ++slot)
        slots.push_back(rules::LayoutSlot(perPage, slot, width, height));
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const rules::PrintRect& g = slots[i].grid;
        const rules::PrintRect& c = slots[i].caption;
        EXPECT_DOUBLE_EQ(g.width, g.height);
        // Each square must be wider than 0.3 of a column's width, so slots cannot shrink to
        // nothing.
        EXPECT_GT(g.width, 0.3 * width / grid.columns);
        EXPECT_GE(g.x, 0);
        EXPECT_GE(c.y, 0);
        EXPECT_LE(g.x + g.width, width);
        EXPECT_LE(g.y + g.height, height);
        EXPECT_DOUBLE_EQ(c.y + c.height, g.y);  // the caption right above the grid
        for (std::size_t j = i + 1; j < slots.size(); ++j) {
            const rules::PrintRect& o = slots[j].grid;
            // Two grids are apart when one lies fully left, right, above or below the other;
            // shared edges count as apart.
            const bool apart = o.x >= g.x + g.width || g.x >= o.x + o.width || o.y >= g.y + g.height ||
                               g.y >= o.y + o.height;
            EXPECT_TRUE(apart) << i << " and " << j;
            // Reading order: further down, or on the same band further right.
            EXPECT_TRUE(o.y > g.y || (o.y == g.y && o.x > g.x)) << i << " and " << j;
        }
    }
}

// Two a page stack as one column of two rows; six make two columns of three rows.
INSTANTIATE_TEST_SUITE_P(Grids, LayoutSlotTest,
                         testing::Values(GridCase{1, 1, 1}, GridCase{2, 1, 2}, GridCase{4, 2, 2}, GridCase{6, 2, 3}));

TEST(PrintCaption, NumberAndComment)
{
    // The number and the comment are joined by an ideographic space; an empty comment leaves the
    // number alone.
    EXPECT_EQ(rules::PuzzleCaption(3, "朝の問題"), "問題 3　朝の問題");
    EXPECT_EQ(rules::PuzzleCaption(12, ""), "問題 12");
    EXPECT_EQ(rules::SolutionCaption(7), "解答 7");
}

TEST(PrintCaption, NoSingleSolutionIsSaidInTheSolutionsPlace)
{
    EXPECT_EQ(rules::NoSingleSolutionText(SolutionCount::None), "解なし");
    EXPECT_EQ(rules::NoSingleSolutionText(SolutionCount::TwoOrMore), "解が複数");
    // One solution leaves nothing to print in the solution's place.
    EXPECT_EQ(rules::NoSingleSolutionText(SolutionCount::One), "");
}

}  // namespace
