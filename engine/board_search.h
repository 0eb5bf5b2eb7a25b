#pragma once
// Depth-first searches over a board type (StandardBoard or GeneralBoard) on a
// fixed stack: every level fills at least one cell, so 81 levels suffice and
// nothing is allocated while searching. Both poll SearchStopRequested() every
// kStopPollInterval steps (a step is one Assign and Propagate, a few
// microseconds at most) and give up when it is set.
#include <algorithm>
#include <bit>
#include <cstdint>

#include "search_stop.h"

inline constexpr int kStopPollInterval = 64;

// CountSolutions' answer when a stop was requested.
inline constexpr int kSearchStopped = -1;

template <class Board>
struct SearchFrame {
    Board board;
    int cell;
    std::uint32_t digits;  // still to try, bit digit - 1

    // The smallest digit still to try, taken off the list; 0 when none is left.
    int TakeDigit()
    {
        if (!digits)
            return 0;
        const int digit = std::countr_zero(digits) + 1;
        digits &= digits - 1;
        return digit;
    }
};

// Counts the solutions under a propagated `start`, up to `limit`, branching on
// the cell with the fewest candidates. The first solution found (not
// necessarily the smallest) goes to *first when first is not null. Returns
// kSearchStopped when a stop was requested.
template <class Board>
int CountSolutions(const Board& start, int limit, Board* first)
{
    if (start.Solved()) {
        if (first)
            *first = start;
        return 1;
    }
    SearchFrame<Board> stack[82];
    stack[0].board = start;
    stack[0].cell = start.BestCell(&stack[0].digits);
    int depth = 0;
    int count = 0;
    int untilPoll = kStopPollInterval;
    while (depth >= 0) {
        if (--untilPoll == 0) {
            if (SearchStopRequested())
                return kSearchStopped;
            untilPoll = kStopPollInterval;
        }
        SearchFrame<Board>& frame = stack[depth];
        const int digit = frame.TakeDigit();
        if (!digit) {
            --depth;
            continue;
        }
        // The last digit of a cell may reuse its frame's board.
        Board& child = frame.digits ? stack[depth + 1].board : frame.board;
        if (frame.digits)
            child = frame.board;
        const bool alive = child.Assign(frame.cell, digit) && child.Propagate();
        if (!alive) {
            if (!frame.digits)
                --depth;
            continue;
        }
        if (child.Solved()) {
            if (count == 0 && first)
                *first = child;
            if (++count >= limit)
                return count;
            if (!frame.digits)
                --depth;
            continue;
        }
        if (frame.digits) {
            ++depth;
            stack[depth].cell = child.BestCell(&stack[depth].digits);
        } else {
            frame.cell = child.BestCell(&frame.digits);
        }
    }
    return count;
}

// The digits a solved board holds in its open cells' places, 0 elsewhere.
template <class Board>
void WitnessDigits(const Board& solution, std::uint8_t* digits)
{
    std::int32_t cells[81] = {};
    solution.Write(cells);
    for (int cell = 0; cell < 81; ++cell)
        digits[cell] = static_cast<std::uint8_t>(cells[cell] >= 1 && cells[cell] <= 9 ? cells[cell] : 0);
}

enum class WalkEnd { Exhausted, Stopped };

// Hands the solutions under a propagated `root` to `visit` in ascending
// row-major order: branching on the first open cell with the digits
// ascending keeps that order, and branches without a solution are cut at
// once. `rootSolution` is a solution under `root` (its witness). Every level
// keeps a witness, a solution under its board: the witness's own digit for
// the level's cell is known to lead to a solution and needs no count; a
// smaller digit that leads to one gives the next level a new witness; a
// larger digit is counted as it comes. Ends with Stopped when `visit`
// returns false or a stop was requested.
template <class Board, class Visit>
WalkEnd VisitSolutionsInOrder(const Board& root, const Board& rootSolution, Visit&& visit)
{
    if (root.Solved())
        return visit(root) ? WalkEnd::Exhausted : WalkEnd::Stopped;
    SearchFrame<Board> stack[82];
    std::uint8_t witness[82][81];
    bool hasWitness[82];
    stack[0].board = root;
    stack[0].cell = root.FirstOpenCell();
    stack[0].digits = root.Candidates(stack[0].cell);
    WitnessDigits(rootSolution, witness[0]);
    hasWitness[0] = true;
    int depth = 0;
    int untilPoll = kStopPollInterval;
    Board found;
    while (depth >= 0) {
        if (--untilPoll == 0) {
            if (SearchStopRequested())
                return WalkEnd::Stopped;
            untilPoll = kStopPollInterval;
        }
        SearchFrame<Board>& frame = stack[depth];
        const int digit = frame.TakeDigit();
        if (!digit) {
            --depth;
            continue;
        }
        Board& child = stack[depth + 1].board;
        child = frame.board;
        if (!child.Assign(frame.cell, digit) || !child.Propagate())
            continue;
        if (child.Solved()) {
            if (!visit(child))
                return WalkEnd::Stopped;
            continue;
        }
        const int known = hasWitness[depth] ? witness[depth][frame.cell] : 0;
        if (digit == known) {
            std::copy(witness[depth], witness[depth] + 81, witness[depth + 1]);
        } else {
            const int count = CountSolutions(child, 1, &found);
            if (count == kSearchStopped)
                return WalkEnd::Stopped;
            if (count == 0)
                continue;
            WitnessDigits(found, witness[depth + 1]);
        }
        // Past the witness's digit the level has none any more.
        if (digit >= known)
            hasWitness[depth] = false;
        hasWitness[depth + 1] = true;
        ++depth;
        stack[depth].cell = child.FirstOpenCell();
        stack[depth].digits = child.Candidates(stack[depth].cell);
    }
    return WalkEnd::Exhausted;
}
