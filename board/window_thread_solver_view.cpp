/*
 * Each call is handed to SearchRunner::CallOnWindowThread, which runs it on the window's real view
 * on the window's thread.
 */
#include "window_thread_solver_view.h"

#include "search_runner.h"

WindowThreadSolverView::WindowThreadSolverView(SearchRunner& runner, SolverView& windowView)
    : runner_(runner), windowView_(windowView)
{
}

void WindowThreadSolverView::ShowAllCells()
{
    runner_.CallOnWindowThread([this] { windowView_.ShowAllCells(); });
}

MessageAnswer WindowThreadSolverView::ShowMessage(const std::string& text,
                                                  const std::string& caption,
                                                  MessageButtons buttons)
{
    MessageAnswer answer = MessageAnswer::Cancel;
    // Captured by reference: the lambda reads the arguments and writes `answer` in this frame
    // while the search waits.
    runner_.CallOnWindowThread(
        [&] { answer = windowView_.ShowMessage(text, caption, buttons); });
    return answer;
}
