// `sudoku --generate N [--level L | --rating LOW-HIGH] [--symmetry S]
// [--minimal] [--seed SEED] [--technique T [--allow-harder]] [--tries N]
// [--pattern P] [--threads N] [--unrated] [--part K/N] [--resume OUT]`:
// N new puzzles, one a line: the 81 cells ('.' for empty), " # " and the
// rating (after the technique practised, when one is asked), the form the
// import reads back with the rating as the comment; with --unrated the
// cells alone. --pattern P (81 characters, 'x' for a clue, '.' for none)
// puts the clues exactly there.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <mutex>
#include <string_view>

#include "argument_parser.h"
#include "generate_command.h"
#include "ordered_work.h"
#include "puzzle_random.h"
#include "rate.h"
#include "result_output.h"
#include "search_stop.h"

namespace command_line {

namespace {

// Accepts only a whole decimal number from least to most. "12a", "" and "+3" give nullopt, and so
// does a number too large for int, for which from_chars reports an error.
std::optional<int> ParseNumber(std::string_view text, int least, int most)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < least || value > most)
        return std::nullopt;
    return value;
}

// For an unknown name, the refusal lists the English name of every practice technique, separated
// by ", ".
logic::Technique TechniqueOf(const std::string& value)
{
    if (const auto technique = FindPracticeTechnique(value))
        return *technique;
    std::string names;
    for (const logic::PracticeTechnique& entry : logic::kPracticeTechniques)
        names += (names.empty() ? "" : ", ") + TechniqueEnglishName(entry.technique);
    throw Refusal(value + ": unknown technique (" + names + ")");
}

int TriesOf(const std::string& value)
{
    const auto tries = ParseNumber(value, 1, kMostTries);
    if (!tries)
        throw Refusal("--tries N: N must be a number from 1 to " + std::to_string(kMostTries));
    return *tries;
}

CluePattern PatternOf(const std::string& value)
{
    const std::optional<CluePattern> pattern = ParseCluePattern(value);
    if (!pattern)
        throw Refusal(value + ": a pattern is 81 characters, x for a clue and . for an empty cell");
    return *pattern;
}

}  // namespace

// Reads the options in a fixed order, so that the first wrong value is the one reported. --level
// and --rating both set request.range, which is why giving both is refused.
GenerateRequest GenerateRequestOf(const Arguments& arguments)
{
    GenerateRequest request;
    // The operand is present here, because the parser refuses --generate without one.
    const auto count = ParseNumber(arguments.operand, 1, kMostGeneratedPuzzles);
    if (!count)
        throw Refusal("--generate N: N must be a number from 1 to " + std::to_string(kMostGeneratedPuzzles));
    request.count = *count;
    if (arguments.Has("--level") && arguments.Has("--rating"))
        throw Refusal("--level and --rating: give one of them, once");
    if (arguments.Has("--level")) {
        const std::string value = arguments.Value("--level");
        const auto level = FindGenerateLevel(value);
        if (!level)
            throw Refusal(value + ": unknown level (easy, medium, hard, very-hard, hardest, or 1 to 5)");
        request.range = level->range;
    }
    if (arguments.Has("--rating")) {
        const std::string value = arguments.Value("--rating");
        const auto range = ParseRatingRange(value);
        if (!range)
            throw Refusal(value + ": a rating range is written LOW-HIGH, as 2.0-3.5");
        request.range = *range;
    }
    if (arguments.Has("--symmetry")) {
        const std::string value = arguments.Value("--symmetry");
        const auto symmetry = FindGenerateSymmetry(value);
        if (!symmetry)
            throw Refusal(value + ": unknown symmetry (none, 180, 90, left-right, up-down, diagonal, anti-diagonal)");
        request.options.symmetry = *symmetry;
    }
    request.options.minimal = arguments.Has("--minimal");
    if (arguments.Has("--seed")) {
        const std::string value = arguments.Value("--seed");
        std::uint64_t seed = 0;
        // The seed is read as an unsigned 64-bit number, so "-1" and "1.5" are refused.
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seed);
        if (error != std::errc() || end != value.data() + value.size())
            throw Refusal(value + ": the seed is a number");
        request.seed = seed;
    }
    if (arguments.Has("--technique"))
        request.technique = TechniqueOf(arguments.Value("--technique"));
    request.harderAllowed = arguments.Has("--allow-harder");
    if (arguments.Has("--tries"))
        request.mostTries = TriesOf(arguments.Value("--tries"));
    if (arguments.Has("--pattern"))
        request.options.pattern = PatternOf(arguments.Value("--pattern"));
    // Every core unless --threads is given: puzzle i does not depend on it.
    request.threads = ThreadCount(arguments);
    request.unrated = arguments.Has("--unrated");
    // This check runs after --technique is read, so a technique given with --unrated is caught as
    // well as a level or a rating range.
    if (request.unrated && (arguments.Has("--level") || arguments.Has("--rating") || request.technique))
        throw Refusal("--unrated: a level, a rating range or a technique needs the rating");
    // The last check is on the request as a whole, once every value is known.
    if (auto reason = UnreachableRequestReason(request); !reason.empty())
        throw Refusal(reason);
    return request;
}

