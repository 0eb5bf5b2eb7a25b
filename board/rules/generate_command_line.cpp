/*
 * Runs `sudoku --generate` from argv to written lines. ParseGenerateArguments reads the options
 * into a GenerateRequest or a reason for refusing it, and checks last, through
 * UnreachableRequestReason, whether any puzzle could meet the request. RunGenerateCommandLine then
 * fixes the seed and the rated search, and has MakeLinesInOrder call GeneratedLine for each index.
 * Each output line is written as soon as MakeLinesInOrder hands it over. Each puzzle depends only
 * on the seed and its index, so the thread count does not change the lines. The helpers in the
 * anonymous namespace check numbers, take option values and word the messages.
 */
#include "generate_command_line.h"

#include <charconv>
#include <chrono>
#include <string_view>

#include "generate_in_order.h"
#include "parent_console.h"

namespace {

std::optional<int> ParseNumber(std::string_view text, int least, int most)
{
    int value = 0;
    // The whole text must be digits within least..most inclusive: "12x" and "" are refused.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < least || value > most)
        return std::nullopt;
    return value;
}

// A refusal carries no request, only the reason.
GenerateArguments Refused(std::string reason) { return {std::nullopt, std::move(reason)}; }

// The options of puzzles made to order, one small function each: nothing
// when the value is taken, the reason when it is refused.
std::optional<std::string> TakeTechnique(std::string_view value, GenerateRequest& request)
{
    // The lookup's result is stored even when nothing is found. On an unknown name, the reason
    // lists every practice technique's English name, separated by ", ".
    request.technique = FindPracticeTechnique(value);
    if (request.technique)
        return std::nullopt;
    std::string names;
    for (const logic::PracticeTechnique& entry : logic::kPracticeTechniques)
        names += (names.empty() ? "" : ", ") + TechniqueEnglishName(entry.technique);
    return std::string(value) + ": unknown technique (" + names + ")";
}

std::optional<std::string> TakeTries(std::string_view value, GenerateRequest& request)
{
    // Both tries and threads are limited to 1..kMostTries and 1..kMostThreads, so 0 cannot be
    // typed.
    const auto tries = ParseNumber(value, 1, kMostTries);
    if (!tries)
        return "--tries N: N must be a number from 1 to " + std::to_string(kMostTries);
    request.mostTries = *tries;
    return std::nullopt;
}

std::optional<std::string> TakeThreads(std::string_view value, GenerateRequest& request)
{
    const auto threads = ParseNumber(value, 1, kMostThreads);
    if (!threads)
        return "--threads N: N must be a number from 1 to " + std::to_string(kMostThreads);
    request.threads = *threads;
    return std::nullopt;
}

std::optional<std::string> TakePattern(std::string_view value, GenerateRequest& request)
{
    const std::optional<CluePattern> pattern = ParseCluePattern(value);
    if (!pattern)
        return std::string(value) + ": a pattern is 81 characters, x for a clue and . for an empty cell";
    request.options.pattern = pattern;
    return std::nullopt;
}

std::string GaveUpText(int tries, std::chrono::steady_clock::duration took)
{
    // Milliseconds are truncated to tenths, not rounded: 2,389 ms gives 23 tenths, shown as "2.3
    // s".
    const long long tenths = std::chrono::duration_cast<std::chrono::milliseconds>(took).count() / 100;
    return "gave up: no puzzle fitted in " + std::to_string(tries) + " tries (" + std::to_string(tenths / 10) + "." +
           std::to_string(tenths % 10) + " s); the range or technique is rare: widen it, or allow more with --tries";
}

std::string PatternGaveUpText(std::chrono::steady_clock::duration took)
{
    const long long tenths = std::chrono::duration_cast<std::chrono::milliseconds>(took).count() / 100;
    return "gave up after " + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) +
           " s: no puzzle with one solution fitted the pattern (up to " + std::to_string(kPatternTries) +
           " grids tried a puzzle); a pattern with more clues, or spread more evenly, is easier";
}

