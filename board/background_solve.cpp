/*
 * Runs the interactive solve with each solver step executed inside a SearchSession, and answers
 * the solver's questions with message boxes. SolveInteractively gives SearchSolutions a callback
 * that runs the optional hook and the next step through session.Run. Any run that does not
 * complete reports Stopped, which ends the search, and the session's outcome is returned.
 */
#include "background_solve.h"

#include "message_box.h"
#include "search_runner.h"
#include "solver_messages.h"

SearchOutcome SolveInteractively(SearchSession& session, SolverDialogue& dialogue,
                                 const std::function<void()>& beforeEachStep)
{
    SolutionSearch search;
    SearchSolutions(search, true, &dialogue, [&](SolutionSearch& steps) {
        SolverStep step = SolverStep::Stopped;
        const SearchOutcome outcome = session.Run([&] {
            if (beforeEachStep)
                beforeEachStep();
            step = steps.Next();
        });
        return outcome == SearchOutcome::Completed ? step : SolverStep::Stopped;
    });
    return session.Outcome();
}

namespace {

MessageAnswer Show(QWidget* parent, const rules::Message& message)
{
    return AppMessageBox(parent, QString::fromStdString(message.text),
                         QString::fromStdString(message.caption),
                         message.withCancel ? MessageButtons::OkCancel : MessageButtons::Ok);
}

}  // namespace

MessageBoxSolverDialogue::MessageBoxSolverDialogue(QWidget* parent,
                                                   std::function<void()> showAllCells)
    : parent_(parent), showAllCells_(std::move(showAllCells))
{
}

void MessageBoxSolverDialogue::ShowAllCells()
{
    showAllCells_();
}

bool MessageBoxSolverDialogue::AskForNextSolution()
{
    // Only an OK answer goes on to the next solution; Cancel or any other answer stops.
    return Show(parent_, rules::NextSolutionQuestion()) == MessageAnswer::Ok;
}

void MessageBoxSolverDialogue::TellNoMoreSolutions()
{
    Show(parent_, rules::NoMoreSolutionsNotice());
}
