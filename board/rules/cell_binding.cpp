/*
 * Converts between cell texts and the engine's global grid and problem arrays. Reading fills
 * problem from the texts, showing writes grid into the texts, and clearing blanks editable cells
 * in the texts and both arrays.
 */
#include "cell_binding.h"

#include "board_state.h"

namespace rules {

int CellValue(std::string_view text)
{
    // Only the first byte counts. Example: "7x" reads 7, while a wide digit's first byte is not an
    // ASCII digit, so it reads 0.
    if (text.empty() || text.front() < '1' || text.front() > '9')
        return 0;
    return text.front() - '0';
}

std::string CellText(int value)
{
    // Any value outside 1..9, including 0, shows as one space.
    return value >= 1 && value <= 9 ? std::string(1, static_cast<char>('0' + value)) : BlankText();
}

int ReadCell(const BoardWindowState& state, int cell)
{
    problem[cell] = CellValue(state.texts[cell]);
    return problem[cell];
}

void ReadAllCells(const BoardWindowState& state)
{
    for (int cell = 0; cell < kCells; ++cell)
        ReadCell(state, cell);
}

void ShowCell(BoardWindowState& state, int cell)
{
    state.texts[cell] = CellText(grid[cell]);
}

void ShowAllCells(BoardWindowState& state)
{
    for (int cell = 0; cell < kCells; ++cell)
        ShowCell(state, cell);
}

void ClearCell(BoardWindowState& state, int cell)
{
    // A given keeps its text and array values, so clearing the board leaves the givens standing.
    if (IsGiven(state, cell))
        return;
    state.texts[cell] = BlankText();
    grid[cell] = 0;
    problem[cell] = 0;
}

void ClearAllCells(BoardWindowState& state)
{
    state.status.clear();
    // A fresh start: the candidates struck on the old board go too.
    state.removed.fill(0);
    for (int cell = 0; cell < kCells; ++cell)
        ClearCell(state, cell);
}

}  // namespace rules
