#pragma once
// The three process-wide boards and the placement rule.
// Index = row * 9 + column, row and column 0..8; 0 = empty, 1..9 = digit.
// Any other value (only a damaged library record can bring one in) is a
// filled cell that equals no digit.
#include <cstdint>

extern std::int32_t grid[81];      // the current board, shown by the cells
extern std::int32_t snapshot[81];  // the solver's copy of the last solution
extern std::int32_t problem[81];   // the board as last captured

bool RowColumnFree(int row, int column, int digit);  // the cell itself not counted
bool BoxFree(int row, int column, int digit);        // the cell itself counted
bool CanPlace(int row, int column, int digit);
