#pragma once
// Puzzles through the clipboard: pasting the first puzzle found in a text
// as the set problem, and the board as one line of text.
#include <string>
#include <string_view>

#include "board_window_state.h"

namespace rules {

// Opens the first puzzle found in the UTF-8 text the way a stored puzzle is
// opened: released, emptied, loaded into grid and problem, shown and set.
// False, with nothing changed, when the text holds no puzzle.
bool PastePuzzle(BoardWindowState& state, std::string_view utf8Text);

// The board as the cells show it, one 81-character line with '.' for an
// empty cell.
std::string BoardLine(const BoardWindowState& state);

}  // namespace rules
