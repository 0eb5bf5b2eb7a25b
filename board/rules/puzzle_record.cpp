/*
 * Converts between the 81-byte stored puzzle text and the board state, and loads a stored puzzle
 * as the new problem.
 */
#include "puzzle_record.h"

#include "board_state.h"
#include "cell_binding.h"
#include "problem_setting.h"

namespace rules {

int RecordValue(std::string_view puzzle, int cell)
{
    // A negative or past-the-end index reads as empty, so a short record leaves its remaining
    // cells at 0.
    if (cell < 0 || static_cast<std::size_t>(cell) >= puzzle.size())
        return 0;
    const char byte = puzzle[cell];
    return byte >= '1' && byte <= '9' ? byte - '0' : 0;
}

std::string GivenCellsPuzzle(const BoardWindowState& state)
{
    std::string puzzle(kCells, ' ');
    for (int cell = 0; cell < kCells; ++cell) {
        const int value = CellValue(state.texts[cell]);
        if (IsGiven(state, cell) && value != 0)
            puzzle[cell] = static_cast<char>('0' + value);
    }
    return puzzle;
}

std::array<std::int32_t, kCells> BoardPuzzle(const BoardWindowState& state)
{
    std::array<std::int32_t, kCells> puzzle{};
    for (int cell = 0; cell < kCells; ++cell)
        if (!state.problemSet || IsGiven(state, cell))
            puzzle[cell] = CellValue(state.texts[cell]);
    return puzzle;
}

void OpenPuzzle(BoardWindowState& state, std::string_view puzzle)
{
    // The old givens are released before the board is emptied. SetProblem runs last, after the
    // cells show the new digits, because LockCell decides by a cell's text.
    ReleaseProblem(state);
    ClearAllCells(state);
    for (int cell = 0; cell < kCells; ++cell) {
        problem[cell] = RecordValue(puzzle, cell);
        grid[cell] = problem[cell];
    }
    ShowAllCells(state);
    SetProblem(state);
}

}  // namespace rules
