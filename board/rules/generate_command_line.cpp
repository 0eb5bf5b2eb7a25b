#include "generate_command_line.h"

#include <charconv>
#include <string_view>

#include "parent_console.h"

namespace {

std::optional<int> ParseNumber(std::string_view text, int least, int most)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < least || value > most)
        return std::nullopt;
    return value;
}

GenerateArguments Refused(std::string reason) { return {std::nullopt, std::move(reason)}; }

}  // namespace

std::optional<GenerateArguments> ParseGenerateArguments(int argc, const char* const argv[])
{
    if (argc < 2 || std::string_view(argv[1]) != "--generate")
        return std::nullopt;
    if (argc < 3)
        return Refused("--generate N: the number of puzzles is needed");
    GenerateRequest request;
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
        if (option != "--level" && option != "--rating" && option != "--symmetry" && option != "--seed")
            return Refused(std::string(option) + ": unknown option");
        if (i + 1 >= argc)
            return Refused(std::string(option) + ": a value is needed");
        const std::string_view value = argv[++i];
        if (option == "--level" || option == "--rating") {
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
    return GenerateArguments{request, {}};
}

std::optional<int> RunGenerateCommandLine(int argc, const char* const argv[], std::ostream& output,
                                          std::ostream& errors, const logic::Rater& rate)
{
    const std::optional<GenerateArguments> arguments = ParseGenerateArguments(argc, argv);
    if (!arguments)
        return std::nullopt;
    UseParentConsoleForOutput();
    if (!arguments->request) {
        errors << "sudoku: " << arguments->error << "\n";
        return 1;
    }
    const GenerateRequest& request = *arguments->request;
    const std::uint64_t seed = request.seed ? *request.seed : FreshPuzzleSeed();
    for (int i = 0; i < request.count; ++i) {
        PuzzleRandom random(seed, i);  // puzzle i from the seed and i alone
        const auto puzzle = logic::GenerateRated(request.options, request.range, random, rate);
        if (!puzzle)
            return 1;  // nothing stops this thread's searches: not reached
        // Each line at once, so that a reader of a pipe sees puzzles as they come.
        output << PuzzleLineText(puzzle->cells) << " # " << PuzzleRatingText(puzzle->rating) << std::endl;
    }
    return 0;
}
