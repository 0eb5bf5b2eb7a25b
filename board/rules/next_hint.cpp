/*
 * Answers the board window's 次の一手 and 候補を確かめる requests. Each first solves the board through
 * SolveBoard, counting at most two fillings. For a hint, only a board with one filling goes on:
 * its struck candidates are compared with that filling, and only then is the logic engine asked
 * for a step. A stop request during any search leaves the result Stopped, whose message is empty.
 * The remaining functions turn a hint or a check into status and panel text and choose the cells a
 * first-level hint lights.
 */
#include "next_hint.h"

#include <algorithm>

#include "board_kind.h"
#include "board_state.h"
#include "board_search.h"
#include "candidate_grid.h"
#include "candidate_marks.h"
#include "cell_binding.h"
#include "cell_name.h"
#include "next_step.h"
#include "search_stop.h"
#include "solution_count.h"
#include "standard_board.h"
#include "step_text.h"
#include "typed_entry.h"
#include "wrong_digit_finder.h"
#include "wrong_digit_message.h"

namespace rules {

namespace {

enum class Fillings { None, One, Several, Stopped };

struct Solved {
    // Stopped is the default, so an early return after a stop needs no assignment.
    Fillings fillings = Fillings::Stopped;
    BoardCells solution{};  // for One
};

// The board's fillings and, when there is one, that filling. A board whose
// digits clash has none, even when full.
Solved SolveBoard(const BoardCells& cells)
{
    Solved solved;
    // A board whose digits already clash is reported without a search.
    if (!IsStandardBoard(cells.data())) {
        solved.fillings = Fillings::None;
        return solved;
    }
    StandardBoard root;
    if (!root.Init(cells.data())) {
        solved.fillings = Fillings::None;
        return solved;
    }
    StandardBoard first;
    // Counting stops at 2, which is enough to tell one filling from several; first receives the
    // filling that was found.
    const int count = CountSolutions(root, 2, &first);
    // A stop during the count makes the count meaningless, so the result stays Stopped.
    if (count == kSearchStopped || SearchStopRequested())
        return solved;
    solved.fillings = count == 0 ? Fillings::None : count == 1 ? Fillings::One : Fillings::Several;
    if (count == 1)
        first.Write(solved.solution.data());
    return solved;
}

std::vector<int> WronglyStruck(const BoardCells& cells, const RemovedCandidates& removed,
                               const BoardCells& solution)
{
    std::vector<int> wrong;
    // Only empty cells are checked. A solution digit of 5 is bit 4 (mask 0x10) of the struck set.
    for (int cell = 0; cell < kCells; ++cell)
        if (cells[cell] == 0 && (removed[cell] & (1u << (solution[cell] - 1))))
            wrong.push_back(cell);
    return wrong;
}

std::string CellList(const std::vector<int>& cells)
{
    std::string text;
    for (int cell : cells)
        text += (text.empty() ? "" : "、") + CellName(cell, false);
    return text;
}

}  // namespace

NextHint FindNextHint(const BoardCells& cells, const RemovedCandidates& removed)
{
    NextHint hint;
    // A full board needs no search: it is either a correct filling or a clash.
    if (std::none_of(cells.begin(), cells.end(), [](std::int32_t v) { return v == 0; })) {
        hint.kind = IsStandardBoard(cells.data()) ? HintKind::Solved : HintKind::NoSolution;
        return hint;
    }
    const Solved solved = SolveBoard(cells);
    switch (solved.fillings) {
    case Fillings::Stopped: return hint;
    case Fillings::None: hint.kind = HintKind::NoSolution; return hint;
    case Fillings::Several: hint.kind = HintKind::SeveralSolutions; return hint;
    case Fillings::One: break;
    }
    // The struck marks are checked before the engine runs, which is given these same marks.
    hint.cells = WronglyStruck(cells, removed, solved.solution);
    if (!hint.cells.empty()) {
        hint.kind = HintKind::WrongRemoval;
        return hint;
    }
    std::array<int, kCells> values{};
    std::array<logic::DigitMask, kCells> struck{};
    // The engine gets the struck marks of empty cells only; the marks left on a filled cell are
    // dropped.
    for (int cell = 0; cell < kCells; ++cell) {
        values[cell] = cells[cell];
        struck[cell] = cells[cell] == 0 ? removed[cell] : 0;
    }
    hint.step = logic::NextStep(logic::CandidateGrid::FromCells(values, struck));
    // A step found while a stop was asked is discarded, and the kind stays Stopped.
    if (SearchStopRequested()) {
        hint.step.reset();
        return hint;
    }
    hint.kind = hint.step ? HintKind::Step : HintKind::NoStep;
    return hint;
}

CandidateCheck CheckCandidates(const BoardCells& cells, const RemovedCandidates& removed,
                               const std::array<bool, kCells>& givens)
{
    CandidateCheck check;
    const Solved solved = SolveBoard(cells);
    switch (solved.fillings) {
    case Fillings::Stopped: return check;
    case Fillings::Several: check.kind = CandidateCheckKind::SeveralSolutions; return check;
    case Fillings::One:
        check.kind = CandidateCheckKind::Checked;
        check.cells = WronglyStruck(cells, removed, solved.solution);
        return check;
    // With no filling, the check turns to the typed digits whose emptying gives one, entries
    // before givens.
    case Fillings::None: break;
    }
    const WrongDigitResult wrong = FindWrongDigitsEntriesFirst(cells, givens);
    if (wrong.outcome == WrongDigitOutcome::Stopped)
        return check;
    check.kind = CandidateCheckKind::NoSolution;
    check.cells = wrong.cells;
    return check;
}

std::vector<int> HintFocusCells(const logic::Step& step)
{
    std::vector<int> cells;
    // Units come before cells, and cells before candidates. Overlapping units list a cell twice,
    // which the sort and unique below remove.
    for (int unit : step.units)
        for (int cell : board_geometry::kUnits[unit])
            cells.push_back(cell);
    if (cells.empty())
        cells = step.cells;
    if (cells.empty())
        for (const logic::Candidate& candidate : step.candidates)
            cells.push_back(candidate.cell);
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    return cells;
}

std::string HintStatusText(const logic::Step& step, int level)
{
    // Level 1 and below only points to the lit cells. Higher levels name the technique and its
    // rating.
    if (level <= kHintWhere)
        return "次の一手: 色の付いたところを見てください";
    return "次の一手: " + TechniqueName(step.technique) + "  難易度 " + RatingText(step.rating);
}

std::string HintStepText(const logic::Step& step)
{
    const std::string notation = EurekaNotation(step);
    // The notation line is added only when EurekaNotation gives one.
    return TechniqueName(step.technique) + "  難易度 " + RatingText(step.rating) + "\n\n" + ExplainStep(step) +
           (notation.empty() ? std::string() : "\n" + notation);
}

std::string HintMessage(const NextHint& hint)
{
    switch (hint.kind) {
    // A Step kind without a step gives empty text, as Stopped does.
    case HintKind::Step: return hint.step ? HintStepText(*hint.step) : std::string();
    case HintKind::Solved: return "盤面はすべて埋まっています。";
    case HintKind::NoSolution:
        return "この盤面には解がありません。「誤りを探す」で見直すマスがわかります。";
    case HintKind::SeveralSolutions: return "この盤面には解が複数あるため、次の一手は決まりません。";
    case HintKind::WrongRemoval:
        return "消した候補に正解の数字があります。次のマスの候補を見直してください: " +
               CellList(hint.cells);
    case HintKind::NoStep: return "この盤面に使える手筋が見つかりませんでした。";
    case HintKind::Stopped: break;
    }
    return {};
}

std::string CandidateCheckMessage(const CandidateCheck& check)
{
    switch (check.kind) {
    case CandidateCheckKind::Checked:
        // Checked with no cells means every struck candidate was right.
        if (check.cells.empty())
            return "消した候補に誤りはありません。";
        return "消した候補に正解の数字があります。次のマスの候補を見直してください: " +
               CellList(check.cells);
    case CandidateCheckKind::NoSolution:
        if (check.cells.empty())
            return std::string("この盤面には解がありません。") + kNoFixWithinTwoCells;
        return "この盤面には解がありません。次のマスを見直してください: " + CellList(check.cells);
    case CandidateCheckKind::SeveralSolutions:
        return "この盤面には解が複数あるため、候補を確かめられません。";
    case CandidateCheckKind::Stopped: break;
    }
    return {};
}

BoardSound ApplyHintStep(BoardWindowState& state, const logic::Step& step)
{
    for (const logic::Candidate& placement : step.placements) {
        grid[placement.cell] = placement.digit;
        state.texts[placement.cell] = CellText(placement.digit);
    }
    for (const logic::Candidate& elimination : step.eliminations)
        if (grid[elimination.cell] == 0)
            state.removed[elimination.cell] |= CandidateMask(1u << (elimination.digit - 1));
    ForgetFilledCells(state);
    return CheckCompletion(state);
}

}  // namespace rules
