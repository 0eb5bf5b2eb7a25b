#include "board_kind.h"

bool IsStandardBoard(const std::int32_t* cells)
{
    // One pass over the cells, each unit's digits so far as bits 1..9: a
    // digit already in one of its cell's units is a repeat. Every solve
    // starts here, so the pass is kept free of branches on the digits.
    std::uint32_t rows[9] = {}, columns[9] = {}, boxes[9] = {};
    std::uint32_t repeated = 0;
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < 9; ++column) {
            const std::int32_t value = cells[row * 9 + column];
            if (value < 0 || value > 9)
                return false;
            const std::uint32_t bit = (1u << value) & ~1u;  // none for an empty cell
            const int box = row / 3 * 3 + column / 3;
            repeated |= (rows[row] | columns[column] | boxes[box]) & bit;
            rows[row] |= bit;
            columns[column] |= bit;
            boxes[box] |= bit;
        }
    return repeated == 0;
}
