/*
 * Generates puzzles and rates them until one fits a target. UnreachableTarget turns down targets
 * no puzzle can meet before any search begins. GenerateFor then loops: generate a puzzle, walk the
 * rater's path with the cheap MayFit check, rate in full only when that passes, and test the
 * rating with Fits. Both checks take the technique's rating bounds from kPracticeTechniques
 * through FindPracticeTechnique.
 */
#include "rated_generator.h"

#include <algorithm>

#include "next_step.h"
#include "practice_techniques.h"
#include "search_stop.h"

namespace logic {

std::optional<PracticeTechnique> FindPracticeTechnique(Technique technique)
{
    for (const PracticeTechnique& entry : kPracticeTechniques)
        if (entry.technique == technique)
            return entry;
    return std::nullopt;
}

TargetFault UnreachableTarget(const PuzzleTarget& target, int mostClues)
{
    const RatingRange range = target.range;
    if (range.high < kScaleLowest)
        return TargetFault::BelowTheScale;
    if (range.low > kScaleHighest)
        return TargetFault::AboveTheScale;
    // With fewer than 54 clues the ER is at least 1.2, so a range such as 10..11 with mostClues 30
    // gives FullHousesOnly.
    if (mostClues < kLeastCluesForFullHousesOnly && range.high < kLowestRatingWithFewerClues)
        return TargetFault::FullHousesOnly;
    if (target.technique) {
        const std::optional<PracticeTechnique> entry = FindPracticeTechnique(*target.technique);
        // Without harder steps the ER is the technique's own rating.
        const Rating most = target.harderAllowed ? kScaleHighest : entry ? entry->highest : kScaleHighest;
        if (entry && (range.high < entry->lowest || range.low > most))
            return TargetFault::TechniqueOutside;
    }
    return TargetFault::None;
}

bool Fits(const PuzzleRating& rating, const PuzzleTarget& target)
{
    if (rating.verdict != Verdict::Rated || !target.range.Contains(rating.er))
        return false;
    if (!target.technique)
        return true;
    Rating hardestOfTechnique = -1;
    for (const Step& step : rating.steps)
        if (step.technique == *target.technique)
            hardestOfTechnique = std::max(hardestOfTechnique, step.rating);
    // hardestOfTechnique stays -1 when the path never used the technique. For example, with steps
    // rated 26, 32, 26 and an X-Wing target, 32 equals the ER and the rating fits; a later step
    // rated 38 makes the ER 38 and the rating misses unless harder steps are allowed.
    return hardestOfTechnique >= 0 && (target.harderAllowed || hardestOfTechnique == rating.er);
}

bool MayFit(const std::array<int, 81>& cells, const PuzzleTarget& target)
{
    Rating highest = target.range.high;
    if (target.technique && !target.harderAllowed)
        if (const std::optional<PracticeTechnique> entry = FindPracticeTechnique(*target.technique))
            highest = std::min(highest, entry->highest);
    CandidateGrid grid = CandidateGrid::FromCells(cells);
    // Without a technique, used starts true, and the short-circuit below never reads the empty
    // optional.
    bool used = !target.technique;
    while (!grid.Solved()) {
        const std::optional<Step> step = NextStep(grid);
        // NextStep also answers nothing after a stop request, so a stopped walk ends here with
        // false.
        if (!step || step->rating > highest)
            return false;
        used = used || step->technique == *target.technique;
        ApplyStep(*step, grid);
    }
    return used;
}

std::optional<RatedPuzzle> GenerateFor(const GeneratorOptions& options, const PuzzleTarget& target,
                                       PuzzleRandom& random, const RatedSearch& search)
{
    // A mostTries of 0 runs until a fit, a stop or a generator failure.
    for (int tried = 1; search.mostTries == 0 || tried <= search.mostTries; ++tried) {
        const std::optional<PuzzleCells> puzzle = GeneratePuzzle(options, random);
        if (!puzzle)
            return std::nullopt;
        std::array<int, 81> cells{};
        std::copy(puzzle->begin(), puzzle->end(), cells.begin());
        if (!search.mayFit || search.mayFit(cells, target)) {
            RatedPuzzle rated{*puzzle, search.rate(cells), target.technique};
            // The rater answers Stopped for a stop and for a puzzle it
            // cannot finish; only the first ends the generation.
            if (SearchStopRequested())
                return std::nullopt;
            if (Fits(rated.rating, target))
                return rated;
        }
        if (SearchStopRequested())
            return std::nullopt;
        // Reached only by puzzles that missed, whether MayFit rejected them or the full rating did
        // not fit.
        if (search.progress)
            search.progress(tried);
    }
    return std::nullopt;
}

std::optional<RatedPuzzle> GenerateRated(const GeneratorOptions& options, RatingRange range, PuzzleRandom& random,
                                         const Rater& rate, const std::function<void(int tried)>& progress)
{
    return GenerateFor(options, PuzzleTarget{range, std::nullopt, false}, random, RatedSearch{rate, {}, progress, 0});
}

}  // namespace logic
