// `sudoku --rate FILE [--threads N]`: the lines it prints and its status.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "rate_command_line.h"
#include "test_folder.h"

namespace {

// Two puzzles the published rater rates 1.5/1.2/1.2 and 2.3/1.2/1.2.
const std::string kEasy = ".........5.43.......89...158....7....3..2.......16.....1.5...68......79.72..3.1..";
const std::string kNakedSingles = "....25.......96..5.......1.28.....34.....7.6.765...2......5.9....3.......18.4...6";
// With no givens the puzzle has several solutions.
const std::string kEmpty(81, '.');
// Two 5s side by side in row 1 leave no solution.
const std::string kClash = "55" + std::string(79, '.');

struct RunCase {
    const char* name;
    // After the program's name; "@" is the temporary file, "@missing" a file
    // that does not exist, "@folder" the temporary folder.
    std::vector<std::string> args;
    std::string fileText;           // the temporary file's content
    std::string stdinText;
    // std::nullopt when the arguments are not a --rate run at all, as with none or --import;
    // otherwise 0 for a run that rated its input and 1 for an argument or file error.
    std::optional<int> status;
    std::string output;
    // A piece that must occur in the error stream; left empty, the stream must be empty.
    std::string errors;
};

// Lets gtest show a failing case by its name instead of its bytes.
void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class RateCommandLineTest : public testing::TestWithParam<RunCase> {
protected:
    void SetUp() override
    {
        folder_ = TestFolderPath("rate_command_line_");
        // Removing the folder before creating it keeps files from an earlier run out of the
        // result; TearDown removes it again.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_;
};

TEST_P(RateCommandLineTest, PrintsOneLinePerPuzzleInOrder)
{
    const RunCase& c = GetParam();
    const std::string file = (folder_ / "puzzles.txt").string();
    // Binary mode keeps a "\r\n" in fileText as written, which ThreadsBeforeFile needs; the
    // unnamed stream is closed at the end of this statement, before the run reads the file.
    std::ofstream(file, std::ios::binary) << c.fileText;
    std::vector<std::string> args{"sudoku"};
    for (const std::string& arg : c.args)
        args.push_back(arg == "@"          ? file
                       : arg == "@missing" ? (folder_ / "missing.txt").string()
                       : arg == "@folder"  ? folder_.string()
                                           : arg);
    // The pointers point into args, which is not changed again, so they stay valid through the
    // call.
    std::vector<const char*> argv;
    for (const std::string& arg : args)
        argv.push_back(arg.c_str());
    std::istringstream input(c.stdinText);
    std::ostringstream output, errors;
    EXPECT_EQ(rules::RunRateCommandLine(int(argv.size()), argv.data(), input, output, errors), c.status);
    EXPECT_EQ(output.str(), c.output);
    if (c.errors.empty())
        EXPECT_EQ(errors.str(), "");
    else
        EXPECT_NE(errors.str().find(c.errors), std::string::npos) << errors.str();
}

// A rated line echoes the puzzle, then ER/EP/ED and a technique name, separated by single spaces.
const std::string kEasyLine = kEasy + " 1.5/1.2/1.2 ヒドゥンシングル (Hidden Single)\n";
const std::string kNakedSinglesLine = kNakedSingles + " 2.3/1.2/1.2 ネイキッドシングル (Naked Single)\n";

INSTANTIATE_TEST_SUITE_P(
    Runs, RateCommandLineTest,
    testing::Values(
        RunCase{"NoArguments", {}, "", "", std::nullopt, "", ""},
        RunCase{"OtherCommand", {"--import", "x"}, "", "", std::nullopt, "", ""},
        RunCase{"OnePuzzle", {"--rate", "@"}, kEasy + "\n", "", 0, kEasyLine, ""},
        RunCase{"InFileOrderOverThreads", {"--rate", "@", "--threads", "3"},
                kNakedSingles + "\n" + kEasy + "\n" + kNakedSingles + "\n" + kEasy + "\n", "", 0,
                kNakedSinglesLine + kEasyLine + kNakedSinglesLine + kEasyLine, ""},
        RunCase{"ThreadsBeforeFile", {"--rate", "--threads", "1", "@"}, kEasy + "\r\n", "", 0, kEasyLine, ""},
        RunCase{"StandardInput", {"--rate", "-"}, "", kEasy + "\n", 0, kEasyLine, ""},
        RunCase{"ZerosForEmptyCells", {"--rate", "@"},
                std::string(".........5.43.......89...158....7....3..2.......16.....1.5...68......79.72..3.1..")
                        .replace(0, 9, "000000000") + "\n",
                "", 0, "000000000" + kEasy.substr(9) + " 1.5/1.2/1.2 ヒドゥンシングル (Hidden Single)\n", ""},
        RunCase{"RatingsAfterThePuzzleIgnored", {"--rate", "@"}, kEasy + " 1.5/1.2/1.2\n", "", 0, kEasyLine, ""},
        RunCase{"NoSolutionAndSeveral", {"--rate", "@"}, kClash + "\n" + kEmpty + "\n", "", 0,
                kClash + " 解なし\n" + kEmpty + " 解が複数\n", ""},
        RunCase{"BadLinesNamedAndSkipped", {"--rate", "@"}, "# a comment\n\n12345\n" + kEasy + "\n" + kEasy + "x\n",
                "", 0, kEasyLine, "line 3:"},
        RunCase{"BadLineNumber", {"--rate", "@"}, kEasy + "\n" + std::string(80, '.') + "A\n", "", 0, kEasyLine,
                "line 2:"},
        RunCase{"MissingFile", {"--rate", "@missing"}, "", "", 1, "", "cannot be read"},
        RunCase{"AFolder", {"--rate", "@folder"}, "", "", 1, "", "cannot be read"},
        RunCase{"NoFileName", {"--rate"}, "", "", 1, "", "a file name"},
        RunCase{"TwoFileNames", {"--rate", "@", "@"}, "", "", 1, "", "one file name only"},
        RunCase{"UnknownOption", {"--rate", "@", "--fast"}, "", "", 1, "", "--fast: unknown option"},
        RunCase{"ThreadsWithoutNumber", {"--rate", "@", "--threads"}, "", "", 1, "", "--threads N"},
        RunCase{"ThreadsZero", {"--rate", "@", "--threads", "0"}, "", "", 1, "", "1 to 1024"},
        RunCase{"ThreadsNotANumber", {"--rate", "@", "--threads", "4x"}, "", "", 1, "", "1 to 1024"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
