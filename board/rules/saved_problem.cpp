/*
 * Empties the entries and reads the cells back into the board arrays after a save.
 */
#include "saved_problem.h"

#include "cell_binding.h"

namespace rules {

void ClearAfterSave(BoardWindowState& state)
{
    ClearAllCells(state);
    ReadAllCells(state);
}

}  // namespace rules
