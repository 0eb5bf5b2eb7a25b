// The choices behind new puzzles (levels, symmetries, rating ranges) and
// `sudoku --generate`: which arguments are taken, which refused and why,
// and that every puzzle written is unique, of the symmetry and rating asked,
// and minimal when asked.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "generate_choices.h"
#include "generate_command_line.h"
#include "generate_in_order.h"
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

// Same shape as the level cases of the choices test: the text, whether it is found, and the range
// it should map to.
struct LevelCase {
    const char* text;
    bool found;
    logic::Rating low;
    logic::Rating high;
};

class FindLevelTest : public testing::TestWithParam<LevelCase> {};

TEST_P(FindLevelTest, ByNameKeyOrNumber)
{
    // A refused text must return empty, so level values are compared only when a level is found.
    const auto level = FindGenerateLevel(GetParam().text);
    ASSERT_EQ(level.has_value(), GetParam().found);
    if (level) {
        EXPECT_EQ(level->range.low, GetParam().low);
        EXPECT_EQ(level->range.high, GetParam().high);
    }
}

// The last level's high is kHighestRating, so a missing high in a range maps to the same end.
INSTANTIATE_TEST_SUITE_P(Levels, FindLevelTest,
                         testing::Values(LevelCase{"易しい", true, 0, 15}, LevelCase{"easy", true, 0, 15},
                                         LevelCase{"1", true, 0, 15}, LevelCase{"普通", true, 16, 28},
                                         LevelCase{"hard", true, 29, 44}, LevelCase{"4", true, 45, 62},
                                         LevelCase{"最難関", true, 63, logic::kHighestRating},
                                         LevelCase{"6", false, 0, 0}, LevelCase{"Easy", false, 0, 0},
                                         LevelCase{"", false, 0, 0}));

struct RangeCase {
    const char* text;
    bool valid;
    logic::Rating low;
    logic::Rating high;
};

class ParseRangeTest : public testing::TestWithParam<RangeCase> {};

// Bounds are compared only for valid texts; for refused ones the zeros in the case are never read.
TEST_P(ParseRangeTest, LowDashHigh)
{
    const auto range = ParseRatingRange(GetParam().text);
    ASSERT_EQ(range.has_value(), GetParam().valid);
    if (range) {
        EXPECT_EQ(range->low, GetParam().low);
        EXPECT_EQ(range->high, GetParam().high);
    }
}

// Example: "4.4-4.4" is a range of one value, 44 to 44. "3.5-2.0" is refused because 35 is above
// 20.
INSTANTIATE_TEST_SUITE_P(Ranges, ParseRangeTest,
                         testing::Values(RangeCase{"2.0-3.5", true, 20, 35}, RangeCase{"2-3", true, 20, 30},
                                         RangeCase{"-1.5", true, 0, 15},
                                         RangeCase{"6.3-", true, 63, logic::kHighestRating},
                                         RangeCase{"4.4-4.4", true, 44, 44}, RangeCase{"3.5-2.0", false, 0, 0},
                                         RangeCase{"2.25-3", false, 0, 0}, RangeCase{"2,0-3", false, 0, 0},
                                         RangeCase{"abc", false, 0, 0}, RangeCase{"2.0", false, 0, 0}));

TEST(GenerateChoices, SymmetriesByNameAndKeyAndTheRatingWords)
{
    // Names and keys share one lookup; the Japanese 90-degree name maps to Rotate90.
    EXPECT_EQ(FindGenerateSymmetry("90°回転"), Symmetry::Rotate90);
    EXPECT_EQ(FindGenerateSymmetry("left-right"), Symmetry::MirrorLeftRight);
    EXPECT_EQ(FindGenerateSymmetry("anti-diagonal"), Symmetry::AntiDiagonal);
    EXPECT_EQ(FindGenerateSymmetry("45"), std::nullopt);
    // The rating words work in tenths, matching the ranges above.
    EXPECT_EQ(rules::RatingText(23), "2.3");
    EXPECT_EQ(rules::RatingText(100), "10.0");
    logic::PuzzleRating rating;
    rating.er = 44;
    rating.ep = 12;
    rating.ed = 5;
    EXPECT_EQ(PuzzleRatingText(rating), "ER 4.4 EP 1.2 ED 0.5");
}

