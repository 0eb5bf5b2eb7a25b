// `sudoku --generate N ...`: which arguments are taken, which refused and
// why, and that every puzzle written is unique, of the symmetry, rating and
// clue pattern asked, minimal when asked, and the same on any thread count.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "argument_parser.h"
#include "command_line.h"
#include "generate_command.h"
#include "ordered_work.h"
#include "puzzle_generator.h"
#include "rate.h"

namespace {

// A heart of 35 clues, row by row.
constexpr const char* kHeart = ".xx...xx."
                               "xxxx.xxxx"
                               "xx.xxx.xx"
                               "x...x...x"
                               "xx.....xx"
                               ".x.x.x.x."
                               "..x...x.."
                               "...x.x..."
                               "....x....";
// 16 clues.
constexpr const char* kSixteen = "xx......."
                                 "..xx....."
                                 "....xx..."
                                 "......xx."
                                 "x........"
                                 ".xx......"
                                 "...xx...."
                                 ".....xx.."
                                 ".......x.";
// The heart with rows 7 and 8 (one band) empty, clues moved up.
constexpr const char* kTwoEmptyRows = "xxx...xxx"
                                      "xxxx.xxxx"
                                      "xx.xxx.xx"
                                      "x..xxx..x"
                                      "xx.....xx"
                                      ".x.x.x.x."
                                      "..x...x.."
                                      "........."
                                      ".........";
// Columns 0 and 2 (one stack) empty.
constexpr const char* kTwoEmptyColumns = ".x.xxxxx."
                                         ".x.xxxxxx"
                                         ".x.x.x.xx"
                                         ".x.x.x..x"
                                         ".x.....xx"
                                         ".x.x.x.x."
                                         ".x.x..x.."
                                         ".x.x.x..."
                                         ".x..x....";

// One argument case: whether ParseArguments followed by GenerateRequestOf accepts the arguments,
// and if not, a piece of the refusal message. errorPart is only read for refused cases.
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
    // An empty error stands for acceptance, which relies on every refusal carrying a non-empty
    // message.
    std::string error;
    try {
        // Either the parse or the building of the request may throw. Only the message is checked,
        // not which step refused.
        command_line::GenerateRequestOf(command_line::ParseArguments(static_cast<int>(argv.size()), argv.data()));
    } catch (const command_line::Refusal& refusal) {
        error = refusal.what();
    }
    EXPECT_EQ(error.empty(), GetParam().accepted) << error;
    if (!GetParam().accepted) {
        EXPECT_NE(error.find(GetParam().errorPart), std::string::npos) << error;
    }
}

