#pragma once
// Rating puzzles from the command line: `sudoku --rate FILE [--threads N]`
// rates every puzzle of FILE (`-`: standard input) on the published
// difficulty scale without opening a window.
#include <array>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace rules {

// A puzzle of a file given on the command line.
struct PuzzleLine {
    int number;
    std::string text;  // as written
    std::array<int, 81> cells;
};

// The puzzles of `in`, a line each (the line's first word: 81 cells of
// 1-9, '.' or '0'); blank lines and lines starting with '#' pass silently,
// other lines that hold no puzzle are named on `errors`.
std::vector<PuzzleLine> ReadPuzzleLines(std::istream& in, std::ostream& errors);

// The exit status when the arguments ask for ratings: 0 after one line per
// puzzle on `output`, in the file's order ("<puzzle> 7.2/1.2/1.2 <hardest
// technique>", or "<puzzle> 解なし" / "解が複数" / "評価できません"), lines
// that are no puzzle named on `errors` with their number; 1 with a one-line
// reason on `errors` for an unreadable file or a bad option. Nothing when
// the arguments do not ask for ratings. `input` stands for standard input.
std::optional<int> RunRateCommandLine(int argc, const char* const argv[], std::istream& input,
                                      std::ostream& output, std::ostream& errors);

}  // namespace rules
