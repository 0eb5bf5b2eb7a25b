/*
 * Puts a pop-up menu digit into the focused editable cell, in both the shared grid and the cell's
 * text. It returns the completion check's sound when the digit is accepted or cleared, and a beep
 * when refused.
 */
#include "popup_entry.h"

#include "board_state.h"
#include "typed_entry.h"

namespace rules {

BoardSound ApplyDigitToAllCells(BoardWindowState& state, int digit)
{
    const int cell = state.focus;
    if (cell == kNoCell || IsGiven(state, cell))
        return BoardSound::None;

    if (digit == 0) {
        grid[cell] = 0;
        state.texts[cell].clear();
        return CheckCompletion(state);
    }
    if (CanPlace(cell / 9, cell % 9, digit)) {
        grid[cell] = digit;
        state.texts[cell] = std::string(1, static_cast<char>('0' + digit));
        return CheckCompletion(state);
    }
    grid[cell] = 0;
    state.texts[cell].clear();
    return BoardSound::DefaultBeep;
}

}  // namespace rules
