#pragma once
// Moving whole boards between the cells' texts and the board arrays.
#include <string_view>

#include "board_window_state.h"

namespace rules {

// The value a cell's text stands for: its first character when that is
// '1'..'9', else 0 (empty text, space, "0", letters, signs, wide characters).
int CellValue(std::string_view text);
// The text a cell shows for a board value: the digit, or one space.
std::string CellText(int value);

// problem[cell] becomes the cell's value; returns it.
int ReadCell(const BoardWindowState& state, int cell);
void ReadAllCells(const BoardWindowState& state);
// The cell's text becomes grid[cell] as shown by CellText.
void ShowCell(BoardWindowState& state, int cell);
void ShowAllCells(BoardWindowState& state);
// An editable cell gets one space and 0 in grid and problem; a given stays.
void ClearCell(BoardWindowState& state, int cell);
// Empties the status text, then clears every cell.
void ClearAllCells(BoardWindowState& state);

}  // namespace rules
