#pragma once
// The candidates a cell shows: the digits the placement rule allows in an
// empty cell (no peer holds them), minus the ones the person struck out.
// A struck candidate stays struck until the person restores it or the cell
// gets a digit; a digit placed in a peer hides it by the rule alone, and it
// comes back when that peer is emptied again.
#include <array>
#include <cstdint>
#include <string>

#include "board_window_state.h"

namespace rules {

// Bit d - 1 stands for digit d.
using CandidateMask = std::uint16_t;

// What the cell shows from grid and state.removed; 0 for a filled cell.
CandidateMask ShownCandidates(const BoardWindowState& state, int cell);

// The digits the placement rule allows in the empty `cell` of grid.
CandidateMask AllowedDigits(int cell);

// Whether Ctrl+digit on the focused cell may act: an editable empty cell
// where the rule allows `digit`.
bool CanToggleCandidate(const BoardWindowState& state, int digit);

// Strikes `digit` from the focused editable empty cell's candidates, or puts
// it back when it was struck. A digit the rule forbids there, a filled cell
// or a given beeps and changes nothing.
BoardSound ToggleCandidate(BoardWindowState& state, int digit);

// Drops the struck candidates of every cell that holds a digit in grid: a
// cell that is later emptied shows all its allowed digits again.
void ForgetFilledCells(BoardWindowState& state);
void ForgetFilledCells(std::array<CandidateMask, kCells>& removed);

// For screen readers: "候補 1 3 7", or "候補なし" for an empty cell with no
// candidate left; "" for a filled cell.
std::string CandidateDescription(const BoardWindowState& state, int cell);

}  // namespace rules
