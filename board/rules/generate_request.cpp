/*
 * Turns a generate request into the text of each puzzle's line, and into the messages for a run
 * that cannot start or that gave up. A line is made from a PuzzleRandom seeded by the run's seed
 * and the puzzle's index. An unrated line goes through GeneratePuzzle; a rated one goes through
 * logic::GenerateFor with the target that TargetOf builds. UnreachableRequestReason checks the
 * clue pattern before the rating target, so a pattern that cannot have one solution is reported
 * first.
 */
#include "generate_request.h"

namespace {

// "2.5 s": a duration to the tenth of a second.
std::string SecondsText(std::chrono::steady_clock::duration took)
{
    // Truncates to tenths: 2,567 ms gives 25 tenths and so "2.5 s". Anything under 100 ms gives
    // "0.0 s".
    const long long tenths = std::chrono::duration_cast<std::chrono::milliseconds>(took).count() / 100;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " s";
}

std::string RangeText(logic::RatingRange range)
{
    // A high end at or above kHighestRating leaves the upper side blank, so an open range reads as
    // its low rating followed by a bare dash.
    return rules::RatingText(range.low) + "-" +
           (range.high >= logic::kHighestRating ? std::string() : rules::RatingText(range.high));
}

}  // namespace

std::optional<std::string> GeneratedLine(const GenerateRequest& request, std::uint64_t seed, int index,
                                         const logic::RatedSearch& search)
{
    PuzzleRandom random(seed, index);  // puzzle i from the seed and i alone
    if (request.unrated) {
        const std::optional<PuzzleCells> puzzle = GeneratePuzzle(request.options, random);
        // An unrated line holds the cells alone. Either branch answers nothing when its search
        // found no puzzle.
        return puzzle ? std::optional(PuzzleLineText(*puzzle)) : std::nullopt;
    }
    const auto puzzle = logic::GenerateFor(request.options, TargetOf(request), random, search);
    return puzzle ? std::optional(GeneratedLineText(*puzzle)) : std::nullopt;
}

logic::PuzzleTarget TargetOf(const GenerateRequest& request)
{
    return {request.range, request.technique, request.harderAllowed};
}

std::string UnreachableRequestReason(const GenerateRequest& request)
{
    if (request.options.pattern) {
        const CluePattern& pattern = *request.options.pattern;
        switch (ImpossiblePattern(pattern)) {
        case PatternFault::None: break;
        case PatternFault::TooFewClues:
            return "the pattern has " + std::to_string(pattern.count()) +
                   " clues: a puzzle with one solution has at least 17";
        case PatternFault::EmptyRows:
            return "the pattern leaves two rows of one band without a clue: swapping them gives a second solution";
        case PatternFault::EmptyColumns:
            return "the pattern leaves two columns of one stack without a clue: swapping them gives a second "
                   "solution";
        }
    }
    const logic::PuzzleTarget target = TargetOf(request);
    const std::string range = "ER " + RangeText(request.range);
    // The target is judged together with the most clues the generator options allow.
    switch (logic::UnreachableTarget(target, MostClues(request.options))) {
    case logic::TargetFault::None: return {};
    case logic::TargetFault::BelowTheScale:
    case logic::TargetFault::AboveTheScale:
        return range + ": outside the rating scale, which runs from 1.0 to 11.9";
    case logic::TargetFault::FullHousesOnly:
        return range + ": only a puzzle of 54 clues or more is solved by full houses alone (ER 1.0); "
                       "generated puzzles have far fewer, and need at least a hidden single (ER 1.2)";
    case logic::TargetFault::TechniqueOutside: {
        // Both dereferences rely on UnreachableTarget answering TechniqueOutside only for a
        // request whose technique is set and listed for practice. An entry whose highest reaches
        // the top of the scale is shown as an open range.
        const logic::PracticeTechnique entry = *logic::FindPracticeTechnique(*request.technique);
        return range + ": " + TechniqueEnglishName(entry.technique) + " is rated " +
               RangeText({entry.lowest, entry.highest >= logic::kScaleHighest ? logic::kHighestRating : entry.highest}) +
               (request.harderAllowed ? "" : ", and nothing harder is allowed without --allow-harder");
    }
    }
    return {};
}

std::string GaveUpText(const GenerateRequest& request, int tries, std::chrono::steady_clock::duration took)
{
    // A pattern run reports its time and the per-puzzle grid limit kPatternTries; the count of
    // tries is left out.
    if (request.options.pattern)
        return "gave up after " + SecondsText(took) + ": no puzzle with one solution fitted the pattern (up to " +
               std::to_string(kPatternTries) +
               " grids tried a puzzle); a pattern with more clues, or spread more evenly, is easier";
    return "gave up: no puzzle fitted in " + std::to_string(tries) + " tries (" + SecondsText(took) +
           "); the range or technique is rare: widen it, or allow more with --tries";
}
