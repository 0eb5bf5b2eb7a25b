#pragma once
// "解き方" and "すべての手": the steps from the board as it stands (typed
// digits and struck candidates included) to the solution, and every step
// possible now, easiest first; with the words of their lines and of the
// text the path is copied as. Before any step comes what makes steps
// meaningless, as for 次の一手: a board without a filling, with several, or
// with a struck candidate that was the solution's digit. No Qt.
#include <string>
#include <vector>

#include "next_hint.h"

namespace rules {

struct StepList {
    // Step: `steps` holds them; Solved, NoSolution, SeveralSolutions,
    // WrongRemoval (`cells`), NoStep and Stopped as for 次の一手. A path that
    // ends short of the solution (no technique applies) keeps its steps and
    // says NoStep.
    HintKind kind = HintKind::Stopped;
    std::vector<logic::Step> steps;
    std::vector<int> cells;
};

// Runs off the window's thread. Polls the engine's stop flag and then
// answers Stopped.
StepList FindSolvingPath(const BoardCells& cells, const RemovedCandidates& removed);
StepList FindAllSteps(const BoardCells& cells, const RemovedCandidates& removed);

// The position the board's `cells` and `removed` make.
logic::CandidateGrid PositionOf(const BoardCells& cells, const RemovedCandidates& removed);
// `position` after the first `count` of `steps`.
logic::CandidateGrid PositionAfter(logic::CandidateGrid position, const std::vector<logic::Step>& steps,
                                   std::size_t count);

// What a step places and strikes, as solvers write it and `sudoku --path`
// prints it: "r3c4=5", "r3c7-2 r3c8-24"; "" for none.
std::string PlacementsText(const logic::Step& step);
std::string EliminationsText(const logic::Step& step);

// A step's words above its chain: the technique, its rating and the
// explanation; the chain's notation is shown (and copied) on its own.
std::string StepExplanationText(const logic::Step& step);

// The path as text, a line per step as `sudoku --path` prints it: number,
// technique, rating and what it changes.
std::string SolvingPathText(const std::vector<logic::Step>& steps);

// The window's words.
inline constexpr const char* kSolvingPathItem = "解き方";
inline constexpr const char* kAllStepsItem = "すべての手";
inline constexpr const char* kAdvanceButton = "ここまで進める";
inline constexpr const char* kCopyPathButton = "コピー";
inline constexpr const char* kRefreshButton = "盤面から作り直す";
// The header of the lists' columns.
std::vector<std::string> StepListHeader(bool numbered);
// A step's line under that header.
std::vector<std::string> StepListLine(const logic::Step& step, int number);
// What the window says instead of a list (empty for a path that reaches the
// solution or a list of steps).
std::string StepListMessage(const StepList& list);

}  // namespace rules