// The cases show the rules. Levels may be named in Japanese or by a digit. The count runs from 1
// to 100000 and --tries from 1 to 100000000. The largest 64-bit seed is taken and "-4" is refused.
// A rating range may leave its high end open ("11.9-"), but must stay on the scale and reach
// beyond 1.1. A technique must fit the level or range, and a range above it needs --allow-harder.
// --unrated is refused together with --level, --rating or --technique, and --threads must not be
// 0.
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
                    ArgumentsCase{{"--minimal", "2", "--generate", "--level", "easy"}, true, ""},
                    ArgumentsCase{{"--generate", "1", "--seed", "18446744073709551615"}, true, ""},
                    // Ranges no generated puzzle can have.
                    ArgumentsCase{{"--generate", "1", "--rating", "12.0-"}, false, "outside the rating scale"},
                    ArgumentsCase{{"--generate", "1", "--rating", "0-0.9"}, false, "outside the rating scale"},
                    ArgumentsCase{{"--generate", "1", "--rating", "100.0-100.0"}, false, "outside the rating scale"},
                    ArgumentsCase{{"--generate", "1", "--rating", "1.0-1.0"}, false, "full houses alone"},
                    ArgumentsCase{{"--generate", "1", "--rating", "0-1.1"}, false, "full houses alone"},
                    ArgumentsCase{{"--generate", "1", "--rating", "1.0-1.2"}, true, ""},
                    ArgumentsCase{{"--generate", "1", "--rating", "11.9-"}, true, ""},
                    // A technique to practise, by its English or Japanese name.
                    ArgumentsCase{{"--generate", "1", "--technique", "X-Wing"}, true, ""},
                    ArgumentsCase{{"--generate", "1", "--technique", "naked pair", "--level", "hard"}, true, ""},
                    ArgumentsCase{{"--generate", "1", "--technique", "Xウィング"}, true, ""},
                    ArgumentsCase{{"--generate", "1", "--technique", "hidden single"}, false, "unknown technique"},
                    ArgumentsCase{{"--generate", "1", "--technique", "x-wing", "--level", "easy"}, false,
                                  "X-Wing is rated 3.2-3.2"},
                    ArgumentsCase{{"--generate", "1", "--technique", "x-wing", "--rating", "5.0-"}, false,
                                  "--allow-harder"},
                    ArgumentsCase{{"--generate", "1", "--technique", "x-wing", "--rating", "5.0-", "--allow-harder"},
                                  true, ""},
                    ArgumentsCase{{"--generate", "1", "--technique"}, false, "a value is needed"},
                    ArgumentsCase{{"--generate", "1", "--tries", "0"}, false, "--tries N"},
                    ArgumentsCase{{"--generate", "1", "--tries", "100000001"}, false, "--tries N"},
                    ArgumentsCase{{"--tries", "500", "--generate", "1"}, true, ""},
                    // Clue patterns, and those no puzzle with one solution can have.
                    ArgumentsCase{{"--generate", "1", "--pattern", kHeart}, true, ""},
                    ArgumentsCase{{"--generate", "1", "--pattern", kHeart, "--level", "easy"}, true, ""},
                    ArgumentsCase{{"--generate", "1", "--pattern", "x"}, false, "81 characters"},
                    ArgumentsCase{{"--generate", "1", "--pattern", kSixteen}, false, "has 16 clues"},
                    ArgumentsCase{{"--generate", "1", "--pattern", kTwoEmptyRows}, false, "two rows of one band"},
                    ArgumentsCase{{"--generate", "1", "--pattern", kTwoEmptyColumns}, false,
                                  "two columns of one stack"},
                    // Many at once; unrated only where no rating is needed.
                    ArgumentsCase{{"--generate", "4", "--threads", "2", "--unrated"}, true, ""},
                    ArgumentsCase{{"--generate", "4", "--threads", "0"}, false, "--threads 0"},
                    ArgumentsCase{{"--generate", "4", "--unrated", "--level", "easy"}, false, "needs the rating"},
                    ArgumentsCase{{"--generate", "4", "--unrated", "--rating", "2.0-3.0"}, false, "needs the rating"},
                    ArgumentsCase{{"--generate", "4", "--unrated", "--technique", "x-wing"}, false,
                                  "needs the rating"}));

// The request made from the arguments; throws Refusal.
GenerateRequest Request(std::vector<const char*> argv)
{
    // Unlike the cases above, argv here already includes the program name.
    return command_line::GenerateRequestOf(command_line::ParseArguments(static_cast<int>(argv.size()), argv.data()));
}

TEST(GenerateArguments, TheRequestHoldsWhatWasAsked)
{
    // The Japanese level and symmetry names are resolved to values like the English ones
    // (Symmetry::AntiDiagonal here). "--minimal" takes no value.
    const GenerateRequest request = Request({"sudoku", "--generate", "4", "--level", "最難関", "--symmetry",
                                             "対角線対称（右上から左下）", "--minimal", "--seed", "12"});
    EXPECT_EQ(request.count, 4);
    EXPECT_EQ(request.range.low, 63);
    EXPECT_EQ(request.options.symmetry, Symmetry::AntiDiagonal);
    EXPECT_TRUE(request.options.minimal);
    EXPECT_EQ(request.seed, 12u);

    // With only --generate N given, each optional field is left unset. mostTries 0 can only mean
    // "not given", because "--tries 0" is refused on the command line.
    const GenerateRequest defaults = Request({"sudoku", "--generate", "1"});
    EXPECT_EQ(defaults.options.symmetry, Symmetry::None);
    EXPECT_FALSE(defaults.options.minimal);
    EXPECT_FALSE(defaults.seed);
    EXPECT_FALSE(defaults.technique);
    EXPECT_FALSE(defaults.harderAllowed);
    EXPECT_EQ(defaults.mostTries, 0);
    EXPECT_FALSE(defaults.options.pattern);
    EXPECT_FALSE(defaults.unrated);

    // Options placed before the command still reach the request. The largest 64-bit seed survives
    // unchanged, so the seed is not parsed through a signed or narrower type.
    const GenerateRequest toOrder =
        Request({"sudoku", "--unrated", "--generate", "5", "--seed", "18446744073709551615", "--tries", "300",
                 "--threads", "3", "--pattern", kHeart});
    EXPECT_EQ(toOrder.seed, 18446744073709551615u);
    EXPECT_EQ(toOrder.mostTries, 300);
    EXPECT_EQ(toOrder.threads, 3);
    EXPECT_TRUE(toOrder.unrated);
    ASSERT_TRUE(toOrder.options.pattern);
    // The pattern holds one entry per 'x' of kHeart: 35 clues, matching its comment.
    EXPECT_EQ(toOrder.options.pattern->count(), 35u);

    const GenerateRequest practice =
        Request({"sudoku", "--generate", "1", "--technique", "X-Wing", "--rating", "5.0-", "--allow-harder"});
    EXPECT_EQ(practice.technique, logic::Technique::XWing);
    EXPECT_TRUE(practice.harderAllowed);
}

