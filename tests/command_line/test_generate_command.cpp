// `sudoku --generate N ...`: which arguments are taken, which refused and
// why, and that every puzzle written is unique, of the symmetry and rating
// asked, and minimal when asked.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "argument_parser.h"
#include "command_line.h"
#include "generate_command.h"
#include "puzzle_generator.h"
#include "rate.h"

namespace {

struct ArgumentsCase {
    std::vector<const char*> arguments;  // after the program's name
    bool accepted;
    const char* errorPart;  // a part of the refusal
};

class GenerateArgumentsTest : public testing::TestWithParam<ArgumentsCase> {};

TEST_P(GenerateArgumentsTest, AcceptsOrRefusesWithAReason)
{
    std::vector<const char*> argv{"sudoku"};
    argv.insert(argv.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    std::string error;
    try {
        command_line::GenerateRequestOf(command_line::ParseArguments(static_cast<int>(argv.size()), argv.data()));
    } catch (const command_line::Refusal& refusal) {
        error = refusal.what();
    }
    EXPECT_EQ(error.empty(), GetParam().accepted) << error;
    if (!GetParam().accepted) {
        EXPECT_NE(error.find(GetParam().errorPart), std::string::npos) << error;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, GenerateArgumentsTest,
    testing::Values(ArgumentsCase{{"--generate", "3"}, true, ""},
                    ArgumentsCase{{"--generate", "2", "--level", "難しい", "--symmetry", "180", "--minimal"}, true, ""},
                    ArgumentsCase{{"--generate", "1", "--rating", "2.0-3.0", "--seed", "7"}, true, ""},
                    ArgumentsCase{{"--generate"}, false, "number of puzzles"},
                    ArgumentsCase{{"--generate", "0"}, false, "from 1 to"},
                    ArgumentsCase{{"--generate", "x"}, false, "from 1 to"},
                    ArgumentsCase{{"--generate", "100001"}, false, "from 1 to"},
                    ArgumentsCase{{"--generate", "1", "--level"}, false, "a value is needed"},
                    ArgumentsCase{{"--generate", "1", "--level", "trivial"}, false, "unknown level"},
                    ArgumentsCase{{"--generate", "1", "--symmetry", "45"}, false, "unknown symmetry"},
                    ArgumentsCase{{"--generate", "1", "--rating", "3-2"}, false, "LOW-HIGH"},
                    ArgumentsCase{{"--generate", "1", "--level", "1", "--rating", "1-2"}, false, "one of them"},
                    ArgumentsCase{{"--generate", "1", "--seed", "-4"}, false, "seed"},
                    ArgumentsCase{{"--generate", "1", "--fast"}, false, "unknown option"},
                    ArgumentsCase{{"--seed", "1", "--generate", "3"}, true, ""},
                    ArgumentsCase{{"--minimal", "2", "--generate", "--level", "easy"}, true, ""}));

// The request made from the arguments; throws Refusal.
GenerateRequest Request(std::vector<const char*> argv)
{
    return command_line::GenerateRequestOf(command_line::ParseArguments(static_cast<int>(argv.size()), argv.data()));
}

TEST(GenerateArguments, TheRequestHoldsWhatWasAsked)
{
    const GenerateRequest request = Request({"sudoku", "--generate", "4", "--level", "最難関", "--symmetry",
                                             "対角線対称（右上から左下）", "--minimal", "--seed", "12"});
    EXPECT_EQ(request.count, 4);
    EXPECT_EQ(request.range.low, 63);
    EXPECT_EQ(request.options.symmetry, Symmetry::AntiDiagonal);
    EXPECT_TRUE(request.options.minimal);
    EXPECT_EQ(request.seed, 12u);

    const GenerateRequest defaults = Request({"sudoku", "--generate", "1"});
    EXPECT_EQ(defaults.options.symmetry, Symmetry::None);
    EXPECT_FALSE(defaults.options.minimal);
    EXPECT_FALSE(defaults.seed);
}

TEST(GenerateCommandLine, RefusedArgumentsExitWithStatusOneAndOneLine)
{
    const char* argv[] = {"sudoku", "--generate", "2", "--level", "trivial"};
    std::istringstream input;
    std::ostringstream output, errors;
    EXPECT_EQ(command_line::RunCommandLine(5, argv, input, output, errors), 1);
    EXPECT_EQ(output.str(), "");
    const std::string message = errors.str();
    EXPECT_EQ(message.rfind("sudoku: trivial: unknown level", 0), 0u) << message;
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1);
}

struct OutputCase {
    const char* level;
    const char* symmetry;
    bool minimal;
    Symmetry expected;
};

class GenerateOutputTest : public testing::TestWithParam<OutputCase> {};

// Every line: 81 cells, " # ", the rating; the puzzle unique, symmetric,
// minimal when asked, and rated (again, from its line) in the level.
TEST_P(GenerateOutputTest, WritesValidPuzzlesOneALine)
{
    std::vector<const char*> argv{"sudoku", "--generate", "3", "--level", GetParam().level,
                                  "--symmetry", GetParam().symmetry, "--seed", "99"};
    if (GetParam().minimal)
        argv.push_back("--minimal");
    std::istringstream input;
    std::ostringstream output, errors;
    ASSERT_EQ(command_line::RunCommandLine(static_cast<int>(argv.size()), argv.data(), input, output, errors), 0);
    EXPECT_EQ(errors.str(), "");
    const logic::RatingRange range = FindGenerateLevel(GetParam().level)->range;
    std::istringstream lines(output.str());
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        ++count;
        SCOPED_TRACE(line);
        ASSERT_GT(line.size(), 84u);
        EXPECT_EQ(line.substr(81, 3), " # ");
        PuzzleCells cells{};
        std::array<int, 81> rated{};
        for (int i = 0; i < 81; ++i) {
            ASSERT_TRUE(line[i] == '.' || (line[i] >= '1' && line[i] <= '9'));
            cells[i] = rated[i] = line[i] == '.' ? 0 : line[i] - '0';
        }
        EXPECT_EQ(CountUpToTwoSolutions(cells), 1);
        EXPECT_TRUE(HasSymmetry(cells, GetParam().expected));
        EXPECT_EQ(IsMinimalPuzzle(cells, GetParam().expected), GetParam().minimal);
        const logic::PuzzleRating rating = logic::Rate(rated);
        EXPECT_TRUE(range.Contains(rating.er));
        EXPECT_EQ(line.substr(84), PuzzleRatingText(rating));
    }
    EXPECT_EQ(count, 3);

    // The same seed writes the same puzzles.
    std::ostringstream again;
    command_line::RunCommandLine(static_cast<int>(argv.size()), argv.data(), input, again, errors);
    EXPECT_EQ(again.str(), output.str());
}

INSTANTIATE_TEST_SUITE_P(Outputs, GenerateOutputTest,
                         testing::Values(OutputCase{"easy", "none", true, Symmetry::None},
                                         OutputCase{"普通", "180°回転", false, Symmetry::Rotate180},
                                         OutputCase{"3", "up-down", true, Symmetry::MirrorUpDown}));

}  // namespace
