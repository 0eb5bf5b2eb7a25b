#pragma once
// "次の一手": the next step a person can take on the board as it stands,
// typed digits and struck candidates included, told in three levels on
// three requests for the same board: where to look, which technique, the
// whole step. Before the step comes what makes a step meaningless: a board
// without a filling, one with several, or a struck candidate that was the
// solution's digit. Also "候補を確かめる", which marks the cells whose struck
// candidates hold the solution's digit without telling the digit.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board_window_state.h"
#include "step.h"
#include "step_text.h"

namespace rules {

using BoardCells = std::array<std::int32_t, kCells>;
using RemovedCandidates = std::array<std::uint16_t, kCells>;

enum class HintKind {
    Step,              // `step` is the easiest step
    Solved,            // no empty cell left
    NoSolution,        // the board has no filling
    SeveralSolutions,  // the board has more than one
    WrongRemoval,      // `cells` lost the solution's digit from their candidates
    NoStep,            // no technique the engine knows applies
    Stopped,           // the search was asked to stop
};

struct NextHint {
    HintKind kind = HintKind::Stopped;
    std::optional<logic::Step> step;
    std::vector<int> cells;  // for WrongRemoval, in reading order
};

// Runs off the window's thread: counts the fillings, checks the struck
// candidates against the one solution, then asks the logic engine.
NextHint FindNextHint(const BoardCells& cells, const RemovedCandidates& removed);

// The cells (reading order) whose struck candidates hold the digit of the
// board's one solution; nothing when the board has no filling or several.
enum class CandidateCheckKind { Checked, NoSolution, SeveralSolutions, Stopped };
struct CandidateCheck {
    CandidateCheckKind kind = CandidateCheckKind::Stopped;
    // Checked: the cells with a wrongly struck candidate. NoSolution: the
    // fewest typed digits (givens last) whose emptying gives a filling,
    // found as 誤りを探す finds them.
    std::vector<int> cells;
};
CandidateCheck CheckCandidates(const BoardCells& cells, const RemovedCandidates& removed,
                               const std::array<bool, kCells>& givens);

// The levels of one hint.
inline constexpr int kHintWhere = 1;
inline constexpr int kHintTechnique = 2;
inline constexpr int kHintWhole = 3;

// The cells a level-1 hint lights: those of the step's units, or its cells
// when it names no unit.
std::vector<int> HintFocusCells(const logic::Step& step);

// The status text of a level (1 or 2) of a step's hint.
std::string HintStatusText(const logic::Step& step, int level);
// The whole step for the panel: the technique, its rating and DescribeStep.
std::string HintStepText(const logic::Step& step);
// The panel's words for a hint that gives no step.
std::string HintMessage(const NextHint& hint);
// The words for the outcome of "候補を確かめる".
std::string CandidateCheckMessage(const CandidateCheck& check);

inline constexpr const char* kNextStepItem = "次の一手";
inline constexpr const char* kCheckCandidatesItem = "候補を確かめる";
inline constexpr const char* kApplyButton = "適用";
inline constexpr const char* kCloseButton = "閉じる";

// Makes the step on the board: its digits go into grid and the cells, its
// eliminations join the struck candidates. The status follows as after a
// typed digit (the congratulation on a full board).
BoardSound ApplyHintStep(BoardWindowState& state, const logic::Step& step);

}  // namespace rules
