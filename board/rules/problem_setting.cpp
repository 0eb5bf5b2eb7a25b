/*
 * Moves cells between the given and released kinds, and pairs those moves with the problemSet flag
 * when a whole problem is set or released.
 */
#include "problem_setting.h"

#include "cell_binding.h"

namespace rules {

void LockCell(BoardWindowState& state, int cell)
{
    // A cell whose text yields no digit (CellValue 0) keeps its kind, so an empty cell never
    // becomes a given.
    if (CellValue(state.texts[cell]) != 0)
        state.kinds[cell] = CellKind::Given;
}

void LockAllCells(BoardWindowState& state)
{
    for (int cell = 0; cell < kCells; ++cell)
        LockCell(state, cell);
}

void UnlockCell(BoardWindowState& state, int cell)
{
    if (IsGiven(state, cell))
        state.kinds[cell] = CellKind::Released;
}

void UnlockAllCells(BoardWindowState& state)
{
    for (int cell = 0; cell < kCells; ++cell)
        UnlockCell(state, cell);
}

void SetProblem(BoardWindowState& state)
{
    state.problemSet = true;
    LockAllCells(state);
    ReadAllCells(state);
}

void ReleaseProblem(BoardWindowState& state)
{
    state.problemSet = false;
    UnlockAllCells(state);
}

}  // namespace rules
