// The batch commands spread over parts and taken up again: the parts'
// results merged round-robin are the one run's output byte for byte, each
// part ends with its trailer, and a cut-short output is completed without
// a result lost or written twice.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "command_line.h"
#include "library_fixture.h"
#include "result_output.h"

namespace {

// The third line has two 5s in the first row and the fourth has 81 digits. The fifth repeats the
// first, so a repeated puzzle is handled again rather than merged.
const std::vector<std::string> kPuzzles = {
    ".........5.43.......89...158....7....3..2.......16.....1.5...68......79.72..3.1..",
    "....25.......96..5.......1.28.....34.....7.6.765...2......5.9....3.......18.4...6",
    "55...............................................................................",
    "123456789456789123789123456214365897365897214897214365531642978642978531978531642",
    ".........5.43.......89...158....7....3..2.......16.....1.5...68......79.72..3.1..",
};

// The input is a comment line, then the puzzles, with "not a puzzle" after the third one, giving
// seven lines in all.
std::string PuzzleFile()
{
    std::string text = "# a list\n";
    for (std::size_t i = 0; i < kPuzzles.size(); ++i)
        text += kPuzzles[i] + (i == 2 ? "\nnot a puzzle\n" : "\n");
    return text;
}

struct Outcome {
    int status;
    std::string output;
    std::string errors;
};

// Puts "sudoku" in as argv[0], and argv points into the strings of the local arguments, which live
// until the call returns. Every run reads a fresh PuzzleFile on standard input, which is what "-"
// reads.
Outcome RunWith(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), "sudoku");
    std::vector<const char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(argument.c_str());
    std::istringstream input(PuzzleFile());
    std::ostringstream output, errors;
    const int status = command_line::RunCommandLine(int(argv.size()), argv.data(), input, output, errors);
    return {status, output.str(), errors.str()};
}

// Splits on '\n'; getline yields no extra empty line after a final newline.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class PartsTest : public LibraryTest, public testing::WithParamInterface<std::vector<std::string>> {};

// Each part ends with "#part K/N R"; the parts' lines taken in turn make the
// whole run's output.
TEST_P(PartsTest, MergedRoundRobinTheyAreTheWholeRun)
{
    // --canonical says 1 for the line without a puzzle; each part says the same.
    const Outcome whole = RunWith(GetParam());
    ASSERT_LE(whole.status, 1) << whole.errors;
    const std::vector<std::string> wholeLines = Lines(whole.output);
    ASSERT_GE(wholeLines.size(), 4u);
    // For 1, 2 and 3 parts, part k runs with "--part k/N". Its last line must equal
    // PartTrailer({k, N}, R), where R is the count of result lines before it, and that trailer is
    // dropped before merging.
    for (std::size_t parts : {1u, 2u, 3u}) {
        std::vector<std::vector<std::string>> results;
        for (std::size_t k = 0; k < parts; ++k) {
            auto arguments = GetParam();
            arguments.insert(arguments.end(), {"--part", std::to_string(k) + "/" + std::to_string(parts)});
            const Outcome part = RunWith(arguments);
            EXPECT_EQ(part.status, whole.status) << part.errors;
            std::vector<std::string> lines = Lines(part.output);
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines.back(), command_line::PartTrailer({k, parts}, lines.size() - 1));
            lines.pop_back();
            results.push_back(lines);
        }
        std::vector<std::string> merged;
        for (std::size_t i = 0; merged.size() < wholeLines.size() && i < wholeLines.size(); ++i) {
            for (const auto& part : results) {
                if (i < part.size())
                    merged.push_back(part[i]);
            }
        }
        EXPECT_EQ(merged, wholeLines) << parts << " parts";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, PartsTest,
    testing::Values(std::vector<std::string>{"--rate", "-", "--threads", "1"},
                    std::vector<std::string>{"--rate", "-", "--threads", "3", "--format", "%r %g"},
                    std::vector<std::string>{"--canonical", "-"},
                    std::vector<std::string>{"--generate", "4", "--seed", "5", "--level", "easy"}));

