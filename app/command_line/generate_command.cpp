// `sudoku --generate N [--level L | --rating LOW-HIGH] [--symmetry S]
// [--minimal] [--seed SEED]`: N new puzzles, one a line: the 81 cells ('.'
// for empty), " # " and the rating, the form the import reads back with the
// rating as the comment.
#include <charconv>
#include <random>
#include <string_view>

#include "argument_parser.h"
#include "generate_command.h"
#include "ordered_work.h"
#include "rate.h"
#include "result_output.h"

namespace command_line {

namespace {

std::optional<int> ParseNumber(std::string_view text, int least, int most)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < least || value > most)
        return std::nullopt;
    return value;
}

}  // namespace

GenerateRequest GenerateRequestOf(const Arguments& arguments)
{
    GenerateRequest request;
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
        unsigned seed = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seed);
        if (error != std::errc() || end != value.data() + value.size())
            throw Refusal(value + ": the seed is a number");
        request.seed = seed;
    }
    return request;
}

namespace {

// Puzzle `index` of a run is made from the seed and its index alone, so
// that it is the same however the run is split or spread over threads.
std::string GeneratedLine(const GenerateRequest& request, unsigned seed, unsigned index)
{
    std::seed_seq seeds{seed, index};
    std::mt19937 random(seeds);
    const auto puzzle = logic::GenerateRated(request.options, request.range, random, logic::Rate);
    if (!puzzle)
        return {};  // the search gave up
    return PuzzleLineText(puzzle->cells) + " # " + PuzzleRatingText(puzzle->rating);
}

}  // namespace

int RunGenerate(const Arguments& arguments, Streams& streams)
{
    const GenerateRequest request = GenerateRequestOf(arguments);
    if (!request.seed && (arguments.Has("--part") || arguments.Has("--resume")))
        throw Refusal("--part and --resume need --seed: every part must make the same puzzles");
    const unsigned seed = request.seed ? *request.seed : std::random_device{}();
    ResultOutput results(arguments, streams.output);
    bool gaveUp = false;
    // One thread unless --threads is given: puzzle i does not depend on it.
    const int threads = arguments.Has("--threads") ? ThreadCount(arguments) : 1;
    OrderedWork work(threads, std::size_t(threads) * 4, [&results, &gaveUp](const std::string& line) {
        gaveUp = line.empty();
        return !gaveUp && results.Write(line, true);
    });
    for (int i = 0; i < request.count; ++i) {
        const auto line = [&request, seed, i] { return GeneratedLine(request, seed, unsigned(i)); };
        if (results.Takes(std::size_t(i)) && !work.Add(line))
            break;
    }
    work.Finish();
    if (gaveUp)
        throw Refusal("gave up: no puzzle of the rating asked was found");
    results.Finish();
    return 0;
}

}  // namespace command_line
