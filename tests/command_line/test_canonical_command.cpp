// `sudoku --canonical FILE`: arguments, exit status, what is printed, and
// the library left alone.
#include "command_line.h"
#include "library_fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Starts from 81 dots and sets each listed cell's character, with cells numbered row * 9 + column.
std::string Board(std::initializer_list<std::pair<int, char>> givens)
{
    std::string text(81, '.');
    for (const auto& [cell, digit] : givens)
        text[static_cast<std::size_t>(cell)] = digit;
    return text;
}

// Puzzles whose canonical forms are plain to see: one given anywhere
// becomes a 1 in the corner; two in one row in two stacks become 1..2.
const std::string kCentre = Board({{40, '7'}});
// A single given anywhere becomes a 1 in cell 0. Cells 10 and 16 are in row 1, in the first and
// third stacks, and they become 1 and 2 at cells 0 and 3.
const std::string kCentreForm = Board({{0, '1'}});
const std::string kPair = Board({{10, '3'}, {16, '8'}});
const std::string kPairForm = Board({{0, '1'}, {3, '2'}});

struct CanonicalCase {
    const char* name;
    std::vector<const char*> arguments;
    int status;
    std::string output;
    bool printsError;
    std::string errorNames;  // a text the errors hold ("" for any)
};

class CanonicalCommandLine : public LibraryTest, public ::testing::WithParamInterface<CanonicalCase> {};

TEST_P(CanonicalCommandLine, PrintsTheFormsInOrder)
{
    const CanonicalCase& c = GetParam();
    WriteBytes(kCentre + "\n" + kPair + " # a comment\n\n", "two.txt");
    WriteBytes(kPair + "\r\nnot a puzzle\r\n" + kCentre + "\r\n", "bad.txt");
    WriteBytes("", "empty.txt");
    WriteBytes(std::string("not a puzzle\0", 13), "binary.bin");
    std::vector<const char*> argv = {"sudoku"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    // Standard input holds kPair twice, so "-" prints kPairForm twice.
    std::istringstream input(kPair + "\n" + kPair + "\n");
    std::ostringstream output;
    std::ostringstream errors;
    const int status = command_line::RunCommandLine(static_cast<int>(argv.size()), argv.data(), input, output, errors);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(output.str(), c.output);
    EXPECT_EQ(!errors.str().empty(), c.printsError) << errors.str();
    // An empty errorNames is found at offset 0 in any text, so those cases check only printsError.
    EXPECT_NE(errors.str().find(c.errorNames), std::string::npos) << errors.str();
    // The canonical command must never create the library file sudoku.db.
    EXPECT_FALSE(Exists("sudoku.db"));
}

// A bad line is reported as "bad.txt:2:" and gives status 1, but the forms of the other lines are
// still printed in order. Argument errors such as a missing file or two files print nothing.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CanonicalCommandLine,
    ::testing::Values(
        CanonicalCase{"FileBeforeTheCommand", {"two.txt", "--canonical"}, 0, kCentreForm + "\n" + kPairForm + "\n", false, ""},
        CanonicalCase{"File", {"--canonical", "two.txt"}, 0, kCentreForm + "\n" + kPairForm + "\n", false, ""},
        CanonicalCase{"StandardInput", {"--canonical", "-"}, 0, kPairForm + "\n" + kPairForm + "\n", false, ""},
        CanonicalCase{"BadLineSkipped", {"--canonical", "bad.txt"}, 1, kPairForm + "\n" + kCentreForm + "\n", true,
                      "bad.txt:2:"},
        CanonicalCase{"EmptyFile", {"--canonical", "empty.txt"}, 0, "", false, ""},
        CanonicalCase{"WithoutFile", {"--canonical"}, 1, "", true, "--canonical"},
        CanonicalCase{"TwoFiles", {"--canonical", "two.txt", "bad.txt"}, 1, "", true, "--canonical"},
        CanonicalCase{"MissingFile", {"--canonical", "missing.txt"}, 1, "", true, "missing.txt"},
        CanonicalCase{"Folder", {"--canonical", "."}, 1, "", true, "."},
        CanonicalCase{"BinaryFile", {"--canonical", "binary.bin"}, 1, "", true, "binary.bin"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