TEST(Parts, GeneratedPuzzlesAreTheSameOnAnyThreadCountAndSplit)
{
    const Outcome one = RunWith({"--generate", "3", "--seed", "8", "--level", "1"});
    // The same options in another order give the same puzzles, and part 1/3 starts with the whole
    // run's second line, so puzzle i goes to part i mod 3.
    const Outcome again = RunWith({"--seed", "8", "--level", "1", "--generate", "3"});
    EXPECT_EQ(one.output, again.output);
    const Outcome second = RunWith({"--generate", "3", "--seed", "8", "--level", "1", "--part", "1/3"});
    EXPECT_EQ(Lines(second.output).front(), Lines(one.output)[1]);
}

struct PartTextCase {
    const char* text;
    bool valid;
};

class ParsePartTest : public testing::TestWithParam<PartTextCase> {};

// A valid "K/N" runs as usual. An invalid one exits with 1, names --part in the errors and prints
// no results.
TEST_P(ParsePartTest, KOfN)
{
    const Outcome run = RunWith({"--rate", "-", "--part", GetParam().text});
    if (GetParam().valid) {
        EXPECT_EQ(run.status, 0) << run.errors;
    } else {
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.errors.find("--part"), std::string::npos) << run.errors;
        EXPECT_EQ(run.output, "");
    }
}

// K must be below N, so "3/3" is refused and "2/3" accepted; "1/0", a missing K, a sign, letters
// and trailing characters are all refused.
INSTANTIATE_TEST_SUITE_P(Texts, ParsePartTest,
                         testing::Values(PartTextCase{"0/1", true}, PartTextCase{"2/3", true},
                                         PartTextCase{"3/3", false}, PartTextCase{"1", false},
                                         PartTextCase{"a/2", false}, PartTextCase{"-1/2", false},
                                         PartTextCase{"1/0", false}, PartTextCase{"1/2x", false},
                                         PartTextCase{"/2", false}));

// A run cut short, as a killed worker leaves it, and taken up again.
struct ResumeCase {
    const char* name;
    std::vector<std::string> arguments;
    std::size_t completeLines;           // of the whole output, in OUT before
    std::size_t partialCharacters;       // of the next line, in OUT before
};

void PrintTo(const ResumeCase& c, std::ostream* os) { *os << c.name; }

class ResumeTest : public LibraryTest, public testing::WithParamInterface<ResumeCase> {};

TEST_P(ResumeTest, CompletesTheOutputWithoutLossOrDouble)
{
    const std::vector<std::string>& withResume = GetParam().arguments;
    std::vector<std::string> arguments;
    // Drops "--resume" together with the path after it, so the whole run prints to standard output
    // what the resumed run must leave in out.txt.
    for (std::size_t i = 0; i < withResume.size(); ++i) {
        if (withResume[i] == "--resume")
            ++i;
        else
            arguments.push_back(withResume[i]);
    }
    const Outcome whole = RunWith(arguments);
    ASSERT_LE(whole.status, 1) << whole.errors;
    // cut is the offset just past the completeLines-th newline. The file then gets that many whole
    // lines plus partialCharacters of the next line; for example, HalfALine keeps two lines and 30
    // characters.
    std::size_t cut = 0;
    for (std::size_t i = 0; i < GetParam().completeLines; ++i)
        cut = whole.output.find('\n', cut) + 1;
    WriteBytes(whole.output.substr(0, cut + GetParam().partialCharacters), "out.txt");
    // The resumed run writes only to out.txt, so standard output stays empty and the file must
    // match the whole output byte for byte.
    const Outcome resumed = RunWith(withResume);
    EXPECT_EQ(resumed.status, whole.status) << resumed.errors;
    EXPECT_EQ(resumed.output, "");
    EXPECT_EQ(ReadBytes("out.txt"), whole.output);
    // Once whole, the output is left as it is.
    const Outcome again = RunWith(withResume);
    EXPECT_LE(again.status, 1) << again.errors;
    EXPECT_EQ(ReadBytes("out.txt"), whole.output);
}

