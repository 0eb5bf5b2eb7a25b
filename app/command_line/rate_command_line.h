#pragma once
// Rating puzzles from the command line: `sudoku --rate FILE [--threads N]`
// rates every puzzle of FILE (`-`: standard input) on the published
// difficulty scale without opening a window.
#include <cstddef>
#include <istream>
#include <optional>
#include <ostream>

namespace rules {

// Lines without a puzzle named one by one; the rest are counted in one line.
inline constexpr std::size_t kNamedBadLines = 10;

// The exit status when the arguments ask for ratings: 0 after one line per
// puzzle on `output`, in the file's order ("<puzzle> 7.2/1.2/1.2 <hardest
// technique>", or "<puzzle> 解なし" / "解が複数" / "評価できません"), lines
// that are no puzzle named on `errors` with their number; 1 with a one-line
// reason on `errors` for an unreadable file or a bad option. Nothing when
// the arguments do not ask for ratings. `input` stands for standard input.
std::optional<int> RunRateCommandLine(int argc, const char* const argv[], std::istream& input,
                                      std::ostream& output, std::ostream& errors);

}  // namespace rules
