// Canonical forms from the command line.
#include "canonical_command_line.h"

#include "canonical_form.h"
#include "parent_console.h"
#include "puzzle_text.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

namespace {

// The whole file; nothing when it is no regular file or cannot be read (a
// pipe or device given by name would block or never end).
std::optional<std::string> ReadFile(const char* name, std::istream& input)
{
    // For "-" all of `input` is taken without the regular-file check.
    if (std::string_view(name) == "-") {
        std::ostringstream bytes;
        bytes << input.rdbuf();
        return bytes.str();
    }
    std::error_code error;
    // The error_code overload does not throw; a missing or unreadable name gives a type other than
    // regular and so returns nothing.
    if (std::filesystem::status(name, error).type() != std::filesystem::file_type::regular)
        return std::nullopt;
    std::ifstream in(name, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Reaching the end is expected; only bad() marks a read that failed partway.
    if (in.bad())
        return std::nullopt;
    return bytes;
}

} // namespace

std::optional<int> RunCanonicalCommandLine(int argc, const char* const argv[], std::istream& input,
                                           std::ostream& output, std::ostream& errors)
{
    // Any other first argument returns nothing so the caller starts as usual, before a console is
    // attached.
    if (argc < 2 || std::string_view(argv[1]) != "--canonical")
        return std::nullopt;
    // Attached before the first message, so argument errors show as well.
    UseParentConsoleForOutput();
    if (argc != 3) {
        errors << "sudoku: --canonical FILE: one file name (or - for standard input) is needed\n";
        return 1;
    }
    const std::optional<std::string> bytes = ReadFile(argv[2], input);
    if (!bytes) {
        errors << "sudoku: " << argv[2] << ": cannot be read\n";
        return 1;
    }
    // A single NUL byte anywhere is enough to refuse the file before any parsing.
    if (bytes->find('\0') != std::string::npos) {
        errors << "sudoku: " << argv[2] << ": not a text file\n";
        return 1;
    }
    const PuzzleTextScan scan = ReadPuzzleText(TextAsUtf8(*bytes));
    for (const ParsedPuzzle& puzzle : scan.puzzles)
        output << CanonicalForm(PuzzleCells(puzzle.puzzle)) << '\n';
    for (std::size_t line : scan.skippedLines)
        errors << "sudoku: " << argv[2] << ":" << line << ": no puzzle on this line, skipped\n";
    // skippedLines may name fewer lines than were skipped; for example 8 skipped with 5 named
    // reports "3 more lines".
    if (scan.skippedCount > scan.skippedLines.size())
        errors << "sudoku: " << argv[2] << ": " << scan.skippedCount - scan.skippedLines.size()
               << " more lines without a puzzle skipped\n";
    // Status 1 whenever a line was skipped, even though the other puzzles were printed.
    return scan.skippedCount == 0 ? 0 : 1;
}
