/*
 * Holds the three shared 81-cell boards and decides whether a digit may go in a cell of `grid`: no
 * equal value in its row, column or box.
 */
#include "board_state.h"

std::int32_t grid[81];
std::int32_t snapshot[81];
std::int32_t problem[81];

bool RowColumnFree(int row, int column, int digit)
{
    for (int i = 0; i < 9; ++i)
        if (i != row && grid[i * 9 + column] == digit)
            return false;
    for (int j = 0; j < 9; ++j)
        if (j != column && grid[row * 9 + j] == digit)
            return false;
    return true;
}

bool BoxFree(int row, int column, int digit)
{
    // Integer division rounds down to the box's first row, e.g. row 7 gives 6; the cell itself is
    // scanned too.
    const int top = row / 3 * 3;
    const int left = column / 3 * 3;
    for (int j = left; j < left + 3; ++j)
        for (int i = top; i < top + 3; ++i)
            if (grid[i * 9 + j] == digit)
                return false;
    return true;
}

bool CanPlace(int row, int column, int digit)
{
    return RowColumnFree(row, column, digit) && BoxFree(row, column, digit);
}