int RunGenerate(const Arguments& arguments, Streams& streams)
{
    const GenerateRequest request = GenerateRequestOf(arguments);
    // Without --seed, each run draws a fresh seed, so separate parts or a resumed run would not
    // make the same puzzles.
    if (!request.seed && (arguments.Has("--part") || arguments.Has("--resume")))
        throw Refusal("--part and --resume need --seed: every part must make the same puzzles");
    const std::uint64_t seed = request.seed ? *request.seed : FreshPuzzleSeed();
    logic::RatedSearch search;
    search.rate = logic::Rate;
    // A mostTries of zero means --tries was not given, so the default applies.
    search.mostTries = request.mostTries ? request.mostTries : kDefaultTries;
    ResultOutput results(arguments, streams.output);
    const auto start = std::chrono::steady_clock::now();
    // Once a puzzle gave up, the run ends there: those being made beside it
    // are stopped, and those after it not written.
    SearchStop stop;
    std::mutex gaveUpMutex;
    std::optional<int> gaveUp;
    // Up to four jobs per thread are in flight. An empty line is a job's mark for a puzzle that
    // was not made: the writer then asks the other searches to stop, and it returns false so that
    // OrderedWork stops writing and takes no more jobs.
    OrderedWork work(request.threads, std::size_t(request.threads) * 4, [&results, &stop](const std::string& line) {
        if (line.empty())
            stop.Request();
        return !line.empty() && results.Write(line, true);
    });
    for (int i = 0; i < request.count; ++i) {
        // i is captured by value and the rest by reference. This holds because work.Finish joins
        // every worker before those locals go away.
        const auto line = [&, i] {
            const ScopedSearchStop scope(&stop);
            std::optional<std::string> made = GeneratedLine(request, seed, i, search);
            // A search that failed because a stop was requested is not a give-up of its own. Only
            // the smallest index that failed unprompted is kept: if puzzles 7 and 4 give up, the
            // report names "puzzle 5".
            if (!made && !stop.Requested()) {
                const std::lock_guard lock(gaveUpMutex);
                gaveUp = std::min(gaveUp.value_or(i), i);
            }
            return made.value_or(std::string());
        };
        // Takes skips the puzzles that --part and --resume leave out. Add returns false once a
        // write failed or a puzzle gave up, and then the loop ends.
        if (results.Takes(std::size_t(i)) && !work.Add(line))
            break;
    }
    // Finish joins the workers first, so gaveUp is read without the lock, and results.Finish is
    // not reached when the run is refused.
    work.Finish();
    if (gaveUp)
        throw Refusal("puzzle " + std::to_string(*gaveUp + 1) + ": " +
                      GaveUpText(request, search.mostTries, std::chrono::steady_clock::now() - start));
    results.Finish();
    return 0;
}

}  // namespace command_line