// errorPart is checked only for refused cases; an accepted case leaves it empty.
struct ArgumentsCase {
    std::vector<const char*> arguments;  // after the program's name
    bool accepted;
    const char* errorPart;  // a part of the refusal
};

class GenerateArgumentsTest : public testing::TestWithParam<ArgumentsCase> {};

// The program name is put in front so each case lists only its arguments. parsed must be set for
// every case, because every case starts with --generate. Acceptance is read from whether a request
// is present, and a refusal must contain errorPart within error.
TEST_P(GenerateArgumentsTest, AcceptsOrRefusesWithAReason)
{
    std::vector<const char*> argv{"sudoku"};
    argv.insert(argv.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    const auto parsed = ParseGenerateArguments(static_cast<int>(argv.size()), argv.data());
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->request.has_value(), GetParam().accepted) << parsed->error;
    if (!GetParam().accepted) {
        EXPECT_NE(parsed->error.find(GetParam().errorPart), std::string::npos) << parsed->error;
    }
}

// Limits shown here: 0, "x" and 100001 are refused as counts. Level and rating together are
// refused. Ratings whose high is below 1.2 are refused, while "1.0-1.2" and "11.9-" are accepted.
// A technique conflicting with the level or rating is refused; with --allow-harder, a harder range
// is accepted. --tries and --threads reject 0. --unrated is refused whenever a level or technique
// needs the rating. No name generator is given, so the cases are numbered.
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
                    ArgumentsCase{{"--generate", "1", "--tries", "0"}, false, "--tries N"},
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
                    ArgumentsCase{{"--generate", "4", "--threads", "0"}, false, "--threads N"},
                    ArgumentsCase{{"--generate", "4", "--unrated", "--level", "easy"}, false, "needs the rating"},
                    ArgumentsCase{{"--generate", "4", "--unrated", "--technique", "x-wing"}, false,
                                  "needs the rating"}));

TEST(GenerateArguments, TheRequestHoldsWhatWasAsked)
{
    // The symmetry is given by its Japanese anti-diagonal name and must map to
    // Symmetry::AntiDiagonal.
    const char* argv[] = {"sudoku", "--generate", "4", "--level", "最難関", "--symmetry", "対角線対称（右上から左下）",
                          "--minimal", "--seed", "12"};
    // argc must match the array length, here 10, because the parser reads only the first argc
    // entries.
    const auto parsed = ParseGenerateArguments(10, argv);
    ASSERT_TRUE(parsed && parsed->request);
    const GenerateRequest& request = *parsed->request;
    EXPECT_EQ(request.count, 4);
    // The hardest level begins at 63 tenths, the same low as in the level lookup.
    EXPECT_EQ(request.range.low, 63);
    EXPECT_EQ(request.options.symmetry, Symmetry::AntiDiagonal);
    EXPECT_TRUE(request.options.minimal);
    // The seed is optional: set when --seed is given, and empty in the defaults below.
    EXPECT_EQ(request.seed, 12u);

    const char* plain[] = {"sudoku", "--generate", "1"};
    const auto defaults = ParseGenerateArguments(3, plain);
    ASSERT_TRUE(defaults && defaults->request);
    // With no options, the request has no symmetry, is not minimal and has no seed.
    EXPECT_EQ(defaults->request->options.symmetry, Symmetry::None);
    EXPECT_FALSE(defaults->request->options.minimal);
    EXPECT_FALSE(defaults->request->seed);
}

TEST(GenerateArguments, OtherCommandLinesAreNotOurs)
{
    // Recognised only when --generate is the first argument. A bare program name, another option,
    // or --generate after another argument all return nothing.
    const char* none[] = {"sudoku"};
    const char* import[] = {"sudoku", "--import", "x.txt"};
    const char* later[] = {"sudoku", "x", "--generate", "3"};
    EXPECT_FALSE(ParseGenerateArguments(1, none));
    EXPECT_FALSE(ParseGenerateArguments(3, import));
    EXPECT_FALSE(ParseGenerateArguments(4, later));
    std::ostringstream output, errors;
    // RunGenerateCommandLine likewise returns a false value for a command line that is not its
    // own, leaving it for other handling.
    EXPECT_FALSE(RunGenerateCommandLine(3, import, output, errors, logic::Rate));
}