TEST(GenerateCommandLine, RefusedArgumentsExitWithStatusOneAndOneLine)
{
    const char* argv[] = {"sudoku", "--generate", "2", "--level", "trivial"};
    std::istringstream input;
    std::ostringstream output, errors;
    EXPECT_EQ(command_line::RunCommandLine(5, argv, input, output, errors), 1);
    EXPECT_EQ(output.str(), "");
    const std::string message = errors.str();
    // rfind(s, 0) == 0 checks that the message starts with s: the prefix "sudoku: ", then the
    // refused value, then its reason.
    EXPECT_EQ(message.rfind("sudoku: trivial: unknown level", 0), 0u) << message;
    // Exactly one newline: the refusal is one line, with nothing written before or after it.
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1);
}

struct Outcome {
    int status = 0;
    std::string output;
    std::string errors;
};

// Input is an empty stream, because no --generate run here reads standard input. Callers pass the
// arguments only, and "sudoku" is put in front.
Outcome RunSudoku(std::vector<const char*> arguments)
{
    arguments.insert(arguments.begin(), "sudoku");
    std::istringstream input;
    std::ostringstream output, errors;
    const int status =
        command_line::RunCommandLine(static_cast<int>(arguments.size()), arguments.data(), input, output, errors);
    return {status, output.str(), errors.str()};
}

// getline drops each '\n', and a final newline adds no empty last line, so three written puzzles
// give three lines.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// '.' becomes 0 and a digit its value. The line must have at least 81 such characters, and any
// other character gives a wrong cell value, not an error.
PuzzleCells CellsOf(const std::string& line)
{
    PuzzleCells cells{};
    for (int i = 0; i < 81; ++i)
        cells[i] = line[i] == '.' ? 0 : line[i] - '0';
    return cells;
}

// A range outside what any generated puzzle can have, or a pattern that
// cannot be filled, ends at once with status 1 and its reason, one line.
TEST(GenerateCommandLine, AnUnreachableRequestIsRefusedAtOnce)
{
    // Each reason is only a prefix: rating refusals start "sudoku: ER " and pattern refusals
    // "sudoku: the pattern ". Asking for two puzzles and still getting no output shows the refusal
    // comes before any puzzle is written.
    for (const auto& [option, value, reason] :
         {std::tuple{"--rating", "12.0-", "sudoku: ER "}, std::tuple{"--rating", "0-0.9", "sudoku: ER "},
          std::tuple{"--rating", "1.0-1.0", "sudoku: ER "}, std::tuple{"--rating", "100.0-100.0", "sudoku: ER "},
          std::tuple{"--pattern", kSixteen, "sudoku: the pattern "},
          std::tuple{"--pattern", kTwoEmptyRows, "sudoku: the pattern "},
          std::tuple{"--pattern", kTwoEmptyColumns, "sudoku: the pattern "}}) {
        SCOPED_TRACE(value);
        const Outcome outcome = RunSudoku({"--generate", "2", option, value});
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.output, "");
        EXPECT_EQ(outcome.errors.rfind(reason, 0), 0u) << outcome.errors;
        EXPECT_EQ(std::count(outcome.errors.begin(), outcome.errors.end(), '\n'), 1);
    }
    // kHeart itself passes ImpossiblePattern, so the refused patterns fail for their own faults
    // and not because the format is unreadable.
    EXPECT_EQ(ImpossiblePattern(*ParseCluePattern(kHeart)), PatternFault::None);
}

