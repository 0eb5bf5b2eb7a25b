#pragma once
// Setting the digits on the board as the problem, releasing them, and
// clearing the board.
#include "board_window_state.h"

namespace rules {

// A cell becomes a given when its text begins with '1'..'9'.
void LockCell(BoardWindowState& state, int cell);
void LockAllCells(BoardWindowState& state);
// A given becomes an editable, released cell; its text stays.
void UnlockCell(BoardWindowState& state, int cell);
void UnlockAllCells(BoardWindowState& state);

// Sets the problem: the digits on the board become givens, and they are
// captured into problem for the hint and the restore.
void SetProblem(BoardWindowState& state);
// Releases the problem: every given becomes editable again.
void ReleaseProblem(BoardWindowState& state);

}  // namespace rules
