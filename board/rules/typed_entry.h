#pragma once
// Typed entry: the key-down moves the focus with the arrows and Backspace,
// the key-press turns a typed character into a board value.
#include "board_window_state.h"

namespace rules {

// Key-down codes the cells act on (the Windows virtual-key codes).
inline constexpr int kBackspaceKey = 8;
inline constexpr int kLeftKey = 37;
inline constexpr int kUpKey = 38;
inline constexpr int kRightKey = 39;
inline constexpr int kDownKey = 40;

// The status text of a full board.
inline constexpr const char* kSolvedText = "   *** おめでとう！正解です ***";

// The cell a key-down code in `cell` moves the focus to, or kNoCell. Left and
// right run in reading order and stop at the board's ends; up and down stop
// at the top and bottom rows.
int KeyDownTarget(int cell, int key);
// Moves the focus as KeyDownTarget says; returns whether it moved.
bool CellKeyDown(BoardWindowState& state, int cell, int key);

// The key-press in `cell` (which may no longer hold the focus). `key` is the
// typed character as a byte; on return it is what the cell took in place of
// its text: the accepted digit or a space. A given takes nothing and beeps.
BoardSound CellKeyPress(BoardWindowState& state, int cell, char& key);

// The congratulation and the information sound on a board with no empty
// grid entry, else an empty status text.
BoardSound CheckCompletion(BoardWindowState& state);

}  // namespace rules
