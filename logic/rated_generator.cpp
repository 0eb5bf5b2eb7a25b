#include "rated_generator.h"

#include "search_stop.h"

namespace logic {

std::optional<RatedPuzzle> GenerateRated(const GeneratorOptions& options, RatingRange range, PuzzleRandom& random,
                                         const Rater& rate, const std::function<void(int tried)>& progress)
{
    for (int tried = 1;; ++tried) {
        const std::optional<PuzzleCells> puzzle = GeneratePuzzle(options, random);
        if (!puzzle)
            return std::nullopt;
        RatedPuzzle rated{*puzzle, rate(*puzzle)};
        // The rater answers Stopped for a stop and for a puzzle it cannot
        // finish; only the first ends the generation.
        if (SearchStopRequested())
            return std::nullopt;
        if (rated.rating.verdict == Verdict::Rated && range.Contains(rated.rating.er))
            return rated;
        if (progress)
            progress(tried);
    }
}

}  // namespace logic
