#include "solver.h"

#include <algorithm>
#include <type_traits>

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
// to stop, the step ends with Stopped and the solve returns without another
// word to the dialogue (no prompt, no "no more solutions"), leaving grid and
// snapshot in no particular state; the caller puts back what it saved.

namespace {

void CopyBoard(const std::int32_t* from, std::int32_t* to)
{
    std::copy(from, from + 81, to);
}

}  // namespace

class SolutionSearch::Walk {
public:
    virtual ~Walk() = default;
    // The next solution written into grid, or the end.
    virtual SolverStep Next() = 0;
};

namespace {

template <class Board>
class BoardWalk : public SolutionSearch::Walk {
public:
    SolverStep Next() override
    {
        const WalkStep step = Advance();
        if (SearchStopRequested() || step == WalkStep::Stopped)
            return SolverStep::Stopped;
        // The search has backed over every cell (or filled every one).
        CopyBoard(problem, grid);
        if (step == WalkStep::Exhausted)
            return SolverStep::Exhausted;
        solution_.Write(grid);
        return SolverStep::Solution;
    }

private:
    WalkStep Advance()
    {
        if (!started_) {
            started_ = true;
            if (!root_.Init(problem))
                return WalkStep::Exhausted;
            // Boards that break the rule may have rare solutions that the
            // count's guesses reach late (CountUpToTwoProbing).
            if constexpr (std::is_same_v<Board, GeneralBoard>)
                count_ = CountUpToTwoProbing(root_, &found_[0], &found_[1]);
            else
                count_ = CountSolutions(root_, 2, &found_[0], &found_[1]);
            if (count_ == kSearchStopped)
                return WalkStep::Stopped;
            if (count_ > 1)
                walk_ = std::make_unique<OrderedSolutionWalk<Board>>(root_, found_, 2);
        }
        if (walk_)
            return walk_->Next(&solution_);
        // No solution, or one: the count has settled it.
        if (count_ == 1) {
            count_ = 0;
            solution_ = found_[0];
            return WalkStep::Found;
        }
        return WalkStep::Exhausted;
    }

    bool started_ = false;
    Board root_;
    Board found_[2];
    int count_ = 0;
    Board solution_;
    std::unique_ptr<OrderedSolutionWalk<Board>> walk_;
};

}  // namespace

SolutionSearch::SolutionSearch()
{
    CopyBoard(problem, snapshot);
    CopyBoard(problem, grid);
}

SolutionSearch::~SolutionSearch() = default;

SolverStep SolutionSearch::Next()
{
    if (end_ != SolverStep::Solution)
        return end_;
    if (!walk_) {
        if (IsStandardBoard(problem))
            walk_ = std::make_unique<BoardWalk<StandardBoard>>();
        else
            walk_ = std::make_unique<BoardWalk<GeneralBoard>>();
    }
    const SolverStep step = walk_->Next();
    if (step != SolverStep::Solution)
        end_ = step;
    return step;
}

bool Solve(bool interactive, SolverDialogue* dialogue)
{
    SolutionSearch search;
    SearchSolutions(search, interactive, dialogue);
    return true;
}

void SearchSolutions(SolutionSearch& search, bool interactive, SolverDialogue* dialogue,
                     const SolverStepRunner& runStep)
{
    for (;;) {
        const SolverStep step = runStep ? runStep(search) : search.Next();
        switch (step) {
        case SolverStep::Stopped:
            return;
        case SolverStep::Exhausted:
            // Backing over every cell has reset grid to problem; in
            // interactive mode the user is told, and the last solution shown
            // comes back.
            if (!interactive)
                return;
            if (dialogue)
                dialogue->TellNoMoreSolutions();
            CopyBoard(snapshot, grid);
            return;
        case SolverStep::Solution:
            if (EndTest(8, 9, interactive, dialogue) != 1)
                return;
            break;
        }
    }
}

int EndTest(int row, int column, bool interactive, SolverDialogue* dialogue)
{
    if (row < 8 || column < 9)
        return 0;
    CopyBoard(grid, snapshot);
    if (!interactive)
        return 0;
    if (!dialogue)
        return -1;
    dialogue->ShowAllCells();
    // The dialogue may have asked the search to stop while it drew the board.
    if (SearchStopRequested())
        return -1;
    return dialogue->AskForNextSolution() ? 1 : -1;
}
