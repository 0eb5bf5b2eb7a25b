#pragma once
// The solver run for the board window's solve and hint commands: off the
// window's thread through the SearchRunner, the interactive prompts shown by
// the window, and on a cancel the board arrays put back as they were before
// the command.
//
//     void TForm1::ResolvemenuClick()
//     {
//         const SavedBoards before;   // before ReadAllCells changes problem
//         ReadAllCells();
//         SolveInBackground(searchRunner, *this, true, before);
//         ShowAllCells();
//     }
#include <functional>

#include "saved_boards.h"
#include "solver.h"

class SearchRunner;

// Runs Solve(interactive). The solver talks to `windowView` on the window's
// thread, and the window becomes the solver's view again afterwards. True
// when the solve ran to its end; false when it was cancelled, after putting
// back the arrays as `before` holds them.
bool SolveInBackground(SearchRunner& runner, SolverView& windowView, bool interactive,
                       const SavedBoards& before);
// The same for any run of the solver (`solve` calls Solve in some form).
bool SolveInBackground(SearchRunner& runner, SolverView& windowView,
                       const std::function<void()>& solve, const SavedBoards& before);