TEST(GenerateCommandLine, RefusedArgumentsExitWithStatusOneAndOneLine)
{
    const char* argv[] = {"sudoku", "--generate", "2", "--level", "trivial"};
    std::ostringstream output, errors;
    // A refusal returns 1, writes nothing to output, and writes one line to errors. That line
    // starts with the program name and then the refused value.
    EXPECT_EQ(RunGenerateCommandLine(5, argv, output, errors, logic::Rate), 1);
    EXPECT_EQ(output.str(), "");
    const std::string message = errors.str();
    EXPECT_EQ(message.rfind("sudoku: trivial: unknown level", 0), 0u) << message;
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1);
}

// The rater, counting the puzzles it rates.
logic::Rater CountingRater(int& rated)
{
    // rated is captured by reference, so the caller's counter must outlive the returned rater.
    // Every call adds one, then delegates to logic::Rate.
    return [&rated](const std::array<int, 81>& cells) {
        ++rated;
        return logic::Rate(cells);
    };
}

// A range outside what any generated puzzle can have ends at once with
// status 1 and its reason, before any search.
TEST(GenerateCommandLine, AnUnreachableRangeIsRefusedAtOnce)
{
    // "1.0-1.0" lies on the scale but can only be reached with full houses, so it too is refused
    // before the search. The message starts with "sudoku: ER " for each of the four.
    for (const char* range : {"12.0-", "0-0.9", "1.0-1.0", "100.0-100.0"}) {
        SCOPED_TRACE(range);
        const char* argv[] = {"sudoku", "--generate", "2", "--rating", range};
        std::ostringstream output, errors;
        int rated = 0;
        EXPECT_EQ(RunGenerateCommandLine(5, argv, output, errors, CountingRater(rated)), 1);
        // A rater count of zero shows the refusal came before any puzzle was made.
        EXPECT_EQ(rated, 0);
        EXPECT_EQ(output.str(), "");
        const std::string message = errors.str();
        EXPECT_EQ(message.rfind(std::string("sudoku: ER "), 0), 0u) << message;
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1);
    }
}

// A legal range that hardly anything reaches (nothing but a rare grave is
// rated 6.3 or 6.4) is searched a
// bounded number of tries; the puzzles found before stay written.
TEST(GenerateCommandLine, ARareRangeGivesUpAndSaysSo)
{
    // The rater is called at most once per try, so 30 tries bound the calls at 30. Giving up on
    // the first puzzle leaves output empty.
    const char* argv[] = {"sudoku", "--generate", "2", "--rating", "6.3-6.4", "--tries", "30", "--seed", "3"};
    std::ostringstream output, errors;
    int rated = 0;
    EXPECT_EQ(RunGenerateCommandLine(9, argv, output, errors, CountingRater(rated)), 1);
    EXPECT_EQ(output.str(), "");
    EXPECT_LE(rated, 30);
    const std::string message = errors.str();
    // The message counts puzzles from 1, gives the number of tries used, and names --tries as the
    // way to allow more.
    EXPECT_EQ(message.rfind("sudoku: puzzle 1: gave up: no puzzle fitted in 30 tries (", 0), 0u) << message;
    EXPECT_NE(message.find("--tries"), std::string::npos);
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1);
}

// Puzzle i depends on the seed and i alone: the first puzzles of a longer
// run are those of a shorter one, and the default tries never run out for
// a common level.
TEST(GenerateCommandLine, PuzzleIIsMadeFromTheSeedAndIAlone)
{
    // Same seed and level with counts 3 and 1: the one-puzzle output must be a prefix of the
    // three-puzzle output. Both runs must succeed with default tries. Both share one errors
    // stream, which is shown on failure.
    const char* three[] = {"sudoku", "--generate", "3", "--level", "medium", "--seed", "41"};
    const char* one[] = {"sudoku", "--generate", "1", "--level", "medium", "--seed", "41"};
    std::ostringstream longer, shorter, errors;
    ASSERT_EQ(RunGenerateCommandLine(7, three, longer, errors, logic::Rate), 0) << errors.str();
    ASSERT_EQ(RunGenerateCommandLine(7, one, shorter, errors, logic::Rate), 0) << errors.str();
    const std::string first = shorter.str();
    const std::string all = longer.str();
    EXPECT_EQ(all.substr(0, first.size()), first);
    EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 3);
}