std::string RangeText(logic::RatingRange range)
{
    // A high end at or above kHighestRating is left blank, so {63, kHighestRating} reads "6.3-"
    // and {16, 28} reads "1.6-2.8".
    return rules::RatingText(range.low) + "-" +
           (range.high >= logic::kHighestRating ? std::string() : rules::RatingText(range.high));
}

}  // namespace

std::optional<std::string> GeneratedLine(const GenerateRequest& request, std::uint64_t seed, int index,
                                         const logic::RatedSearch& search)
{
    // Seeding from the seed and the index alone makes puzzle i the same, whichever thread makes it
    // and in whatever order.
    PuzzleRandom random(seed, index);  // puzzle i from the seed and i alone
    // An unrated run skips rating and the target entirely, so its line has no comment.
    if (request.unrated) {
        const std::optional<PuzzleCells> puzzle = GeneratePuzzle(request.options, random);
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
    // Pattern faults are reported before the rating target is checked, since no puzzle fits such a
    // pattern whatever the target.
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
    // The most clues the puzzles could have limits which targets are reachable: with a pattern,
    // its clue count; otherwise, fewer than full houses alone would need.
    switch (logic::UnreachableTarget(target, MostClues(request.options))) {
    case logic::TargetFault::None: return {};
    case logic::TargetFault::BelowTheScale:
    case logic::TargetFault::AboveTheScale:
        return range + ": outside the rating scale, which runs from 1.0 to 11.9";
    case logic::TargetFault::FullHousesOnly:
        return range + ": only a puzzle of 54 clues or more is solved by full houses alone (ER 1.0); "
                       "generated puzzles have far fewer, and need at least a hidden single (ER 1.2)";
    case logic::TargetFault::TechniqueOutside: {
        const logic::PracticeTechnique entry = *logic::FindPracticeTechnique(*request.technique);
        // A technique's top rating at or above kScaleHighest is shown open-ended, like a range
        // that goes to the top of the scale.
        return range + ": " + TechniqueEnglishName(entry.technique) + " is rated " +
               RangeText({entry.lowest, entry.highest >= logic::kScaleHighest ? logic::kHighestRating : entry.highest}) +
               (request.harderAllowed ? "" : ", and nothing harder is allowed without --allow-harder");
    }
    }
    return {};
}

std::optional<GenerateArguments> ParseGenerateArguments(int argc, const char* const argv[])
{
    // Only an argv[1] of exactly --generate counts, so any other command line yields nothing and
    // the caller goes on as usual.
    if (argc < 2 || std::string_view(argv[1]) != "--generate")
        return std::nullopt;
    if (argc < 3)
        return Refused("--generate N: the number of puzzles is needed");
    GenerateRequest request;
    // The count must come straight after --generate, before any option.
    const auto count = ParseNumber(argv[2], 1, kMostGeneratedPuzzles);
    if (!count)
        return Refused("--generate N: N must be a number from 1 to " + std::to_string(kMostGeneratedPuzzles));
    request.count = *count;
    bool rangeGiven = false;
    for (int i = 3; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--minimal") {
            request.options.minimal = true;
            continue;
        }
        // These two flags take no value; the branch picks which of the two bools to set.
        if (option == "--allow-harder" || option == "--unrated") {
            (option == "--unrated" ? request.unrated : request.harderAllowed) = true;
            continue;
        }
        // Any other option must be one that takes a value, and an unknown one is refused before a
        // value is looked for.
        if (option != "--level" && option != "--rating" && option != "--symmetry" && option != "--seed" &&
            option != "--technique" && option != "--tries" && option != "--pattern" && option != "--threads")
            return Refused(std::string(option) + ": unknown option");
        if (i + 1 >= argc)
            return Refused(std::string(option) + ": a value is needed");
        // i moves past the value here, so the loop's own increment lands on the next option.
        const std::string_view value = argv[++i];
        if (option == "--technique" || option == "--tries" || option == "--pattern" || option == "--threads") {
            const auto refused = option == "--technique" ? TakeTechnique(value, request)
                                 : option == "--tries"   ? TakeTries(value, request)
                                 : option == "--pattern" ? TakePattern(value, request)
                                                         : TakeThreads(value, request);
            if (refused)
                return Refused(*refused);
        } else if (option == "--level" || option == "--rating") {
            // --level and --rating both set the range, so a second use of either one is refused
            // too.
            if (rangeGiven)
                return Refused("--level and --rating: give one of them, once");
            rangeGiven = true;
            if (option == "--level") {
                const auto level = FindGenerateLevel(value);
                if (!level)
                    return Refused(std::string(value) +
                                   ": unknown level (easy, medium, hard, very-hard, hardest, or 1 to 5)");
                request.range = level->range;
            } else {
                const auto range = ParseRatingRange(value);
                if (!range)
                    return Refused(std::string(value) + ": a rating range is written LOW-HIGH, as 2.0-3.5");
                request.range = *range;
            }
        } else if (option == "--symmetry") {
            const auto symmetry = FindGenerateSymmetry(value);
            if (!symmetry)
                return Refused(std::string(value) +
                               ": unknown symmetry (none, 180, 90, left-right, up-down, diagonal, anti-diagonal)");
            request.options.symmetry = *symmetry;
        } else {
            std::uint64_t seed = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seed);
            if (error != std::errc() || end != value.data() + value.size())
                return Refused(std::string(value) + ": the seed is a number");
            request.seed = seed;
        }
    }
    // --unrated is refused with a range or technique, which need the rating, but not with
    // --pattern, --symmetry or --minimal.
    if (request.unrated && (rangeGiven || request.technique))
        return Refused("--unrated: a level, a rating range or a technique needs the rating");
    // The reachability check comes last, so every option is known before it runs.
    if (std::string reason = UnreachableRequestReason(request); !reason.empty())
        return Refused(reason);
    return GenerateArguments{request, {}};
}

