/*
 * Moves puzzles between the clipboard and the board. Pasting opens the first puzzle found in the
 * text, and copying turns each cell's shown text into a value and then into one line.
 */
#include "clipboard_puzzle.h"

#include <cstdint>
#include <optional>

#include "cell_binding.h"
#include "puzzle_record.h"
#include "puzzle_text.h"

namespace rules {

bool PastePuzzle(BoardWindowState& state, std::string_view utf8Text)
{
    const std::optional<ParsedPuzzle> found = FindFirstPuzzle(utf8Text);
    if (!found)
        return false;
    OpenPuzzle(state, found->puzzle);
    return true;
}

std::string BoardLine(const BoardWindowState& state)
{
    // The line comes from what the cell texts show, so unset or edited boards copy as displayed.
    std::int32_t cells[kCells];
    for (int cell = 0; cell < kCells; ++cell)
        cells[cell] = CellValue(state.texts[cell]);
    return PuzzleLine(cells);
}

}  // namespace rules
