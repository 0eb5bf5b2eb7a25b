// Ratings from the command line, spread over worker threads and printed in
// the file's order.
#include "rate_command_line.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "parent_console.h"
#include "rate.h"
#include "step_text.h"

namespace rules {

namespace {

// A threads value of 0 means no --threads was given, and the run then uses the hardware thread
// count.
struct Options {
    std::string file;
    int threads = 0;
};

// A puzzle is the line's first word: 81 cells of 1-9, '.' or '0'.
std::optional<std::array<int, 81>> ParsePuzzle(std::string_view word)
{
    // Only exactly 81 characters can be a puzzle; '.' and '0' leave the cell at 0.
    if (word.size() != 81)
        return std::nullopt;
    std::array<int, 81> cells{};
    for (int i = 0; i < 81; ++i) {
        const char c = word[i];
        if (c >= '1' && c <= '9')
            cells[i] = c - '0';
        else if (c != '.' && c != '0')
            return std::nullopt;
    }
    return cells;
}

std::string RatingLine(const PuzzleLine& puzzle)
{
    const logic::PuzzleRating rating = logic::Rate(puzzle.cells);
    switch (rating.verdict) {
    case logic::Verdict::Rated:
        // The puzzle is echoed as written (puzzle.text), so its '.' or '0' cells appear unchanged
        // in the output.
        return puzzle.text + " " + RatingText(rating.er) + "/" + RatingText(rating.ep) + "/" + RatingText(rating.ed) + " " +
               TechniqueName(rating.hardest);
    case logic::Verdict::NoSolution:
        return puzzle.text + " 解なし";
    case logic::Verdict::SeveralSolutions:
        return puzzle.text + " 解が複数";
    case logic::Verdict::NoStep:
    case logic::Verdict::Stopped:
        break;
    }
    // NoStep and Stopped share the generic text.
    return puzzle.text + " 評価できません";
}

// The options after `--rate`, or a one-line reason.
std::optional<Options> ParseOptions(int argc, const char* const argv[], std::string& reason)
{
    Options options;
    bool haveFile = false;
    // Scanning starts at argv[2] because argv[1] has already been checked to be --rate.
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--threads") {
            if (i + 1 >= argc) {
                reason = "--threads N: a number of threads is needed";
                return std::nullopt;
            }
            // The ++i consumes the value so it is not read again as the file name.
            const std::string_view value = argv[++i];
            int threads = 0;
            // from_chars must consume the whole value. "4x" fails on end, and "0" or "2000" fail
            // on the range.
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

std::vector<std::string> RateAll(const std::vector<PuzzleLine>& puzzles, int threads)
{
    // Each result goes to its own index, so the output keeps file order whichever thread finishes
    // first.
    std::vector<std::string> lines(puzzles.size());
    std::atomic<std::size_t> next{0};
    // The atomic counter hands out each index once, and a thread stops when it draws an index past
    // the end.
    auto work = [&] {
        for (std::size_t i = next++; i < puzzles.size(); i = next++)
            lines[i] = RatingLine(puzzles[i]);
    };
    std::vector<std::thread> workers;
    // The calling thread works too, so at most threads - 1 extra threads start, and never more
    // than the puzzles allow. With 8 threads and 3 puzzles, 2 extra threads start.
    for (int t = 1; t < threads && std::size_t(t) < puzzles.size(); ++t)
        workers.emplace_back(work);
    work();
    // The workers must be joined before returning, because the lambda holds lines, puzzles and
    // next by reference.
    for (std::thread& worker : workers)
        worker.join();
    return lines;
}

}  // namespace

// The puzzles of `in`; blank lines and lines starting with '#' pass
// silently, other lines that hold no puzzle are named on `errors`.
std::vector<PuzzleLine> ReadPuzzleLines(std::istream& in, std::ostream& errors)
{
    std::vector<PuzzleLine> puzzles;
    std::string line;
    // number counts every line read, skipped ones included, so messages give the file's own line
    // numbers.
    for (int number = 1; std::getline(in, line); ++number) {
        // Leading spaces, tabs and carriage returns are skipped. A line with nothing else, or
        // whose first word starts with '#', is ignored.
        const std::size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#')
            continue;
        const std::size_t end = line.find_first_of(" \t\r", start);
        // The word runs to the next blank or to the end of the line; the rest of the line is not
        // read.
        const std::string word = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (const auto cells = ParsePuzzle(word))
            puzzles.push_back({number, word, *cells});
        else
            errors << "sudoku: line " << number << ": not a puzzle of 81 cells (1-9, . or 0), skipped\n";
    }
    return puzzles;
}

std::optional<int> RunRateCommandLine(int argc, const char* const argv[], std::istream& input,
                                      std::ostream& output, std::ostream& errors)
{
    // Only an argv[1] of exactly --rate selects this mode; anything else returns nullopt before
    // any console setup.
    if (argc < 2 || std::string_view(argv[1]) != "--rate")
        return std::nullopt;
    UseParentConsoleForOutput();
    std::string reason;
    const std::optional<Options> options = ParseOptions(argc, argv, reason);
    if (!options) {
        errors << "sudoku: " << reason << "\n";
        return 1;
    }
    std::vector<PuzzleLine> puzzles;
    if (options->file == "-") {
        puzzles = ReadPuzzleLines(input, errors);
    } else {
        // The file is opened in binary mode, so '\r' stays in the lines; the trimming treats it as
        // a blank.
        std::ifstream file(options->file, std::ios::binary);
        if (!file) {
            errors << "sudoku: " << options->file << ": cannot be read\n";
            return 1;
        }
        puzzles = ReadPuzzleLines(file, errors);
        // bad() catches a read error partway through. Reaching end of file sets only eof and fail,
        // so it passes.
        if (file.bad()) {
            errors << "sudoku: " << options->file << ": cannot be read\n";
            return 1;
        }
    }
    // hardware_concurrency may report 0, hence the floor of 1.
    const int threads = options->threads ? options->threads
                                         : std::max(1, int(std::thread::hardware_concurrency()));
    for (const std::string& line : RateAll(puzzles, threads))
        output << line << "\n";
    return 0;
}

}  // namespace rules