std::optional<int> RunGenerateCommandLine(int argc, const char* const argv[], std::ostream& output,
                                          std::ostream& errors, const logic::Rater& rate)
{
    const std::optional<GenerateArguments> arguments = ParseGenerateArguments(argc, argv);
    if (!arguments)
        return std::nullopt;
    // This runs only once the arguments ask for puzzles, so the console is set up before the first
    // error or line is written.
    UseParentConsoleForOutput();
    if (!arguments->request) {
        errors << "sudoku: " << arguments->error << "\n";
        return 1;
    }
    const GenerateRequest& request = *arguments->request;
    // Without --seed, a fresh seed is taken for each run, so the puzzles differ from one run to
    // the next.
    const std::uint64_t seed = request.seed ? *request.seed : FreshPuzzleSeed();
    logic::RatedSearch search;
    search.rate = rate;
    // A mostTries of 0 means --tries was not given, and the search then gets kDefaultTries
    // (20,000).
    search.mostTries = request.mostTries ? request.mostTries : kDefaultTries;
    const auto start = std::chrono::steady_clock::now();
    // MakeLinesInOrder gives back the zero-based index of a puzzle that could not be made. It is
    // reported below as "puzzle" followed by the 1-based number.
    const std::optional<int> gaveUp = MakeLinesInOrder(
        request.count, request.threads, [&](int i) { return GeneratedLine(request, seed, i, search); },
        // Each line at once, so that a reader of a pipe sees puzzles as they come.
        [&output](const std::string& line) { output << line << std::endl; });
    if (gaveUp) {
        const auto took = std::chrono::steady_clock::now() - start;
        errors << "sudoku: puzzle " << *gaveUp + 1 << ": "
               << (request.options.pattern ? PatternGaveUpText(took) : GaveUpText(search.mostTries, took)) << "\n";
        return 1;
    }
    return 0;
}
