/*
 * Solves problem by plain backtracking over grid in row-major order. It tries digits upward at
 * each open cell with CanPlace and steps back to the last searched cell when none fits. Each full
 * filling is copied to snapshot, and limits on steps or wall time end the search early.
 */
#include "reference_solver.h"

#include <chrono>

#include "board_state.h"

namespace {

int ReferenceEndTest(int row, int column, bool interactive, SolverDialogue* view)
{
    // c has already moved past the placed cell, so only r 8, c 9 is a full grid.
    if (row < 8 || column < 9)
        return 0;
    for (int i = 0; i < 81; ++i)
        snapshot[i] = grid[i];
    if (!interactive)
        return 0;
    view->ShowAllCells();
    return view->AskForNextSolution() ? 1 : -1;
}

}  // namespace

bool ReferenceSolve(bool interactive, SolverDialogue* view, ReferenceLimit limit)
{
    for (int i = 0; i < 81; ++i) {
        snapshot[i] = problem[i];
        grid[i] = problem[i];
    }
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline =
        Clock::now() + std::chrono::microseconds(static_cast<long long>(limit.maxMilliseconds * 1000));
    long long steps = 0;

    int r = 0, c = 0, start = 1;
    for (;;) {
        ++steps;
        if (limit.maxSteps >= 0 && steps > limit.maxSteps)
            return false;
        if (limit.maxMilliseconds >= 0 && (steps & 0xFFF) == 0 && Clock::now() > deadline)
            return false;

        // Forward step.
        bool stepped = false;
        // Cells ahead of the cursor always hold problem's values, so a nonzero one is a given.
        if (grid[r * 9 + c] != 0) {
            ++c;
            stepped = true;
        } else {
            // After a back-up, start is one above the cell's old digit: a 4 retries from 5, while
            // a 9 gives 10, so no digit fits and the search backs up again.
            for (int k = start; k <= 9; ++k)
                if (CanPlace(r, c, k)) {
                    grid[r * 9 + c] = k;
                    start = 1;
                    ++c;
                    stepped = true;
                    break;
                }
        }
        bool backUp = !stepped;
        if (stepped) {
            const int verdict = ReferenceEndTest(r, c, interactive, view);
            if (verdict == -1)
                return true;
            backUp = verdict == 1;
        }
        if (backUp) {
            for (;;) {
                if (--c < 0) {
                    c = 8;
                    --r;
                }
                if (r < 0) {
                    // snapshot holds the last filling, or problem if none was found.
                    if (interactive) {
                        view->TellNoMoreSolutions();
                        for (int i = 0; i < 81; ++i)
                            grid[i] = snapshot[i];
                    }
                    return true;
                }
                // A given's value + 1 would be overwritten before use (and
                // may overflow), so it is taken only for a searched cell.
                if (problem[r * 9 + c] == 0)
                    start = grid[r * 9 + c] + 1;
                grid[r * 9 + c] = problem[r * 9 + c];
                if (problem[r * 9 + c] == 0)
                    break;
            }
        }
        // Move on.
        if (c >= 9) {
            c = 0;
            // Only a non-interactive run gets here, with its first filling in grid and snapshot.
            if (++r == 9)
                return true;
        }
    }
}
