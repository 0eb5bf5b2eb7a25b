// `sudoku --import FILE` and `sudoku --export FILE`: arguments, exit
// status, what is printed, what the library holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "command_line.h"
#include "library_fixture.h"

namespace {

// The puzzle line written to in.txt with the comment " # new"; importing it appends one record.
const std::string kDots = ".................1.....2.3......3.2...1.4......5....6..3......4.7..8...962...7...";

// The record the import makes of kDots: a space for an empty cell.
std::string RecordOfDots(const std::string& comment)
{
    std::string record = kDots;
    // In a library record an empty cell is a space, not the '.' of the text file.
    std::replace(record.begin(), record.end(), '.', ' ');
    return record + MakeCommentField(comment);
}

// The command line: arguments, exit status, what is printed, what the library holds.
struct CommandLineCase {
    const char* name;
    std::vector<const char*> arguments;
    int status;
    bool printsError;
    std::string library;      // afterwards
    std::string exportedFile; // out.txt afterwards ("" when none)
};

// The library before every run: one record of 81 '1's and its comment field.
const std::string kOneRecord = std::string(81, '1') + MakeCommentField("comment 1");

class CommandLineTest : public LibraryTest, public ::testing::WithParamInterface<CommandLineCase> {};

TEST_P(CommandLineTest, ImportsAndExportsWithoutAWindow)
{
    const CommandLineCase& c = GetParam();
    // Without a file name, WriteBytes and ReadBytes work on the library file.
    WriteBytes(kOneRecord);
    WriteBytes(kDots + " # new\n", "in.txt");
    // The explicit length 13 keeps the trailing '\0', so binary.bin holds a NUL byte, and
    // importing it must fail.
    WriteBytes(std::string("not a puzzle\0", 13), "binary.bin");
    std::vector<const char*> argv = {"sudoku"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    std::ostringstream output;
    std::ostringstream errors;
    std::istringstream input;
    const int status = command_line::RunCommandLine(static_cast<int>(argv.size()), argv.data(), input, output, errors);
    EXPECT_EQ(status, c.status);
    const std::string error = errors.str();
    EXPECT_EQ(!error.empty(), c.printsError);
    if (!error.empty()) {
        // One line: the first newline is the last character.
        EXPECT_EQ(error.find('\n'), error.size() - 1) << error; // one line
    }
    if (status == 0) {
        EXPECT_FALSE(output.str().empty());
    }
    // Every refused run leaves the library byte for byte as it was, and import appends after the
    // existing record.
    EXPECT_EQ(ReadBytes(), c.library);
    EXPECT_EQ(Exists("out.txt") ? ReadBytes("out.txt") : std::string(), c.exportedFile);
}

// Export writes each record as cells, " # ", the comment and "\r\n". It refuses a folder and the
// library file itself, and importing the library file is refused too.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    ::testing::Values(
        CommandLineCase{"UnknownOption", {"-x", "in.txt"}, 1, true, kOneRecord, ""},
        CommandLineCase{"OptionsInAnyOrder", {"in.txt", "--import"}, 0, false, kOneRecord + RecordOfDots("new"), ""},
        CommandLineCase{"Import", {"--import", "in.txt"}, 0, false, kOneRecord + RecordOfDots("new"), ""},
        CommandLineCase{"ImportWithoutFile", {"--import"}, 1, true, kOneRecord, ""},
        CommandLineCase{"ImportOfTwoFiles", {"--import", "in.txt", "in.txt"}, 1, true, kOneRecord, ""},
        CommandLineCase{"ImportOfAMissingFile", {"--import", "missing.txt"}, 1, true, kOneRecord, ""},
        CommandLineCase{"ImportOfABinaryFile", {"--import", "binary.bin"}, 1, true, kOneRecord, ""},
        CommandLineCase{"ImportOfTheLibraryItself", {"--import", "sudoku.db"}, 1, true, kOneRecord, ""},
        CommandLineCase{"Export", {"--export", "out.txt"}, 0, false, kOneRecord,
                        std::string(81, '1') + " # comment 1\r\n"},
        CommandLineCase{"ExportWithoutFile", {"--export"}, 1, true, kOneRecord, ""},
        CommandLineCase{"ExportIntoAFolder", {"--export", "."}, 1, true, kOneRecord, ""},
        CommandLineCase{"ExportOverTheLibrary", {"--export", "sudoku.db"}, 1, true, kOneRecord, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
