#pragma once
// Entry from the window's pop-up menu: a digit or blank for the focused cell.
#include "board_window_state.h"

namespace rules {

// Puts `digit` (1..9, or 0 for blank) into the focused editable cell; the
// focus stays. Unlike typing, a refused digit leaves the cell empty (not a
// space) and the status text alone. Nothing happens without such a cell.
BoardSound ApplyDigitToAllCells(BoardWindowState& state, int digit);

}  // namespace rules
