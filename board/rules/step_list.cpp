/*
 * Builds the window's step lists and their text. Both searches first run the next-hint checks
 * through Checked and hand back that kind and its cells unless the kind is Step. Only then do they
 * turn the board into a candidate grid with PositionOf and ask the logic engine for a path or for
 * every step. A stop request seen after the search throws the result away. The remaining functions
 * turn steps and lists into column headers, table lines, explanations, copyable path text and the
 * message shown in place of a list.
 */
#include "step_list.h"

#include <algorithm>

#include "next_step.h"
#include "path_command_line.h"
#include "search_stop.h"
#include "solving_path.h"
#include "step_text.h"

namespace rules {

namespace {

// The checks 次の一手 makes first; a Step kind means the board has one
// filling and its struck candidates agree with it.
StepList Checked(const BoardCells& cells, const RemovedCandidates& removed)
{
    // FindNextHint decides the kind. Only Step lets the callers go on; every other kind comes back
    // with its cells and no steps.
    const NextHint first = FindNextHint(cells, removed);
    StepList list;
    list.kind = first.kind;
    list.cells = first.cells;
    return list;
}

}  // namespace

logic::CandidateGrid PositionOf(const BoardCells& cells, const RemovedCandidates& removed)
{
    std::array<int, kCells> values{};
    std::array<logic::DigitMask, kCells> struck{};
    for (int cell = 0; cell < kCells; ++cell) {
        values[cell] = cells[cell];
        // Struck candidates count only for empty cells, so removed entries kept for a cell that
        // holds a digit never reach the grid.
        struck[cell] = cells[cell] == 0 ? removed[cell] : 0;
    }
    return logic::CandidateGrid::FromCells(values, struck);
}

logic::CandidateGrid PositionAfter(logic::CandidateGrid position, const std::vector<logic::Step>& steps,
                                   std::size_t count)
{
    // A count past the end is clamped, so steps.size() or more applies the whole path and 0
    // returns the position unchanged. The position is taken by value, so the caller's grid stays
    // as it was.
    for (std::size_t i = 0; i < count && i < steps.size(); ++i)
        logic::ApplyStep(steps[i], position);
    return position;
}

StepList FindSolvingPath(const BoardCells& cells, const RemovedCandidates& removed)
{
    StepList list = Checked(cells, removed);
    if (list.kind != HintKind::Step)
        return list;
    const logic::CandidateGrid position = PositionOf(cells, removed);
    list.steps = logic::SolvingPath(position);
    // The stop flag is checked after the search ends. Returning {} gives kind Stopped with no
    // steps or cells.
    if (SearchStopRequested())
        return {};
    // A path that stops short of the solution: no technique applies there.
    if (!PositionAfter(position, list.steps, list.steps.size()).Solved())
        list.kind = HintKind::NoStep;
    return list;
}

StepList FindAllSteps(const BoardCells& cells, const RemovedCandidates& removed)
{
    StepList list = Checked(cells, removed);
    if (list.kind != HintKind::Step)
        return list;
    list.steps = logic::AllSteps(PositionOf(cells, removed));
    if (SearchStopRequested())
        return {};
    // An empty list means no technique applies to the board as it stands.
    if (list.steps.empty())
        list.kind = HintKind::NoStep;
    return list;
}

std::string PlacementsText(const logic::Step& step)
{
    // Copying only the placements into a blank step makes StepChangesText word just those;
    // EliminationsText does the same for strikes.
    logic::Step placed{};
    placed.placements = step.placements;
    return StepChangesText(placed);
}

std::string EliminationsText(const logic::Step& step)
{
    logic::Step struck{};
    struck.eliminations = step.eliminations;
    return StepChangesText(struck);
}

std::vector<std::string> StepListHeader(bool numbered)
{
    std::vector<std::string> header{"手筋", "難易度", "置く", "消す"};
    // The number column goes first, matching StepListLine called with a number above 0.
    if (numbered)
        header.insert(header.begin(), "番号");
    return header;
}

std::vector<std::string> StepListLine(const logic::Step& step, int number)
{
    std::vector<std::string> line{TechniqueName(step.technique), RatingText(step.rating), PlacementsText(step),
                                  EliminationsText(step)};
    // A number of 0 or less leaves the number column out, pairing with StepListHeader(false).
    if (number > 0)
        line.insert(line.begin(), std::to_string(number));
    return line;
}

std::string StepExplanationText(const logic::Step& step)
{
    return TechniqueName(step.technique) + "  難易度 " + RatingText(step.rating) + "\n\n" + ExplainStep(step);
}

std::string SolvingPathText(const std::vector<logic::Step>& steps)
{
    std::string text;
    for (std::size_t i = 0; i < steps.size(); ++i)
        text += PathStepLine(int(i) + 1, steps[i]) + "\n";
    return text;
}

std::string StepListMessage(const StepList& list)
{
    switch (list.kind) {
    case HintKind::Step: return {};
    case HintKind::NoStep:
        // NoStep with steps is a path that stops short. NoStep without steps falls through to the
        // next-hint wording like every other kind.
        if (!list.steps.empty())
            return "ここから先に使える手筋が見つかりませんでした。";
        break;
    default: break;
    }
    // The message reuses the next-hint wording by rebuilding a NextHint with the list's kind and
    // cells.
    NextHint hint;
    hint.kind = list.kind;
    hint.cells = list.cells;
    return HintMessage(hint);
}

}  // namespace rules
