// Ratings from the command line: puzzles read as they come, rated on worker
// threads and printed in the file's order as soon as they are done.
#include "rate_command_line.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>

#include "ordered_work.h"
#include "parent_console.h"
#include "puzzle_line_reader.h"
#include "rate.h"
#include "step_text.h"

namespace rules {

namespace {

using command_line::PuzzleLine;
using command_line::PuzzleLineReader;

struct Options {
    std::string file;
    int threads = 0;
};

std::string RatingLine(const PuzzleLine& puzzle)
{
    const logic::PuzzleRating rating = logic::Rate(puzzle.cells);
    switch (rating.verdict) {
    case logic::Verdict::Rated:
        if (rating.steps.empty())
            return puzzle.text + " 解済み";
        return puzzle.text + " " + RatingText(rating.er) + "/" + RatingText(rating.ep) + "/" + RatingText(rating.ed) + " " +
               TechniqueName(rating.hardest);
    case logic::Verdict::NoSolution:
        return puzzle.text + " 解なし";
    case logic::Verdict::SeveralSolutions:
        return puzzle.text + " 解が複数";
    case logic::Verdict::Stopped:
        break;
    }
    return puzzle.text + " 評価できません";
}

// The options after `--rate`, or a one-line reason.
std::optional<Options> ParseOptions(int argc, const char* const argv[], std::string& reason)
{
    Options options;
    bool haveFile = false;
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--threads") {
            if (i + 1 >= argc) {
                reason = "--threads N: a number of threads is needed";
                return std::nullopt;
            }
            const std::string_view value = argv[++i];
            int threads = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), threads);
            if (error != std::errc() || end != value.data() + value.size() || threads < 1 || threads > 1024) {
                reason = "--threads " + std::string(value) + ": the number of threads must be 1 to 1024";
                return std::nullopt;
            }
            options.threads = threads;
        } else if (arg.size() > 1 && arg[0] == '-') {
            reason = std::string(arg) + ": unknown option";
            return std::nullopt;
        } else if (haveFile) {
            reason = "--rate FILE: one file name only";
            return std::nullopt;
        } else {
            options.file = arg;
            haveFile = true;
        }
    }
    if (!haveFile) {
        reason = "--rate FILE: a file name (or - for standard input) is needed";
        return std::nullopt;
    }
    return options;
}

// Rates the puzzles of `input` as they are read and prints each line as
// soon as it and those before it are done. The exit status.
int RateAll(std::istream& input, const std::string& name, int threads, std::ostream& output, std::ostream& errors)
{
    command_line::OrderedWork work(threads, std::size_t(threads) * 4, [&output](const std::string& line) {
        output << line << '\n' << std::flush;
        return bool(output);
    });
    PuzzleLineReader reader(input);
    std::size_t badLines = 0;
    PuzzleLineReader::Kind kind;
    while ((kind = reader.Next()) != PuzzleLineReader::Kind::End && kind != PuzzleLineReader::Kind::NotText) {
        if (kind == PuzzleLineReader::Kind::NotPuzzle) {
            // A file that is mostly no puzzles gets a few lines, not one a line.
            if (++badLines <= kNamedBadLines)
                errors << "sudoku: line " << reader.lineNumber() << ": not a puzzle of 81 cells (1-9, . or 0), skipped\n";
        } else if (!work.Add([puzzle = reader.puzzle()] { return RatingLine(puzzle); })) {
            break;
        }
    }
    const bool written = work.Finish();
    if (badLines > kNamedBadLines)
        errors << "sudoku: " << badLines - kNamedBadLines << " more lines without a puzzle skipped\n";
    if (!written || !output.flush()) {
        errors << "sudoku: standard output cannot be written\n";
        return 1;
    }
    if (kind == PuzzleLineReader::Kind::NotText) {
        errors << "sudoku: " << name << ": not a text file (a control character on line " << reader.lineNumber() + 1 << ")\n";
        return 1;
    }
    return 0;
}

}  // namespace

std::optional<int> RunRateCommandLine(int argc, const char* const argv[], std::istream& input,
                                      std::ostream& output, std::ostream& errors)
{
    if (argc < 2 || std::string_view(argv[1]) != "--rate")
        return std::nullopt;
    UseParentConsoleForOutput();
    std::string reason;
    const std::optional<Options> options = ParseOptions(argc, argv, reason);
    if (!options) {
        errors << "sudoku: " << reason << "\n";
        return 1;
    }
    const int threads = options->threads ? options->threads
                                         : std::max(1, int(std::thread::hardware_concurrency()));
    if (options->file == "-")
        return RateAll(input, "standard input", threads, output, errors);
    std::error_code error;
    std::ifstream file;
    if (!std::filesystem::is_directory(options->file, error))
        file.open(options->file, std::ios::binary);
    if (!file.is_open()) {
        errors << "sudoku: " << options->file << ": cannot be read\n";
        return 1;
    }
    // A binary file is refused before any of its "lines" is reported.
    if (std::filesystem::is_regular_file(options->file, error) && !command_line::BeginsAsText(file)) {
        errors << "sudoku: " << options->file << ": not a text file\n";
        return 1;
    }
    return RateAll(file, options->file, threads, output, errors);
}

}  // namespace rules