// A legal range that hardly anything reaches (nothing but a rare grave is
// rated 6.3 or 6.4) is searched a bounded number of tries, on one thread or
// several, and the run says it gave up.
TEST(GenerateCommandLine, ARareRangeGivesUpAndSaysSo)
{
    // The same give-up must be reported on one thread and on three. The message names puzzle 1 and
    // the tries count, and points to --tries as the way to search longer.
    for (const char* threads : {"1", "3"}) {
        SCOPED_TRACE(threads);
        const Outcome outcome =
            RunSudoku({"--generate", "2", "--rating", "6.3-6.4", "--tries", "30", "--seed", "3", "--threads", threads});
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.output, "");
        EXPECT_EQ(outcome.errors.rfind("sudoku: puzzle 1: gave up: no puzzle fitted in 30 tries (", 0), 0u)
            << outcome.errors;
        EXPECT_NE(outcome.errors.find("--tries"), std::string::npos);
        EXPECT_EQ(std::count(outcome.errors.begin(), outcome.errors.end(), '\n'), 1);
    }
}

// Puzzle i depends on the seed and i alone: the first puzzles of a longer
// run are those of a shorter one, and the default tries never run out for
// a common level.
TEST(GenerateCommandLine, PuzzleIIsMadeFromTheSeedAndIAlone)
{
    // Seed and level are the same, only the count differs. The single puzzle must be the start of
    // the three-puzzle output, so a puzzle does not depend on how many follow it. Status 0 without
    // --tries shows the default tries are enough for "medium".
    const Outcome three = RunSudoku({"--generate", "3", "--level", "medium", "--seed", "41"});
    const Outcome one = RunSudoku({"--generate", "1", "--level", "medium", "--seed", "41"});
    ASSERT_EQ(three.status, 0) << three.errors;
    ASSERT_EQ(one.status, 0) << one.errors;
    EXPECT_EQ(three.output.substr(0, one.output.size()), one.output);
    EXPECT_EQ(Lines(three.output).size(), 3u);
}

// Every puzzle of a pattern has one solution, a clue on every cell of the
// pattern and none elsewhere; asked for a level too, it is rated in it.
TEST(GenerateCommandLine, PatternPuzzlesHaveTheirCluesExactlyOnThePattern)
{
    // The same pattern runs once alone and once with a level, so the pattern must hold whether or
    // not the rating also has to fit.
    for (const bool withLevel : {false, true}) {
        std::vector<const char*> arguments{"--generate", "3", "--pattern", kHeart, "--seed", "12"};
        if (withLevel) {
            arguments.push_back("--level");
            arguments.push_back("medium");
        }
        const Outcome outcome = RunSudoku(arguments);
        ASSERT_EQ(outcome.status, 0) << outcome.errors;
        const std::vector<std::string> lines = Lines(outcome.output);
        ASSERT_EQ(lines.size(), 3u);
        for (const std::string& line : lines) {
            SCOPED_TRACE(line);
            const PuzzleCells cells = CellsOf(line);
            // CountUpToTwoSolutions must return 1, the count for a puzzle with a single solution.
            EXPECT_EQ(CountUpToTwoSolutions(cells), 1);
            for (int cell = 0; cell < 81; ++cell)
                EXPECT_EQ(cells[cell] != 0, kHeart[cell] == 'x') << "cell " << cell;
            // Rate is given a std::array<int, 81>, so the cells are copied into one first.
            std::array<int, 81> rated{};
            std::copy(cells.begin(), cells.end(), rated.begin());
            const logic::PuzzleRating rating = logic::Rate(rated);
            // After the 81 cells come " # " and the text of a rating made again from those cells,
            // so the written rating must match a fresh one.
            EXPECT_EQ(line.substr(81), " # " + PuzzleRatingText(rating));
            if (withLevel) {
                EXPECT_TRUE(FindGenerateLevel("medium")->range.Contains(rating.er));
            }
        }
    }
}

