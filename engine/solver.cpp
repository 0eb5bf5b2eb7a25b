#include "solver.h"

#include <algorithm>
#include <string>

#include "board_kind.h"
#include "board_search.h"
#include "board_state.h"
#include "general_board.h"
#include "search_stop.h"
#include "standard_board.h"

// The search visits the empty cells of `problem` in row-major order with the
// digits ascending and reports every filling that passes CanPlace, smallest
// first. Rather than stepping cell by cell it works on candidate masks:
// first an unordered count up to two settles boards with no or one solution;
// only boards with several solutions are walked in order.
//
// Stopping (search_stop.h): when the search running on this thread is asked
// to stop, Solve and SearchSolutions return at the next poll without another
// word to the SolverView (no prompt, no "no more solutions"), leaving grid
// and snapshot in no particular state; the caller puts back what it saved.

namespace {

SolverView* solverView = nullptr;

// Made once, so that asking the user allocates nothing during a search.
struct SolverTexts {
    std::string prompt{kNextSolutionPrompt};
    std::string noMore{kNoMoreSolutions};
    std::string solverCaption{kSolverCaption};
    std::string resolverCaption{kResolverCaption};
};

const SolverTexts& Texts()
{
    static const SolverTexts texts;
    return texts;
}

void CopyBoard(const std::int32_t* from, std::int32_t* to)
{
    std::copy(from, from + 81, to);
}

// Backing over every cell has reset grid to problem; in interactive mode the
// user is told, and the last solution shown comes back.
void ReportExhausted(bool interactive)
{
    CopyBoard(problem, grid);
    if (!interactive)
        return;
    if (solverView)
        solverView->ShowMessage(Texts().noMore, Texts().resolverCaption, MessageButtons::Ok);
    CopyBoard(snapshot, grid);
}

// Puts a solution into grid and asks EndTest; true to search on. A search
// asked to stop says nothing more.
template <class Board>
bool Offer(const Board& solution, bool interactive)
{
    if (SearchStopRequested())
        return false;
    CopyBoard(problem, grid);
    solution.Write(grid);
    return EndTest(8, 9, interactive) == 1;
}

template <class Board>
void Search(bool interactive)
{
    Board root;
    if (!root.Init(problem)) {
        if (!SearchStopRequested())
            ReportExhausted(interactive);
        return;
    }
    Board found[2];
    const int count = CountSolutions(root, 2, &found[0], &found[1]);
    bool exhausted = true;
    if (count == kSearchStopped)
        exhausted = false;
    else if (count == 1)
        exhausted = Offer(found[0], interactive);
    else if (count > 1)
        exhausted = VisitSolutionsInOrder(root, found, 2, [interactive](const Board& solution) {
                        return Offer(solution, interactive);
                    }) == WalkEnd::Exhausted;
    if (exhausted && !SearchStopRequested())
        ReportExhausted(interactive);
}

}  // namespace

void SetSolverView(SolverView* view)
{
    solverView = view;
}

void ReleaseSolverView(SolverView* view)
{
    if (solverView == view)
        solverView = nullptr;
}

bool Solve(bool interactive)
{
    CopyBoard(problem, snapshot);
    CopyBoard(problem, grid);
    SearchSolutions(interactive);
    return true;
}

void SearchSolutions(bool interactive)
{
    if (IsStandardBoard(problem))
        Search<StandardBoard>(interactive);
    else
        Search<GeneralBoard>(interactive);
}

int EndTest(int row, int column, bool interactive)
{
    if (row < 8 || column < 9)
        return 0;
    CopyBoard(grid, snapshot);
    if (!interactive)
        return 0;
    // Without a window there is nobody to ask: stop at the first solution.
    if (!solverView)
        return -1;
    solverView->ShowAllCells();
    // The window may have asked the search to stop while it drew the board.
    if (SearchStopRequested())
        return -1;
    const MessageAnswer answer =
        solverView->ShowMessage(Texts().prompt, Texts().solverCaption, MessageButtons::OkCancel);
    return answer == MessageAnswer::Ok ? 1 : -1;
}
