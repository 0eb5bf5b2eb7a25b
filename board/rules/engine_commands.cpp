#include "engine_commands.h"

#include <algorithm>

#include "board_state.h"
#include "cell_binding.h"
#include "solver.h"

namespace rules {

void RestoreProblem(BoardWindowState& state)
{
    std::copy(std::begin(problem), std::end(problem), std::begin(grid));
    ShowAllCells(state);
}

int HintTarget(const BoardWindowState& state)
{
    return state.focus != kNoCell && !IsGiven(state, state.focus) ? state.focus : kNoCell;
}

std::optional<Solution> FirstSolutionOfProblem()
{
    Solution kept;
    std::copy(std::begin(grid), std::end(grid), kept.begin());
    Solve(false);
    Solution found;
    std::copy(std::begin(grid), std::end(grid), found.begin());
    std::copy(kept.begin(), kept.end(), std::begin(grid));
    // A search that finds nothing leaves grid equal to problem, which then
    // still has an empty cell; any solution fills every cell.
    if (std::find(found.begin(), found.end(), 0) != found.end())
        return std::nullopt;
    return found;
}

std::string HintText(const std::optional<Solution>& solution, int cell)
{
    if (!solution)
        return "ヒント!\n\n   この問題には解がありません\n\n";
    return "ヒント!\n\n   ここには、『 " + std::to_string((*solution)[cell]) + " 』が入ります\n\n";
}

}  // namespace rules
