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
// only boards with several solutions are walked in order. Boards with many
// givens that propagation leaves open are walked in order at once, and
// counted only when the walk does not meet two solutions soon (WalkFirst).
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

// The ordered walk is some 18 KB, and taking such a block from the allocator
// and giving it back cost about a twentieth of a several-solution board's
// solve. So each thread keeps the last walk a solve let go for its next one.
template <class Board>
std::unique_ptr<OrderedSolutionWalk<Board>>& SpareWalk()
{
    thread_local std::unique_ptr<OrderedSolutionWalk<Board>> spare;
    return spare;
}

template <class Board>
std::unique_ptr<OrderedSolutionWalk<Board>> NewWalk(const Board& root, const Board* witnesses, int witnessCount)
{
    std::unique_ptr<OrderedSolutionWalk<Board>>& spare = SpareWalk<Board>();
    if (!spare)
        return std::make_unique<OrderedSolutionWalk<Board>>(root, witnesses, witnessCount);
    std::unique_ptr<OrderedSolutionWalk<Board>> walk = std::move(spare);
    walk->Restart(root, witnesses, witnessCount);
    return walk;
}

template <class Board>
void LetGo(std::unique_ptr<OrderedSolutionWalk<Board>>& walk)
{
    std::unique_ptr<OrderedSolutionWalk<Board>>& spare = SpareWalk<Board>();
    if (!spare)
        spare = std::move(walk);
    walk.reset();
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
    ~BoardWalk() override { LetGo(walk_); }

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
            const WalkStep step = Start();
            if (step != WalkStep::Found)
                return step;
        }
        if (knownNext_ < knownCount_) {
            solution_ = known_[knownNext_++];
            return WalkStep::Found;
        }
        if (walk_)
            return walk_->Next(&solution_);
        return WalkStep::Exhausted;
    }

    // Settles how the solutions come: first those in known_, then the
    // ordered walk's if one is left. Found when that is settled.
    WalkStep Start()
    {
        Board root;
        if (!root.Init(problem))
            return WalkStep::Exhausted;
        // Boards that break the rule keep the count first.
        if constexpr (std::is_same_v<Board, StandardBoard>) {
            if (WalkFirst(root))
                return WalkThenCount(root);
        }
        return CountThenWalk(root);
    }

    WalkStep CountThenWalk(const Board& root)
    {
        // Boards that break the rule may have rare solutions that the
        // count's guesses reach late (CountUpToTwoProbing).
        int count;
        if constexpr (std::is_same_v<Board, GeneralBoard>)
            count = CountUpToTwoProbing(root, &known_[0], &known_[1]);
        else
            count = CountSolutions(root, 2, &known_[0], &known_[1]);
        if (count == kSearchStopped)
            return WalkStep::Stopped;
        if (count > 1)
            walk_ = NewWalk(root, known_, 2);
        else
            knownCount_ = count;  // the count has settled it
        return WalkStep::Found;
    }

    // Boards with many givens that the first propagation leaves open mostly
    // have several solutions (a puzzle with one solution seldom needs so
    // many givens, and then seldom a search). There the ordered walk,
    // started at once, meets the first two solutions in order within a few
    // steps, where a count first finds two of its own before the walk
    // descends again. Other boards keep the count first: it settles those
    // with no or one solution far sooner than the walk.
    static bool WalkFirst(const Board& root)
    {
        if (root.Solved())
            return false;
        int givens = 0;
        for (int cell = 0; cell < 81; ++cell)
            givens += problem[cell] != 0;
        return givens >= kWalkFirstGivens;
    }

    // The ordered walk straight from the root, for at most kWalkFirstSteps
    // steps; when by then it has neither found two solutions nor ended, the
    // count takes over, and the walk goes on with the count's solutions.
    WalkStep WalkThenCount(const Board& root)
    {
        walk_ = NewWalk(root, static_cast<const Board*>(nullptr), 0);
        int budget = kWalkFirstSteps;
        WalkStep step = WalkStep::Found;
        while (knownCount_ < 2 && step == WalkStep::Found)
            if ((step = walk_->Next(&known_[knownCount_], &budget)) == WalkStep::Found)
                ++knownCount_;
        if (step == WalkStep::Stopped)
            return step;
        if (step == WalkStep::Exhausted)
            LetGo(walk_);  // no solution or one, in known_
        if (step != WalkStep::GaveUp)
            return WalkStep::Found;
        // The count's solutions go to solution_, free until the first
        // solution is handed out, and to the place the walk has not filled.
        const int count = CountSolutions(root, 2, &solution_, &known_[1]);
        if (count == kSearchStopped)
            return WalkStep::Stopped;
        if (count > 1) {
            walk_->AddWitness(solution_);
            walk_->AddWitness(known_[1]);
            return WalkStep::Found;
        }
        // No solution, or the one the walk may have found already.
        LetGo(walk_);
        if (count == 1 && knownCount_ == 0)
            known_[knownCount_++] = solution_;
        return WalkStep::Found;
    }

    bool started_ = false;
    // Solutions settled before the walk goes on (in order), or the count's.
    Board known_[2];
    int knownCount_ = 0;
    int knownNext_ = 0;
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
