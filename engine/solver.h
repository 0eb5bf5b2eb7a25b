#pragma once
// The solver: fills grid with the solutions of problem in ascending
// row-major order. Interactive mode asks its caller, through a
// SolverDialogue, to show each solution and whether to search on; the
// engine names these moments only, the board window words and shows them.
#include <functional>
#include <memory>

// What interactive mode needs of the user. Called on the thread that runs
// SearchSolutions, between two steps of the search.
class SolverDialogue {
public:
    virtual ~SolverDialogue() = default;
    virtual void ShowAllCells() = 0;  // the cells show grid
    // Asked with grid holding a solution: true to search for the next one.
    virtual bool AskForNextSolution() = 0;
    // The search found no further solution.
    virtual void TellNoMoreSolutions() = 0;
};

// Where one step of a search ended.
enum class SolverStep {
    Solution,   // grid holds the next solution
    Exhausted,  // no further solution: every cell was backed over, grid equals problem
    Stopped,    // the search running on this thread was asked to stop (search_stop.h);
                // grid and snapshot are in no particular state
};

// One solve of problem, taken a solution at a time. The position between
// two solutions lives in the object, so each step may run on another thread
// (the board window runs them on a worker and asks the user in between).
class SolutionSearch {
public:
    // Solve's first step: snapshot and grid become problem.
    SolutionSearch();
    ~SolutionSearch();
    SolutionSearch(const SolutionSearch&) = delete;
    SolutionSearch& operator=(const SolutionSearch&) = delete;

    // Searches on to the next solution. After Exhausted or Stopped every
    // further call gives the same.
    SolverStep Next();

    class Walk;

private:
    std::unique_ptr<Walk> walk_;  // made by the first step, which does the costly count
    SolverStep end_ = SolverStep::Solution;  // Exhausted or Stopped once the search ended
};

// Runs one step of `search`; by default search.Next() on this thread.
using SolverStepRunner = std::function<SolverStep(SolutionSearch&)>;

bool Solve(bool interactive, SolverDialogue* dialogue = nullptr);
// The search proper, step by step through `runStep`. Interactive mode
// without a dialogue stops at the first solution: there is nobody to ask.
void SearchSolutions(SolutionSearch& search, bool interactive, SolverDialogue* dialogue,
                     const SolverStepRunner& runStep = {});
// Called with grid holding a solution (row 8, column 9): 0 go on, 1 search for
// the next solution, -1 stop.
int EndTest(int row, int column, bool interactive, SolverDialogue* dialogue);