// Threads change nothing but the time: the same lines in the same order.
// Unrated, the lines are the cells alone, the same puzzles the rated run
// keeps when any rating will do.
TEST(GenerateCommandLine, ThreadsKeepTheOrderAndUnratedSkipsTheRating)
{
    // Each run asks for six minimal puzzles with seed 9. The caller's arguments are inserted after
    // these, and every run must succeed with no error text.
    const auto run = [](std::vector<const char*> arguments) {
        arguments.insert(arguments.begin(), {"--generate", "6", "--seed", "9", "--minimal"});
        const Outcome outcome = RunSudoku(arguments);
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.errors, "");
        return outcome.output;
    };
    const std::string one = run({"--level", "medium", "--threads", "1"});
    EXPECT_EQ(Lines(one).size(), 6u);
    // Three and eight threads, more threads than puzzles, must give byte-for-byte the output of
    // one thread: the same puzzles in the same order.
    EXPECT_EQ(run({"--level", "medium", "--threads", "3"}), one);
    EXPECT_EQ(run({"--level", "medium", "--threads", "8"}), one);

    // With no level, any rating is kept, so the rated run keeps the same puzzles as the unrated
    // one. Each unrated line must be exactly the first 81 characters of the rated line.
    const std::vector<std::string> rated = Lines(run({}));
    const std::vector<std::string> unrated = Lines(run({"--unrated", "--threads", "2"}));
    ASSERT_EQ(unrated.size(), 6u);
    ASSERT_EQ(rated.size(), 6u);
    for (std::size_t i = 0; i < unrated.size(); ++i) {
        EXPECT_EQ(unrated[i].size(), 81u);
        EXPECT_EQ(unrated[i], rated[i].substr(0, 81));
        // Minimal is checked against Symmetry::None, since no symmetry was asked.
        EXPECT_TRUE(IsMinimalPuzzle(CellsOf(unrated[i]), Symmetry::None));
    }
}

// Once a result cannot be written (a puzzle that gave up), those after it
// are not written, whichever thread finished them first.
TEST(GenerateCommandLine, ThreadsStopAtThePuzzleThatGaveUp)
{
    std::vector<std::string> written;
    // The writer refuses an empty line by returning false, so an empty result stands for a puzzle
    // that gave up. Otherwise it records the line and accepts it.
    command_line::OrderedWork work(4, 16, [&written](const std::string& line) {
        if (line.empty())
            return false;
        written.push_back(line);
        return true;
    });
    // Add returns false once the work has stopped, which ends the feeding early. Result 7 is the
    // empty one.
    for (int i = 0; i < 20; ++i) {
        if (!work.Add([i] { return i == 7 ? std::string() : std::to_string(i); }))
            break;
    }
    // Finish reports the refused write. Only 0 to 6 are written, in order, even if later results
    // finished before 7.
    EXPECT_FALSE(work.Finish());
    EXPECT_EQ(written, (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6"}));
}

// A level and a symmetry name as typed, whether minimality is asked, and the Symmetry that name
// must produce.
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
        // More than 84 characters: 81 cells, " # ", and at least one character of the rating.
        ASSERT_GT(line.size(), 84u);
        EXPECT_EQ(line.substr(81, 3), " # ");
        PuzzleCells cells{};
        std::array<int, 81> rated{};
        for (int i = 0; i < 81; ++i) {
            ASSERT_TRUE(line[i] == '.' || (line[i] >= '1' && line[i] <= '9'));
            // Each cell is checked to be '.' or 1 to 9 before it is converted.
            cells[i] = rated[i] = line[i] == '.' ? 0 : line[i] - '0';
        }
        EXPECT_EQ(CountUpToTwoSolutions(cells), 1);
        EXPECT_TRUE(HasSymmetry(cells, GetParam().expected));
        // Equality in both directions: with --minimal every puzzle must be minimal, and without
        // it, for this seed, none may be.
        EXPECT_EQ(IsMinimalPuzzle(cells, GetParam().expected), GetParam().minimal);
        const logic::PuzzleRating rating = logic::Rate(rated);
        EXPECT_TRUE(range.Contains(rating.er));
        EXPECT_EQ(line.substr(84), PuzzleRatingText(rating));
    }
    EXPECT_EQ(count, 3);

    // The same seed writes the same puzzles.
    std::ostringstream again;
    // The same argv and seed run again must reproduce the output exactly. Only the output is
    // compared, and errors is shared with the first run.
    command_line::RunCommandLine(static_cast<int>(argv.size()), argv.data(), input, again, errors);
    EXPECT_EQ(again.str(), output.str());
}

// The three cases name the level in English, in Japanese and as the digit "3", and use three
// different symmetry spellings.
INSTANTIATE_TEST_SUITE_P(Outputs, GenerateOutputTest,
                         testing::Values(OutputCase{"easy", "none", true, Symmetry::None},
                                         OutputCase{"普通", "180°回転", false, Symmetry::Rotate180},
                                         OutputCase{"3", "up-down", true, Symmetry::MirrorUpDown}));

}  // namespace
