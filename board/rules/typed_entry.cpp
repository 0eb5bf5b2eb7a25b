/*
 * Handles keys typed into board cells. Arrow keys and backspace move the focus. Key presses write,
 * clear or refuse a digit in grid and in the window state. CheckCompletion sets the solved status
 * once no cell is zero. CellKeyPress rewrites key to a space whenever the digit is not kept.
 */
#include "typed_entry.h"

#include "board_state.h"

namespace rules {

int KeyDownTarget(int cell, int key)
{
    int target = kNoCell;
    switch (key) {
    case kBackspaceKey:
    // Backspace moves left like the left arrow. Left and right cross row ends, so cell 9 goes to
    // 8, while cell 0 gives -1 and so kNoCell.
    case kLeftKey: target = cell - 1; break;
    case kUpKey: target = cell - 9; break;
    case kRightKey: target = cell + 1; break;
    case kDownKey: target = cell + 9; break;
    default: break;
    }
    return target >= 0 && target < kCells ? target : kNoCell;
}

bool CellKeyDown(BoardWindowState& state, int cell, int key)
{
    const int target = KeyDownTarget(cell, key);
    if (target == kNoCell)
        return false;
    state.focus = target;
    state.focusCaretOnly = false;
    return true;
}

BoardSound CellKeyPress(BoardWindowState& state, int cell, char& key)
{
    // A given cell only beeps; key and state stay unchanged.
    if (IsGiven(state, cell))
        return BoardSound::DefaultBeep;
    // Bytes above 127 turn negative and take the non-digit branch.
    const auto k = static_cast<signed char>(key);
    // Focus after cell 80 wraps to cell 0.
    const int next = (cell + 1) % kCells;

    // Backspace clears the cell but keeps focus there; any other non-digit also advances to the
    // next cell.
    if (k == '\b') {
        grid[cell] = 0;
        key = ' ';
        state.texts[cell] = BlankText();
        state.status.clear();
        return BoardSound::None;
    }
    if (k < '1' || k > '9') {
        grid[cell] = 0;
        key = ' ';
        state.texts[cell] = BlankText();
        state.focus = next;
        state.focusCaretOnly = false;
        state.status.clear();
        return BoardSound::None;
    }
    const int digit = k - '0';
    // A digit CanPlace refuses clears the cell and beeps without moving focus.
    if (CanPlace(cell / 9, cell % 9, digit)) {
        grid[cell] = digit;
        state.texts[cell] = std::string(1, key);
        state.focus = next;
        state.focusCaretOnly = true;
        return CheckCompletion(state);
    }
    grid[cell] = 0;
    key = ' ';
    state.texts[cell] = BlankText();
    state.status.clear();
    return BoardSound::DefaultBeep;
}

BoardSound CheckCompletion(BoardWindowState& state)
{
    // Any zero cell means unsolved and clears the status.
    for (const std::int32_t value : grid)
        if (value == 0) {
            state.status.clear();
            return BoardSound::None;
        }
    state.status = kSolvedText;
    return BoardSound::Information;
}

}  // namespace rules