// Splits on newlines; a final newline does not add an empty line.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// Reads the first 81 characters: '.' is 0 and any other character is taken as a digit. Callers
// pass lines already known to start with 81 cells.
PuzzleCells CellsOf(const std::string& line)
{
    PuzzleCells cells{};
    for (int i = 0; i < 81; ++i)
        cells[i] = line[i] == '.' ? 0 : line[i] - '0';
    return cells;
}

// Every puzzle of a pattern has one solution, a clue on every cell of the
// pattern and none elsewhere; asked for a level too, it is rated in it.
TEST(GenerateCommandLine, PatternPuzzlesHaveTheirCluesExactlyOnThePattern)
{
    // Runs once without and once with a level, with the same pattern and seed. Both runs must give
    // three unique puzzles whose clues lie exactly on the pattern's 'x' cells.
    for (const bool withLevel : {false, true}) {
        std::vector<const char*> argv{"sudoku", "--generate", "3", "--pattern", kHeart, "--seed", "12"};
        if (withLevel) {
            argv.push_back("--level");
            argv.push_back("medium");
        }
        std::ostringstream output, errors;
        ASSERT_EQ(RunGenerateCommandLine(static_cast<int>(argv.size()), argv.data(), output, errors, logic::Rate), 0)
            << errors.str();
        const std::vector<std::string> lines = Lines(output.str());
        ASSERT_EQ(lines.size(), 3u);
        for (const std::string& line : lines) {
            SCOPED_TRACE(line);
            const PuzzleCells cells = CellsOf(line);
            EXPECT_EQ(CountUpToTwoSolutions(cells), 1);
            for (int cell = 0; cell < 81; ++cell)
                EXPECT_EQ(cells[cell] != 0, kHeart[cell] == 'x') << "cell " << cell;
            // The cells are copied into the array type logic::Rate takes, then rated again. The
            // text after the 81 cells must match that fresh rating exactly.
            std::array<int, 81> rated{};
            std::copy(cells.begin(), cells.end(), rated.begin());
            const logic::PuzzleRating rating = logic::Rate(rated);
            EXPECT_EQ(line.substr(81), " # " + PuzzleRatingText(rating));
            if (withLevel) {
                EXPECT_TRUE(FindGenerateLevel("medium")->range.Contains(rating.er));
            }
        }
    }
}

// A pattern that cannot be filled is refused at once with its reason.
TEST(GenerateCommandLine, AnImpossiblePatternIsRefusedAtOnce)
{
    // Each of the three patterns is refused with status 1, no output, and an error starting
    // "sudoku: the pattern ".
    for (const char* pattern : {kSixteen, kTwoEmptyRows, kTwoEmptyColumns}) {
        const char* argv[] = {"sudoku", "--generate", "1", "--pattern", pattern};
        std::ostringstream output, errors;
        EXPECT_EQ(RunGenerateCommandLine(5, argv, output, errors, logic::Rate), 1);
        EXPECT_EQ(output.str(), "");
        EXPECT_EQ(errors.str().rfind("sudoku: the pattern ", 0), 0u) << errors.str();
    }
    // The heart is the control: the same check that refuses the three patterns finds no fault in
    // it.
    EXPECT_EQ(ImpossiblePattern(*ParseCluePattern(kHeart)), PatternFault::None);
}

