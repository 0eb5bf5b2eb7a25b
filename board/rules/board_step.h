#pragma once
// One step of the board's history: the board as a command found it and as
// it left it. A step holds what a command can change and nothing else (the
// library, the status text and the focus are not part of it), so an undo
// puts back exactly the board: grid, problem, the givens with their colours
// and whether a problem is set. A new kind of edit adds its data here and
// the comparison below takes it up by itself.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "board_window_state.h"

namespace rules {

struct BoardSnapshot {
    std::array<std::int32_t, kCells> grid{};
    std::array<std::int32_t, kCells> problem{};
    std::array<CellKind, kCells> kinds{};  // the givens and the released cells' white
    bool problemSet = false;
    std::array<std::uint16_t, kCells> removed{};  // candidates the person struck

    bool operator==(const BoardSnapshot&) const = default;
};

// The board as it stands: grid and problem from the engine's arrays, the
// cells' kinds and the set state from the window.
BoardSnapshot TakeSnapshot(const BoardWindowState& state);

// Whether a command that found the board as `before` and left it as `after`
// changed it: only such a command becomes a step.
bool ChangesBoard(const BoardSnapshot& before, const BoardSnapshot& after);

// Puts the board of `snapshot` back. A cell whose shown value differs from
// the snapshot's grid gets its digit or a blank; the others keep their text.
// The status text follows the board: the congratulation when no entry of
// grid is empty, else nothing. The focus stays where it is.
void RestoreSnapshot(BoardWindowState& state, const BoardSnapshot& snapshot);

// What a cell keeps after its own editing (a paste, a drop, a deletion) left
// `text` (UTF-8) in it with the caret after `caret` characters: one
// character, the one just before the caret (the last one pasted), or the
// first one when the caret is at the start; "" for an empty text.
std::string OneCharacterText(std::string_view text, int caret);

// The cell's own editing left `caret` and the text in state.texts[cell]: the
// cell keeps one character (OneCharacterText) and grid takes its value, with
// no placement test, so that the count, the copy and the commands see the
// board the cells show. The status follows as after a typed digit.
BoardSound TakeCellEdit(BoardWindowState& state, int cell, int caret);

}  // namespace rules
