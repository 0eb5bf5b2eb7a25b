// The one command line: which arguments are a command line, the parser's
// answers to options in any order and to wrong ones, the usage text, and
// every command's refusal when its output cannot be written.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "argument_parser.h"
#include "command_line.h"
#include "library_fixture.h"

namespace {

using command_line::AllCommands;
using command_line::Arguments;
using command_line::ParseArguments;
using command_line::Refusal;

// Builds the argv that main would get: "sudoku" at index 0, then the given arguments, so each case
// lists only what follows the program name. The vector holds the same pointers, so it is only
// valid while the literals it points to live, which holds for string literals.
std::vector<const char*> Argv(const std::vector<const char*>& arguments)
{
    std::vector<const char*> argv{"sudoku"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return argv;
}

// One case for IsCommandLine: the arguments after the program name, and whether they must be taken
// as a command line.
struct StartCase {
    std::vector<const char*> arguments;
    bool commandLine;
};

class IsCommandLineTest : public testing::TestWithParam<StartCase> {};

TEST_P(IsCommandLineTest, AnArgumentListStartingWithAnOptionIsACommandLine)
{
    const auto argv = Argv(GetParam().arguments);
    // The count includes the program name, as argc would, because Argv put "sudoku" first.
    EXPECT_EQ(command_line::IsCommandLine(int(argv.size()), argv.data()), GetParam().commandLine);
}

// A bare file name or a lone "-" is not a command line, but any list whose first argument is an
// option is, even the unknown "--fast". The start alone decides here, and refusing an unknown
// option is left to ParseArguments, as its cases below show.
INSTANTIATE_TEST_SUITE_P(Starts, IsCommandLineTest,
                         testing::Values(StartCase{{}, false}, StartCase{{"puzzles.txt"}, false},
                                         StartCase{{"-"}, false}, StartCase{{"--rate", "-"}, true},
                                         StartCase{{"--seed", "1", "--generate", "3"}, true},
                                         StartCase{{"--fast"}, true}, StartCase{{"-h"}, true}));

// When command is set, the parse must succeed with that command, and operandOrReason is the
// operand it must find. When command is null, the parse must throw, and operandOrReason is a piece
// the refusal message must contain.
struct ParseCase {
    const char* name;
    std::vector<const char*> arguments;
    const char* command;  // nullptr when refused
    const char* operandOrReason;
};

// gtest finds PrintTo for the parameter type and uses it in test output, so a failing case shows
// its name instead of a dump of its vectors and pointers.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class ParseArgumentsTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseArgumentsTest, FindsTheCommandOrSaysWhyNot)
{
    const auto argv = Argv(GetParam().arguments);
    if (GetParam().command) {
        const Arguments arguments = ParseArguments(int(argv.size()), argv.data());
        // "-h" is reported under the command name "--help", and a command without an operand
        // leaves the operand equal to "".
        EXPECT_EQ(arguments.command->name, GetParam().command);
        EXPECT_EQ(arguments.operand, GetParam().operandOrReason);
        return;
    }
    // Reaching the line after the call means the arguments were accepted, and that fails the test.
    // Any exception other than Refusal leaves the try block and fails the test through gtest.
    try {
        ParseArguments(int(argv.size()), argv.data());
        ADD_FAILURE() << "accepted";
    } catch (const Refusal& refusal) {
        EXPECT_NE(std::string(refusal.what()).find(GetParam().operandOrReason), std::string::npos) << refusal.what();
        // The reason must be a single line, because RunCommandLine puts it inside its one error
        // line, as AWrongArgumentEndsWithStatusOneAndOneLine shows.
        EXPECT_EQ(std::string(refusal.what()).find('\n'), std::string::npos);
    }
}

// The cases show the parser's rules. Options and the operand come in any order, and a value that
// starts with "-" ("-1.5") is still taken as the option's value. Exactly one command is needed. A
// FILE command needs exactly one operand, and --help takes none. An option may appear once and
// only with a command it belongs to. The naming lambda turns each case's name into the test name,
// so names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(
    Arguments, ParseArgumentsTest,
    testing::Values(
        ParseCase{"CommandFirst", {"--generate", "3", "--seed", "1"}, "--generate", "3"},
        ParseCase{"OptionsFirst", {"--seed", "1", "--generate", "3"}, "--generate", "3"},
        ParseCase{"OperandFirst", {"-", "--threads", "2", "--rate"}, "--rate", "-"},
        ParseCase{"NegativeLookingValue", {"--generate", "2", "--rating", "-1.5"}, "--generate", "2"},
        ParseCase{"ShortHelp", {"-h"}, "--help", ""},
        ParseCase{"UnknownOption", {"--fast", "--rate", "x"}, nullptr, "--fast: unknown option"},
        ParseCase{"UnknownOptionAlone", {"--seed", "1", "--frobnicate"}, nullptr, "--frobnicate: unknown option"},
        ParseCase{"NoCommand", {"--seed", "1"}, nullptr, "no command"},
        ParseCase{"TwoCommands", {"--rate", "x", "--canonical"}, nullptr, "give one command"},
        ParseCase{"MissingOperand", {"--rate"}, nullptr, "--rate FILE: a file name"},
        ParseCase{"TwoOperands", {"--rate", "a", "b"}, nullptr, "only one FILE"},
        ParseCase{"OperandOfHelp", {"--help", "x"}, nullptr, "unexpected argument"},
        ParseCase{"MissingValue", {"--generate", "1", "--seed"}, nullptr, "--seed SEED: a value is needed"},
        ParseCase{"OptionTwice", {"--generate", "1", "--seed", "1", "--seed", "2"}, nullptr, "--seed: given twice"},
        ParseCase{"OptionOfAnotherCommand", {"--rate", "x", "--seed", "1"}, nullptr, "--seed: not an option of --rate"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each command and option name is looked for after two spaces, so a name that appears only inside
// prose would not pass. Asking for help returns 0 and writes nothing to errors.
TEST(UsageText, ListsEveryCommandAndOption)
{
    const char* argv[] = {"sudoku", "--help"};
    std::istringstream input;
    std::ostringstream output, errors;
    EXPECT_EQ(command_line::RunCommandLine(2, argv, input, output, errors), 0);
    EXPECT_EQ(errors.str(), "");
    for (const auto& command : AllCommands())
        EXPECT_NE(output.str().find("  " + std::string(command.name)), std::string::npos) << command.name;
    for (const auto& option : command_line::AllOptions())
        EXPECT_NE(output.str().find("  " + std::string(option.name)), std::string::npos) << option.name;
}

// The unknown "--fast" comes before the command yet is still the refusal. The whole message is
// pinned: "sudoku: ", the reason, and a hint to run --help, ending in one newline, with status 1
// and empty output.
TEST(CommandLine, AWrongArgumentEndsWithStatusOneAndOneLine)
{
    const char* argv[] = {"sudoku", "--seed", "1", "--fast", "--generate", "3"};
    std::istringstream input;
    std::ostringstream output, errors;
    EXPECT_EQ(command_line::RunCommandLine(6, argv, input, output, errors), 1);
    EXPECT_EQ(output.str(), "");
    EXPECT_EQ(errors.str(), "sudoku: --fast: unknown option (sudoku --help lists them)\n");
}

// Standard output as /dev/full has it: nothing can be written.
class FullDevice : public std::streambuf {
protected:
    // Every single character written fails, which sets the stream's error state.
    int_type overflow(int_type) override { return traits_type::eof(); }
    // Bulk writes report zero characters written, so writes of either kind fail.
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

// One puzzle line, used both as the file in.txt and as standard input. Each command then has valid
// input, and only its output can fail.
const std::string kPuzzle = ".........5.43.......89...158....7....3..2.......16.....1.5...68......79.72..3.1..";

class UnwritableOutputTest : public LibraryTest, public testing::WithParamInterface<std::vector<const char*>> {};

TEST_P(UnwritableOutputTest, EndsWithStatusOneAndAReason)
{
    // in.txt is written for the commands that take a FILE. "--rate -" reads the same line from
    // input instead.
    WriteBytes(kPuzzle + "\n", "in.txt");
    const auto argv = Argv(GetParam());
    std::istringstream input(kPuzzle + "\n");
    FullDevice full;
    std::ostream output(&full);
    std::ostringstream errors;
    // Every command, --help included, must turn a lost write into status 1. Errors is compared
    // whole, so this one fixed line must be the only error text.
    EXPECT_EQ(command_line::RunCommandLine(int(argv.size()), argv.data(), input, output, errors), 1);
    EXPECT_EQ(errors.str(), "sudoku: standard output cannot be written\n");
}

// --export writes its result to out.txt, yet it is still expected to fail here, so it also writes
// to standard output.
INSTANTIATE_TEST_SUITE_P(Commands, UnwritableOutputTest,
                         testing::Values(std::vector<const char*>{"--rate", "in.txt"},
                                         std::vector<const char*>{"--rate", "-", "--threads", "3"},
                                         std::vector<const char*>{"--canonical", "in.txt"},
                                         std::vector<const char*>{"--generate", "1", "--seed", "1"},
                                         std::vector<const char*>{"--import", "in.txt"},
                                         std::vector<const char*>{"--export", "out.txt"},
                                         std::vector<const char*>{"--help"}));

}  // namespace
