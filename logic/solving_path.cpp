#include "solving_path.h"

#include "next_step.h"
#include "search_stop.h"

namespace logic {

std::vector<Step> SolvingPath(CandidateGrid grid)
{
    std::vector<Step> path;
    while (!grid.Solved() && !SearchStopRequested()) {
        std::optional<Step> step = NextStep(grid);
        if (!step || SearchStopRequested())
            break;
        ApplyStep(*step, grid);
        path.push_back(std::move(*step));
    }
    return path;
}

}  // namespace logic