// For the --part cases, the whole output ends with the part's trailer, so PartCutBeforeItsTrailer
// must add the trailer and PartWhole must leave a finished file. Canonical puts --part after
// --resume to show their order does not matter.
INSTANTIATE_TEST_SUITE_P(
    Cuts, ResumeTest,
    testing::Values(ResumeCase{"NothingYet", {"--rate", "-", "--resume", "out.txt"}, 0, 0},
                    ResumeCase{"HalfALine", {"--rate", "-", "--resume", "out.txt"}, 2, 30},
                    ResumeCase{"PartCutBeforeItsTrailer", {"--rate", "-", "--part", "1/2", "--resume", "out.txt"}, 1, 5},
                    ResumeCase{"PartWhole", {"--rate", "-", "--part", "0/2", "--resume", "out.txt"}, 4, 0},
                    ResumeCase{"Canonical", {"--canonical", "-", "--resume", "out.txt", "--part", "0/1"}, 3, 80},
                    ResumeCase{"Generate", {"--generate", "3", "--seed", "2", "--level", "1", "--resume", "out.txt"}, 1, 85}),
    [](const auto& info) { return std::string(info.param.name); });

// Results of several lines (a solving path) are blocks that end with an
// empty line: a cut-short block is cut off, whole ones are kept.
TEST_F(LibraryTest, BlocksAreCountedByTheirEmptyLines)
{
    // out.txt holds one whole block, "a\nb\n\n", and one block cut short, "c\nd", with no closing
    // empty line. For part 1/2, result 1 is the whole block, results 0 and 2 belong to part 0, and
    // result 3 is the first still to write. Finish replaces the cut block with "e\nf\n\n" and a
    // trailer counting 2 results.
    WriteBytes("a\nb\n\nc\nd", "out.txt");
    command_line::Arguments arguments;
    arguments.values = {{"--resume", "out.txt"}, {"--part", "1/2"}};
    std::ostringstream unused;
    command_line::ResultOutput results(arguments, unused, command_line::ResultShape::Block);
    EXPECT_FALSE(results.Takes(0));
    EXPECT_FALSE(results.Takes(1));  // in out.txt already
    EXPECT_FALSE(results.Takes(2));
    EXPECT_TRUE(results.Takes(3));
    EXPECT_TRUE(results.Write("e\nf\n", false));
    results.Finish();
    EXPECT_EQ(ReadBytes("out.txt"), "a\nb\n\ne\nf\n\n#part 1/2 2\n");
    EXPECT_EQ(unused.str(), "");
}

// --resume OUT meets the same hostile files as every file the program
// writes: each is refused at once with one line, and left as it was.
struct HostileCase {
    const char* name;
    void (*make)();
    const char* reason;
};

void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

class HostileOutputTest : public LibraryTest, public testing::WithParamInterface<HostileCase> {};

TEST_P(HostileOutputTest, IsRefusedAtOnce)
{
    // Each make writes target.txt and then puts a hostile out.txt in place.
    GetParam().make();
    const Outcome run = RunWith({"--rate", "-", "--part", "0/2", "--resume", "out.txt"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, "");
    // Errors must be exactly one line: the only newline is the last character.
    EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << run.errors;
    EXPECT_NE(run.errors.find(GetParam().reason), std::string::npos) << run.errors;
    // target.txt unchanged shows the link was not followed and nothing was written through it.
    EXPECT_EQ(ReadBytes("target.txt"), "kept\n");
}

void MakeTarget() { std::ofstream("target.txt", std::ios::binary) << "kept\n"; }

INSTANTIATE_TEST_SUITE_P(
    Files, HostileOutputTest,
    testing::Values(
        HostileCase{"Link", [] { MakeTarget(); std::filesystem::create_symlink("target.txt", "out.txt"); }, "a link"},
        HostileCase{"Folder", [] { MakeTarget(); std::filesystem::create_directory("out.txt"); }, "not a regular file"},
        HostileCase{"Fifo", [] { MakeTarget(); ::mkfifo("out.txt", 0600); }, "not a regular file"},
        HostileCase{"Binary", [] { MakeTarget(); std::ofstream("out.txt", std::ios::binary) << std::string("a\0b\n", 4); },
                    "not an output"},
        HostileCase{"AnotherPartsTrailer", [] { MakeTarget(); std::ofstream("out.txt") << "x\n#part 1/2 1\n"; },
                    "another part"},
        HostileCase{"ReadOnly", [] {
            MakeTarget();
            std::ofstream("out.txt") << "";
            // An empty out.txt that its owner can only read must be reported as "read-only" before
            // any writing.
            std::filesystem::permissions("out.txt", std::filesystem::perms::owner_read);
        }, "read-only"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
