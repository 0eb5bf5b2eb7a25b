// The rating loop of the published rater: take the easiest step, make it,
// again until the grid is solved. ER is the hardest step of all; ED the
// first step's; EP the hardest up to and including the first step that
// places a digit.
#include "rate.h"

#include <algorithm>
#include <map>

#include "next_step.h"
#include "search_stop.h"
#include "solution_count.h"

namespace logic {

namespace {

// Two givens that see each other leave no solution; the engine's count
// takes givens as they are and need not say so.
bool GivensClash(const std::array<int, 81>& cells)
{
    for (int a = 0; a < 81; ++a)
        for (int b : board_geometry::kPeers[a])
            if (b > a && cells[a] >= 1 && cells[a] <= 9 && cells[a] == cells[b])
                return true;
    return false;
}

}  // namespace

PuzzleRating Rate(const std::array<int, 81>& cells)
{
    PuzzleRating rating;
    if (GivensClash(cells)) {
        rating.verdict = Verdict::NoSolution;
        return rating;
    }
    std::array<std::int32_t, 81> board{};
    for (int cell = 0; cell < 81; ++cell)
        board[cell] = cells[cell] >= 1 && cells[cell] <= 9 ? cells[cell] : 0;
    switch (CountFillings(board)) {
    case SolutionCount::None:
        rating.verdict = Verdict::NoSolution;
        return rating;
    case SolutionCount::TwoOrMore:
        rating.verdict = Verdict::SeveralSolutions;
        return rating;
    case SolutionCount::Stopped:
        rating.verdict = Verdict::Stopped;
        return rating;
    case SolutionCount::One:
        break;
    }

    CandidateGrid grid = CandidateGrid::FromCells(cells);
    std::map<Technique, std::pair<Rating, int>> used;  // easiest rating, count
    bool placed = false;
    while (!grid.Solved()) {
        std::optional<Step> step = NextStep(grid);
        if (SearchStopRequested()) {
            rating.verdict = Verdict::Stopped;
            break;
        }
        if (!step) {
            rating.verdict = Verdict::NoStep;
            break;
        }
        ApplyStep(*step, grid);
        if (step->rating > rating.er) {
            rating.er = step->rating;
            rating.hardest = step->technique;
        }
        if (rating.steps.empty())
            rating.ed = step->rating;
        if (!placed && !step->placements.empty()) {
            placed = true;
            rating.ep = rating.er;
        }
        auto [entry, added] = used.try_emplace(step->technique, step->rating, 0);
        entry->second.first = std::min(entry->second.first, step->rating);
        ++entry->second.second;
        rating.steps.push_back(std::move(*step));
    }
    if (grid.Solved())
        rating.verdict = Verdict::Rated;

    for (const auto& [technique, figures] : used)
        rating.techniques.push_back({technique, figures.second});
    std::stable_sort(rating.techniques.begin(), rating.techniques.end(),
                     [&used](const auto& a, const auto& b) {
                         return used.at(a.first).first < used.at(b.first).first;
                     });
    return rating;
}

}  // namespace logic
