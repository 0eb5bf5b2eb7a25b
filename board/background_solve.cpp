#include "background_solve.h"

#include "search_runner.h"
#include "window_thread_solver_view.h"

bool SolveInBackground(SearchRunner& runner, SolverView& windowView, bool interactive,
                       const SavedBoards& before)
{
    WindowThreadSolverView view(runner, windowView);
    SetSolverView(&view);
    const bool completed = runner.Run([interactive] { Solve(interactive); });
    SetSolverView(&windowView);
    if (!completed)
        before.Restore();
    return completed;
}
