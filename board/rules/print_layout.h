#pragma once
// Where printed puzzles go: 1, 2, 4 or 6 puzzles a page in reading order,
// then, when asked, their solutions on the pages after in the same places.
// Positions are fractions of the printable area (0..1), so the painter only
// scales them to the page. No Qt.
#include <string>
#include <vector>

#include "solution_count.h"

namespace rules {

inline constexpr int kPuzzlesPerPageChoices[] = {1, 2, 4, 6};

// Slots of a page as columns by rows: 1 is 1x1, 2 is 1x2, 4 is 2x2, 6 is 2x3.
struct PageGrid {
    int columns;
    int rows;
};
// `perPage` not one of the choices counts as 1.
PageGrid GridFor(int perPage);

// One puzzle or solution on a page.
struct PrintPlacement {
    int page;      // from 0
    int slot;      // from 0, reading order on the page
    int puzzle;    // index in the printed list
    bool solution;
};

// Every puzzle, then every solution when `withSolutions`: the solutions
// start on a fresh page.
std::vector<PrintPlacement> PrintPlan(int puzzleCount, int perPage, bool withSolutions);
int PrintPageCount(int puzzleCount, int perPage, bool withSolutions);

struct PrintRect {
    double x, y, width, height;
};

// A slot's caption line and its grid (a square) inside the printable area
// of the given width and height (any unit; the result is in the same unit).
struct SlotLayout {
    PrintRect caption;
    PrintRect grid;
};
SlotLayout LayoutSlot(int perPage, int slot, double pageWidth, double pageHeight);

// The caption above a puzzle, at its left: "問題 3　コメント" (the comment left
// out when empty); its rating stands at the right of the same line. Above a
// solution: "解答 3".
std::string PuzzleCaption(int number, const std::string& comment);
std::string SolutionCaption(int number);
// What a solution's place says when there is no single solution:
// "解なし" or "解が複数"; empty for one solution or an unfinished count.
std::string NoSingleSolutionText(SolutionCount count);

}  // namespace rules
