#pragma once
// The interactive solve of the board window: each step of the search (up to
// the next solution) runs on a worker through the command's SearchSession;
// between two steps, on the window's thread, the dialogue shows the
// solution and asks whether to search on. Nothing crosses between the
// threads while a step runs.
//
//     SearchSession session(runner, [&] { Show(before); });
//     if (session.Refused())
//         return;
//     ReadAllCells();
//     if (SolveInteractively(session, dialogue) != SearchOutcome::Completed)
//         return;                       // the session has put the boards back
//     ShowAllCells();
#include <QPointer>
#include <QWidget>
#include <functional>

#include "search_outcome.h"
#include "solver.h"

class SearchSession;

// Solve(true) of problem. `beforeEachStep` runs on the worker before every
// step (tests make the search slow with it).
SearchOutcome SolveInteractively(SearchSession& session, SolverDialogue& dialogue,
                                 const std::function<void()>& beforeEachStep = {});

// The solver's questions as the program's message boxes over `parent`;
// `showAllCells` makes the cells show grid.
class MessageBoxSolverDialogue : public SolverDialogue {
public:
    MessageBoxSolverDialogue(QWidget* parent, std::function<void()> showAllCells);

    void ShowAllCells() override;
    bool AskForNextSolution() override;
    void TellNoMoreSolutions() override;

private:
    QPointer<QWidget> parent_;
    std::function<void()> showAllCells_;
};
