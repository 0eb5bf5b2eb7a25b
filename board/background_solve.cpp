#include "background_solve.h"

#include "search_runner.h"
#include "window_thread_solver_view.h"

bool SolveInBackground(SearchRunner& runner, SolverView& windowView, bool interactive,
                       const SavedBoards& before)
{
    return SolveInBackground(runner, windowView, [interactive] { Solve(interactive); }, before);
}

bool SolveInBackground(SearchRunner& runner, SolverView& windowView,
                       const std::function<void()>& solve, const SavedBoards& before)
{
    WindowThreadSolverView view(runner, windowView);
    SetSolverView(&view);
    const bool completed = runner.Run(solve);
    SetSolverView(&windowView);
    if (!completed)
        before.Restore();
    return completed;
}
