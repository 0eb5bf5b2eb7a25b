// `sudoku --rate FILE [--threads N]`: the lines it prints and its status,
// the line forms it reads, input that is no text, and results printed as
// they come while the input is still open.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include "command_line.h"
#include "puzzle_line_reader.h"
#include "test_folder.h"

namespace {

// Two puzzles the published rater rates 1.5/1.2/1.2 and 2.3/1.2/1.2.
const std::string kEasy = ".........5.43.......89...158....7....3..2.......16.....1.5...68......79.72..3.1..";
const std::string kNakedSingles = "....25.......96..5.......1.28.....34.....7.6.765...2......5.9....3.......18.4...6";
// All 81 cells empty, so the puzzle has several solutions.
const std::string kEmpty(81, '.');
// Two 5s in the first two cells of row 1, so the puzzle has no solution.
const std::string kClash = "55" + std::string(79, '.');
// A complete grid; the rater prints its word for a solved grid instead of ratings.
const std::string kSolved = "123456789456789123789123456214365897365897214897214365531642978642978531978531642";

// One whole run of the command. `errors` empty means standard error must stay empty; otherwise it
// is a piece that must appear within standard error.
struct RunCase {
    const char* name;
    // After the program's name; "@" is the temporary file, "@missing" a file
    // that does not exist, "@folder" the temporary folder.
    std::vector<std::string> args;
    // Written to the temporary file before every case, even when the arguments never name that
    // file.
    std::string fileText;           // the temporary file's content
    std::string stdinText;
    int status;
    std::string output;
    std::string errors;
};

// Lets googletest name a failing case by its `name` instead of dumping the struct's bytes.
void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

// A fresh folder for each test, removed afterwards whatever the checks say.
class TemporaryFolderTest : public testing::Test {
protected:
    // The folder is removed before it is created, so leftovers from an earlier run that stopped
    // before TearDown cannot leak into this test.
    void SetUp() override
    {
        folder_ = TestFolderPath("rate_command_line_");
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    // TearDown runs even after failed checks, so the folder is always removed.
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_;
};

class RateCommandLineTest : public TemporaryFolderTest, public testing::WithParamInterface<RunCase> {};

TEST_P(RateCommandLineTest, PrintsOneLinePerPuzzleInOrder)
{
    const RunCase& c = GetParam();
    const std::string file = (folder_ / "puzzles.txt").string();
    // Binary mode keeps "\r\n" in the text unchanged on every platform. The temporary stream is
    // destroyed at the end of the statement, which flushes and closes the file before the run
    // reads it.
    std::ofstream(file, std::ios::binary) << c.fileText;
    std::vector<std::string> args{"sudoku"};
    for (const std::string& arg : c.args)
        args.push_back(arg == "@"          ? file
                       : arg == "@missing" ? (folder_ / "missing.txt").string()
                       : arg == "@folder"  ? folder_.string()
                                           : arg);
    // These pointers point into the strings in `args`, so `args` must outlive the call and must
    // not grow after this loop.
    std::vector<const char*> argv;
    for (const std::string& arg : args)
        argv.push_back(arg.c_str());
    std::istringstream input(c.stdinText);
    std::ostringstream output, errors;
    EXPECT_EQ(command_line::RunCommandLine(int(argv.size()), argv.data(), input, output, errors), c.status);
    EXPECT_EQ(output.str(), c.output);
    // An empty expected error text demands exactly no error output; any other text only has to
    // appear somewhere in it.
    if (c.errors.empty())
        EXPECT_EQ(errors.str(), "");
    else
        EXPECT_NE(errors.str().find(c.errors), std::string::npos) << errors.str();
}

// The default line form: the puzzle, its three ratings joined by '/', and the hardest technique's
// name.
const std::string kEasyLine = kEasy + " 1.5/1.2/1.2 ヒドゥンシングル (Hidden Single)\n";
const std::string kNakedSinglesLine = kNakedSingles + " 2.3/1.2/1.2 ネイキッドシングル (Naked Single)\n";

// Among the cases: with three threads, results still come in input order. Options may come before
// the command word or the file. CRLF line ends are accepted. Comment and blank lines pass
// silently, but lines without a puzzle are named by number. --threads accepts 1 to 1024.
INSTANTIATE_TEST_SUITE_P(
    Runs, RateCommandLineTest,
    testing::Values(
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
        RunCase{"BadLinesNamedAndSkipped", {"--rate", "@"}, "# a comment\n\n12345\n" + kEasy + "\n" + kEasy.substr(1) + "\n",
                "", 0, kEasyLine, "line 3:"},
        RunCase{"BadLineNumber", {"--rate", "@"}, kEasy + "\n" + std::string(80, '.') + "A\n", "", 0, kEasyLine,
                "line 2:"},
        RunCase{"MissingFile", {"--rate", "@missing"}, "", "", 1, "", "cannot be read"},
        RunCase{"AFolder", {"--rate", "@folder"}, "", "", 1, "", "cannot be read"},
        RunCase{"NoFileName", {"--rate"}, "", "", 1, "", "a file name"},
        RunCase{"TwoFileNames", {"--rate", "@", "@"}, "", "", 1, "", "only one FILE"},
        RunCase{"OptionsBeforeTheCommand", {"--threads", "2", "@", "--rate"}, kEasy + "\n", "", 0, kEasyLine, ""},
        RunCase{"UnknownOption", {"--rate", "@", "--fast"}, "", "", 1, "", "--fast: unknown option"},
        RunCase{"ThreadsWithoutNumber", {"--rate", "@", "--threads"}, "", "", 1, "", "--threads N"},
        RunCase{"ThreadsZero", {"--rate", "@", "--threads", "0"}, "", "", 1, "", "1 to 1024"},
        RunCase{"ThreadsNotANumber", {"--rate", "@", "--threads", "4x"}, "", "", 1, "", "1 to 1024"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A puzzle line in the forms other programs write it: each is read as its
// first 81 characters, the way the published rater reads it.
struct LineFormCase {
    // The test name and the whole of standard input.
    const char* name;
    std::string input;
    // The exact standard output expected.
    std::string output;
};

void PrintTo(const LineFormCase& c, std::ostream* os) { *os << c.name; }

// Reads standard input with one thread, so each form is checked on its own.
class RateLineFormTest : public testing::TestWithParam<LineFormCase> {};

TEST_P(RateLineFormTest, ReadsTheFirst81Characters)
{
    const char* argv[] = {"sudoku", "--rate", "-", "--threads", "1"};
    std::istringstream input(GetParam().input);
    std::ostringstream output, errors;
    // Argc 5 matches the five entries of argv above.
    EXPECT_EQ(command_line::RunCommandLine(5, argv, input, output, errors), 0);
    EXPECT_EQ(output.str(), GetParam().output);
    EXPECT_EQ(errors.str(), "");
}

// Everything after 81 characters is ignored: a digit, a comment, a comma and rating, or an 82nd
// cell. A UTF-8 byte order mark is skipped. CRLF and a missing final newline are accepted.
// Comment, empty and whitespace-only lines pass silently. A solved grid prints its word instead of
// ratings.
INSTANTIATE_TEST_SUITE_P(
    Forms, RateLineFormTest,
    testing::Values(LineFormCase{"TrailingDigit", kEasy + "5\n", kEasyLine},
                    LineFormCase{"TrailingComment", kEasy + "#note\n", kEasyLine},
                    LineFormCase{"TrailingCommaAndRating", kEasy + ",9.0\n", kEasyLine},
                    LineFormCase{"ByteOrderMark", "\xEF\xBB\xBF" + kEasy + "\n", kEasyLine},
                    LineFormCase{"CrLf", kEasy + "\r\n" + kEasy + "\r\n", kEasyLine + kEasyLine},
                    LineFormCase{"EightyTwoCells", kEasy + ".\n", kEasyLine},
                    LineFormCase{"NoLineBreakAtTheEnd", kEasy, kEasyLine},
                    LineFormCase{"CommentAndBlankLines", "# list\n\n   \n" + kEasy + "\n", kEasyLine},
                    LineFormCase{"SolvedGrid", kSolved + "\n", kSolved + " 解済み\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// --format F writes the published rater's fields; a puzzle without a
// rating has its word for the technique and 0.0 for the ratings.
struct FormatCase {
    // The test name and the --format argument.
    const char* name;
    std::string format;
    // The one puzzle line given on standard input.
    std::string puzzle;
    // The exit status expected.
    int status;
    std::string line;  // or a part of the reason
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

// Each case passes --format before --rate to show that option order does not matter.
class RateFormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(RateFormatTest, WritesTheFieldsAsked)
{
    const char* argv[] = {"sudoku", "--format", GetParam().format.c_str(), "--rate", "-"};
    std::istringstream input(GetParam().puzzle + "\n");
    std::ostringstream output, errors;
    EXPECT_EQ(command_line::RunCommandLine(5, argv, input, output, errors), GetParam().status);
    // On success the whole output is the formatted line plus a newline. On failure nothing goes to
    // standard output and the reason names the bad format.
    if (GetParam().status == 0) {
        EXPECT_EQ(output.str(), GetParam().line + "\n");
        EXPECT_EQ(errors.str(), "");
    } else {
        EXPECT_EQ(output.str(), "");
        EXPECT_NE(errors.str().find(GetParam().line), std::string::npos) << errors.str();
    }
}

// The fields are used as the cases show: %g the puzzle, %r/%p/%d the three ratings in their
// default order, %t the technique, %% a literal percent sign. AsTheDefault reproduces kEasyLine
// without its newline. An unknown field, or a '%' at the very end, gives status 1.
INSTANTIATE_TEST_SUITE_P(
    Formats, RateFormatTest,
    testing::Values(FormatCase{"AsTheDefault", "%g %r/%p/%d %t", kEasy, 0, kEasyLine.substr(0, kEasyLine.size() - 1)},
                    FormatCase{"RatingsOnly", "ED=%r/%p/%d", kNakedSingles, 0, "ED=2.3/1.2/1.2"},
                    FormatCase{"TechniqueFirst", "%t\t%g", kEasy, 0, "ヒドゥンシングル (Hidden Single)\t" + kEasy},
                    FormatCase{"PercentSign", "%r 100%%", kEasy, 0, "1.5 100%"},
                    FormatCase{"NoSolution", "%g %r %t", kClash, 0, kClash + " 0.0 解なし"},
                    FormatCase{"Solved", "%t", kSolved, 0, "解済み"},
                    FormatCase{"UnknownField", "%g %x", kEasy, 1, "--format %g %x: %x"},
                    FormatCase{"PercentAtTheEnd", "%g %", kEasy, 1, "--format"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RateCommandLine, ManyBadLinesAreNamedUpToALimitAndTheRestCounted)
{
    std::string text;
    for (int i = 0; i < 25; ++i)
        text += "no puzzle here\n";
    text += kEasy + "\n";
    const char* argv[] = {"sudoku", "--rate", "-"};
    std::istringstream input(text);
    std::ostringstream output, errors;
    EXPECT_EQ(command_line::RunCommandLine(3, argv, input, output, errors), 0);
    EXPECT_EQ(output.str(), kEasyLine);
    const std::string said = errors.str();
    // One newline per named line plus one for the summary line.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), std::ptrdiff_t(command_line::BadLines::kNamed) + 1) << said;
    EXPECT_NE(said.find("line 10:"), std::string::npos) << said;
    EXPECT_EQ(said.find("line 11:"), std::string::npos) << said;
    EXPECT_NE(said.find("15 more lines without a puzzle skipped"), std::string::npos) << said;
}

// Input that is no text ends at once with status 1 and one line saying why.
struct NotTextCase {
    const char* name;
    // With a path such as /dev/zero, nothing is written and the path is read as it is.
    std::string file;  // "" for the temporary file
    // Written to the temporary file when `file` is empty.
    std::string bytes;
};

void PrintTo(const NotTextCase& c, std::ostream* os) { *os << c.name; }

// Needs the temporary folder and one parameter per input.
class RateNotTextTest : public TemporaryFolderTest, public testing::WithParamInterface<NotTextCase> {};

TEST_P(RateNotTextTest, EndsAtOnceWithAReason)
{
    // An empty `file` selects the temporary file, filled with the case's bytes. Any other path is
    // used without writing to it.
    const std::string file = GetParam().file.empty() ? (folder_ / "binary.bin").string() : GetParam().file;
    if (GetParam().file.empty())
        std::ofstream(file, std::ios::binary) << GetParam().bytes;
    const char* argv[] = {"sudoku", "--rate", file.c_str()};
    // Standard input stays empty; only the named file is read.
    std::istringstream input;
    std::ostringstream output, errors;
    // The test passes only if the run ends, including on the /dev/zero case, whose data never
    // ends.
    EXPECT_EQ(command_line::RunCommandLine(3, argv, input, output, errors), 1);
    EXPECT_EQ(output.str(), "");
    const std::string said = errors.str();
    // The reason must be one line and nothing more.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("not a text file"), std::string::npos) << said;
}

// One MiB from a linear congruential generator with a fixed seed, so every run gets the same
// bytes.
std::string RandomBytes()
{
    std::string bytes;
    unsigned state = 12345;
    for (int i = 0; i < (1 << 20); ++i) {
        // Unsigned arithmetic wraps modulo 2^32, so the recurrence is well defined.
        state = state * 1103515245u + 12345u;
        // The cast keeps bits 16 to 23 of the state. The lowest bits of such a generator repeat
        // with short periods.
        bytes.push_back(char(state >> 16));
    }
    return bytes;
}

// The inputs are: one MiB of random bytes; 300 random bytes with every NUL replaced, so detection
// cannot rest on NUL alone; text followed by 5000 NULs, so the start looks like text; and, outside
// Windows, /dev/zero, which yields NULs without end.
INSTANTIATE_TEST_SUITE_P(Inputs, RateNotTextTest,
                         testing::Values(NotTextCase{"RandomBytes", "", RandomBytes()},
                                         NotTextCase{"RandomBytesWithoutNul", "", [] {
                                                         std::string bytes = RandomBytes().substr(0, 300);
                                                         // Turns every NUL byte into 'x'.
                                                         std::replace(bytes.begin(), bytes.end(), '\0', 'x');
                                                         return bytes;
                                                     }()},
                                         NotTextCase{"NulAfterText", "", "12345\n" + std::string(5000, '\0')}
#ifndef _WIN32
                                         ,
                                         NotTextCase{"DevZero", "/dev/zero", ""}
#endif
                                         ),
                         [](const auto& info) { return std::string(info.param.name); });

// A pipe the test holds open: what is written to it can be read, and a read
// past it waits until more is written or the pipe is closed.
class HeldOpenPipe : public std::streambuf {
public:
    // Appends under the lock and wakes a reader that may be blocked in underflow.
    void Write(const std::string& text)
    {
        std::lock_guard lock(mutex_);
        written_ += text;
        changed_.notify_all();
    }
    // Once written text is used up, the next read reports end of file.
    void Close()
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
        changed_.notify_all();
    }

protected:
    // Blocks until text arrives or the pipe is closed. Pending text wins over closed, so text
    // written before Close is still read. The text moves to `buffer_`, so later Writes do not
    // disturb the characters being read. The first character is returned without being consumed,
    // as underflow requires.
    int_type underflow() override
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return closed_ || !written_.empty(); });
        if (written_.empty())
            return traits_type::eof();
        buffer_ = std::move(written_);
        // Clearing after the move leaves `written_` certainly empty, which the wait predicate
        // relies on.
        written_.clear();
        // The get area points into `buffer_`. Only underflow changes `buffer_`, and only once the
        // get area is used up.
        setg(buffer_.data(), buffer_.data(), buffer_.data() + buffer_.size());
        return traits_type::to_int_type(buffer_[0]);
    }

private:
    // Guards `written_` and `closed_`, which the test thread and the program's thread share.
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string written_;
    // Touched only by the reading thread, so it needs no lock.
    std::string buffer_;
    bool closed_ = false;
};

// Standard output as a pipe's reader sees it: only what was flushed.
class FlushedOutput : public std::streambuf {
public:
    // Waits until `lines` whole lines were flushed; false after a minute
    // without them (the program then holds them back for good).
    bool WaitForLines(std::size_t lines)
    {
        std::unique_lock lock(mutex_);
        // wait_for with a predicate returns the predicate's last value. That is true as soon as
        // enough newlines were flushed, and false after a minute without them.
        return changed_.wait_for(lock, std::chrono::minutes(1), [&] {
            return std::size_t(std::count(flushed_.begin(), flushed_.end(), '\n')) >= lines;
        });
    }
    // A copy taken under the lock, safe to compare while the program keeps writing.
    std::string Flushed()
    {
        std::lock_guard lock(mutex_);
        return flushed_;
    }

protected:
    // No put area is ever set, so every character arrives here one at a time. `pending_` is filled
    // without a lock because only the program's thread writes to it. not_eof reports success.
    int_type overflow(int_type c) override
    {
        if (c != traits_type::eof())
            pending_.push_back(traits_type::to_char_type(c));
        return traits_type::not_eof(c);
    }
    // Runs when the stream is flushed. Only then does text become visible to WaitForLines, as it
    // would to a pipe's reader.
    int sync() override
    {
        std::lock_guard lock(mutex_);
        flushed_ += pending_;
        pending_.clear();
        changed_.notify_all();
        return 0;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string pending_;  // written by the program's thread alone
    std::string flushed_;
};

// The input is written in pieces. The first result has to be flushed while the second puzzle is
// still half written and the input is still open.
TEST(RateCommandLine, PrintsEachResultBeforeTheInputEnds)
{
    HeldOpenPipe pipe;
    FlushedOutput flushed;
    std::istream input(&pipe);
    std::ostream output(&flushed);
    std::ostringstream errors;
    std::optional<int> status;
    const char* argv[] = {"sudoku", "--rate", "-", "--threads", "2"};
    // `status` is written by the program's thread and read only after it is joined.
    std::thread program([&] { status = command_line::RunCommandLine(5, argv, input, output, errors); });
    // The pipe is closed and the program waited for, whatever the checks say.
    struct CloseAndWait {
        HeldOpenPipe& pipe;
        std::thread& program;
        ~CloseAndWait()
        {
            pipe.Close();
            // After the explicit join at the end, joinable is false, so the thread is not joined
            // twice.
            if (program.joinable())
                program.join();
        }
    } closeAndWait{pipe, program};

    // The first puzzle is complete, and only the first 40 characters of the second are sent, with
    // no line end, so the second result cannot be printed yet.
    pipe.Write(kEasy + "\n" + kNakedSingles.substr(0, 40));
    ASSERT_TRUE(flushed.WaitForLines(1)) << "nothing printed while the input stays open";
    EXPECT_EQ(flushed.Flushed(), kEasyLine);
    // The rest of the second line, with its newline, lets the second result through.
    pipe.Write(kNakedSingles.substr(40) + "\n");
    ASSERT_TRUE(flushed.WaitForLines(2));
    EXPECT_EQ(flushed.Flushed(), kEasyLine + kNakedSinglesLine);
    // Closing here lets the program end so its status can be checked. The later Close in the
    // destructor only sets the flag again.
    pipe.Close();
    program.join();
    EXPECT_EQ(status, 0);
    // Nothing more is printed after end of file.
    EXPECT_EQ(flushed.Flushed(), kEasyLine + kNakedSinglesLine);
}

}  // namespace
