#pragma once
// A stored puzzle as the board reads and writes it: 81 bytes, row-major,
// '1'..'9' for a given and a space for an empty cell.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "board_window_state.h"

namespace rules {

// The board value of each byte of a stored puzzle: '1'..'9' is the digit;
// anything else, and the cells past the end of a short record, are empty.
int RecordValue(std::string_view puzzle, int cell);

// The puzzle string of the givens: their digit, a space everywhere else.
std::string GivenCellsPuzzle(const BoardWindowState& state);

// The board's puzzle, as 問題の分析 and printing take it: the givens when a
// problem is set (even none: the digits entered since are the solver's,
// not the puzzle's), else every digit the cells show. 0 for an empty cell.
std::array<std::int32_t, kCells> BoardPuzzle(const BoardWindowState& state);

// Replaces the board by a stored puzzle and sets it as the problem: the old
// problem is released, the board emptied, the puzzle loaded into grid and
// problem, shown and set.
void OpenPuzzle(BoardWindowState& state, std::string_view puzzle);

}  // namespace rules
