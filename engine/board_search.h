#pragma once
// Depth-first searches over a board type (StandardBoard or GeneralBoard) on a
// fixed stack: every level fills at least one cell, so 81 levels suffice and
// nothing is allocated while searching.
#include <bit>
#include <cstdint>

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
// necessarily the smallest) goes to *first when first is not null.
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
    while (depth >= 0) {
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

// Hands the solutions under a propagated `root` to `visit` in ascending
// row-major order: branching on the first open cell with the digits
// ascending keeps that order, and branches without a solution are cut at
// once. Stops when `visit` returns false; returns false then.
template <class Board, class Visit>
bool VisitSolutionsInOrder(const Board& root, Visit&& visit)
{
    if (root.Solved())
        return visit(root);
    SearchFrame<Board> stack[82];
    stack[0].board = root;
    stack[0].cell = root.FirstOpenCell();
    stack[0].digits = root.Candidates(stack[0].cell);
    int depth = 0;
    while (depth >= 0) {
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
                return false;
            continue;
        }
        if (CountSolutions(child, 1, static_cast<Board*>(nullptr)) == 0)
            continue;
        ++depth;
        stack[depth].cell = child.FirstOpenCell();
        stack[depth].digits = child.Candidates(stack[depth].cell);
    }
    return true;
}
