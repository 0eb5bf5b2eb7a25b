#pragma once
// The solver's view for a search run by SearchRunner: the solver calls it on
// the worker thread, and it carries each call to the window's view on the
// window's thread, the search waiting for the answer. A search stopped
// before the window took the call up gets Cancel.
#include "solver.h"

class SearchRunner;

class WindowThreadSolverView : public SolverView {
public:
    WindowThreadSolverView(SearchRunner& runner, SolverView& windowView);

    void ShowAllCells() override;
    MessageAnswer ShowMessage(const std::string& text, const std::string& caption,
                              MessageButtons buttons) override;

private:
    SearchRunner& runner_;
    SolverView& windowView_;
};
