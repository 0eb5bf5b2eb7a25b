/*
 * Turns a puzzle count and a per-page choice into page and slot placements, page counts, slot
 * rectangles and the captions printed above each slot. GridFor is the one place that maps a
 * per-page choice to columns and rows. SlotsOf, PrintPlan, PrintPageCount and LayoutSlot all
 * derive from it, so the plan and the painted layout agree on where each slot is.
 */
#include "print_layout.h"

#include <algorithm>

namespace rules {

PageGrid GridFor(int perPage)
{
    switch (perPage) {
    case 2:
        return {1, 2};
    case 4:
        return {2, 2};
    case 6:
        return {2, 3};
    default:
        return {1, 1};
    }
}

namespace {

int SlotsOf(int perPage)
{
    const PageGrid grid = GridFor(perPage);
    return grid.columns * grid.rows;
}

int PagesFor(int count, int slots)
{
    // Ceiling division: 7 puzzles in 4 slots take (7 + 3) / 4 = 2 pages, and 0 puzzles take 0
    // pages. slots is at least 1 because GridFor never returns less than 1x1.
    return (count + slots - 1) / slots;
}

}  // namespace

std::vector<PrintPlacement> PrintPlan(int puzzleCount, int perPage, bool withSolutions)
{
    const int slots = SlotsOf(perPage);
    std::vector<PrintPlacement> plan;
    for (int i = 0; i < puzzleCount; ++i)
        plan.push_back({i / slots, i % slots, i, false});
    // Solutions begin on the page after the last puzzle page. With 7 puzzles at 4 a page, the
    // puzzles fill pages 0 and 1, and solution 0 lands on page 2, slot 0.
    if (withSolutions) {
        const int first = PagesFor(puzzleCount, slots);
        for (int i = 0; i < puzzleCount; ++i)
            plan.push_back({first + i / slots, i % slots, i, true});
    }
    return plan;
}

int PrintPageCount(int puzzleCount, int perPage, bool withSolutions)
{
    const int pages = PagesFor(puzzleCount, SlotsOf(perPage));
    // Each solution reuses its puzzle's slot index, so the solution pages number exactly as many
    // as the puzzle pages.
    return withSolutions ? 2 * pages : pages;
}

SlotLayout LayoutSlot(int perPage, int slot, double pageWidth, double pageHeight)
{
    const PageGrid grid = GridFor(perPage);
    const double cellWidth = pageWidth / grid.columns;
    const double cellHeight = pageHeight / grid.rows;
    // Slots run in reading order: with 2 columns, slot 3 sits at column 1, row 1.
    const double x = (slot % grid.columns) * cellWidth;
    const double y = (slot / grid.columns) * cellHeight;
    // A gap around each slot, the caption on top, the largest square below
    // it, centred across.
    const double gap = std::min(cellWidth, cellHeight) * 0.06;
    const double captionHeight = std::min(cellWidth, cellHeight) * 0.08;
    // The square is limited by whichever of width or height is tighter after the gaps and the
    // caption. A 100 by 150 cell gives gap 6, caption 8 and side min(88, 130) = 88, and left is x
    // + 6.
    const double side = std::min(cellWidth - 2 * gap, cellHeight - 2 * gap - captionHeight);
    const double left = x + (cellWidth - side) / 2;
    const double top = y + gap;
    return {{left, top, side, captionHeight}, {left, top + captionHeight, side, side}};
}

std::string PuzzleCaption(int number, const std::string& comment)
{
    std::string caption = "問題 " + std::to_string(number);
    if (!comment.empty())
        caption += "　" + comment;
    return caption;
}

std::string SolutionCaption(int number)
{
    return "解答 " + std::to_string(number);
}

std::string NoSingleSolutionText(SolutionCount count)
{
    switch (count) {
    case SolutionCount::None: return "解なし";
    case SolutionCount::TwoOrMore: return "解が複数";
    case SolutionCount::One:
    case SolutionCount::Stopped: break;
    }
    return {};
}

}  // namespace rules
