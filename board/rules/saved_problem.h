#pragma once
// What the board keeps once its problem is stored in the library: the givens
// stay set, every entry of the user goes, and the board arrays follow the
// cells, so the next puzzle can be typed over the same givens or released.
#include "board_window_state.h"

namespace rules {

// Runs only after the library has really been written: a failed save keeps
// the entries.
void ClearAfterSave(BoardWindowState& state);

}  // namespace rules
