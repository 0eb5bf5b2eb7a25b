#pragma once
// The board window as its rules see it: what the 81 cells show, which of
// them are givens, where the focus is and what the status bar says. The
// board values themselves are the engine's process-wide arrays grid and
// problem (board_state.h); the rules read and write them directly.
#include <array>
#include <cstdint>
#include <string>

namespace rules {

inline constexpr int kCells = 81;
inline constexpr int kNoCell = -1;

// A given is read-only and sky blue; a released given stays editable white;
// a plain cell has never been set and keeps the system's colour.
enum class CellKind : std::uint8_t { Plain, Given, Released };

// The sound a command asks for.
enum class BoardSound { None, DefaultBeep, Information };

struct BoardWindowState {
    // Each cell's text in UTF-8; the rules write only "", " " and "1".."9".
    std::array<std::string, kCells> texts;
    std::array<CellKind, kCells> kinds{};
    // Whether a problem is set: the set-only commands are enabled then.
    bool problemSet = false;
    // The cell with the keyboard focus, or kNoCell.
    int focus = kNoCell;
    // True when the focused cell was entered with its caret at the start
    // and nothing selected, rather than with its whole text selected.
    bool focusCaretOnly = false;
    std::string status;  // UTF-8
    // Per cell, the digits the person struck from its candidates (bit d - 1
    // for digit d); a filled cell keeps none.
    std::array<std::uint16_t, kCells> removed{};
};

// The text the rules give a blanked cell: one space.
inline std::string BlankText()
{
    return std::string(1, ' ');
}

inline bool IsGiven(const BoardWindowState& state, int cell)
{
    return state.kinds[cell] == CellKind::Given;
}

}  // namespace rules