// Threads change nothing but the time: the same lines in the same order.
// Unrated, the lines are the cells alone, the same puzzles the rated run
// keeps when any rating will do.
TEST(GenerateCommandLine, ThreadsKeepTheOrderAndUnratedSkipsTheRating)
{
    // The fixed arguments are inserted before each call's own. argv is taken by value, so each run
    // starts from its own copy. Every run must succeed with empty errors.
    const auto run = [](std::vector<const char*> argv) {
        argv.insert(argv.begin(), {"sudoku", "--generate", "6", "--seed", "9", "--minimal"});
        std::ostringstream output, errors;
        EXPECT_EQ(RunGenerateCommandLine(static_cast<int>(argv.size()), argv.data(), output, errors, logic::Rate), 0);
        EXPECT_EQ(errors.str(), "");
        return output.str();
    };
    const std::string one = run({"--level", "medium"});
    EXPECT_EQ(Lines(one).size(), 6u);
    // One, three and eight threads must give byte-identical output with the same seed.
    EXPECT_EQ(run({"--level", "medium", "--threads", "3"}), one);
    EXPECT_EQ(run({"--level", "medium", "--threads", "8"}), one);

    const std::vector<std::string> rated = Lines(run({}));
    // Without a level, the rated and unrated runs keep the same puzzles: each unrated line is
    // exactly the rated line's first 81 characters. No symmetry was asked, so minimality is
    // checked against Symmetry::None.
    const std::vector<std::string> unrated = Lines(run({"--unrated", "--threads", "2"}));
    ASSERT_EQ(unrated.size(), 6u);
    ASSERT_EQ(rated.size(), 6u);
    for (std::size_t i = 0; i < unrated.size(); ++i) {
        EXPECT_EQ(unrated[i].size(), 81u);
        EXPECT_EQ(unrated[i], rated[i].substr(0, 81));
        EXPECT_TRUE(IsMinimalPuzzle(CellsOf(unrated[i]), Symmetry::None));
    }
}

// Puzzles made after one that gave up are not written, those before are.
TEST(GenerateCommandLine, ThreadsStopAtThePuzzleThatGaveUp)
{
    std::vector<std::string> written;
    const auto gaveUp = MakeLinesInOrder(
        20, 4, [](int i) { return i == 7 ? std::nullopt : std::optional(std::to_string(i)); },
        [&written](const std::string& line) { written.push_back(line); });
    EXPECT_EQ(gaveUp, 7);
    EXPECT_EQ(written, (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6"}));
}

// expected is the symmetry the given symmetry text must map to. It is used both to check symmetry
// and as the symmetry passed to the minimality check.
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
    // --minimal is added only when the case asks for it. The seed fixes the puzzles, so the second
    // run below can be compared line for line.
    std::vector<const char*> argv{"sudoku", "--generate", "3", "--level", GetParam().level,
                                  "--symmetry", GetParam().symmetry, "--seed", "99"};
    if (GetParam().minimal)
        argv.push_back("--minimal");
    std::ostringstream output, errors;
    ASSERT_EQ(RunGenerateCommandLine(static_cast<int>(argv.size()), argv.data(), output, errors, logic::Rate), 0);
    EXPECT_EQ(errors.str(), "");
    const logic::RatingRange range = FindGenerateLevel(GetParam().level)->range;
    std::istringstream lines(output.str());
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        ++count;
        SCOPED_TRACE(line);
        // Each line holds 81 cells, " # " at 81 to 83, and the rating from 84. A length of more
        // than 84 ensures the rating text is present.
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
        // Equality, not implication: a case that does not ask for minimal must produce puzzles
        // that are not minimal for this seed.
        EXPECT_EQ(IsMinimalPuzzle(cells, GetParam().expected), GetParam().minimal);
        const logic::PuzzleRating rating = logic::Rate(rated);
        // The rating is recomputed from the written cells. It must fall in the level's range and
        // match the text at 84 onward.
        EXPECT_TRUE(range.Contains(rating.er));
        EXPECT_EQ(line.substr(84), PuzzleRatingText(rating));
    }
    EXPECT_EQ(count, 3);

    // The same seed writes the same puzzles.
    std::ostringstream again;
    // The second run reuses argv and the errors stream; its output must equal the first run's.
    RunGenerateCommandLine(static_cast<int>(argv.size()), argv.data(), again, errors, logic::Rate);
    EXPECT_EQ(again.str(), output.str());
}

// The level is given by English key, Japanese name or number, and the symmetry by key or Japanese
// name, each paired with the enum value it must map to.
INSTANTIATE_TEST_SUITE_P(Outputs, GenerateOutputTest,
                         testing::Values(OutputCase{"easy", "none", true, Symmetry::None},
                                         OutputCase{"普通", "180°回転", false, Symmetry::Rotate180},
                                         OutputCase{"3", "up-down", true, Symmetry::MirrorUpDown}));

}  // namespace
