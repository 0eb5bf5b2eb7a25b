#pragma once
// `sudoku --canonical FILE` prints the canonical form of every puzzle in
// FILE (standard input for "-"), one line each in the file's order, without
// opening a window or touching the library.
#include <istream>
#include <optional>
#include <ostream>

// The exit status when the arguments ask for canonical forms: 0 when every
// line of the file was read, 1 when the file could not be read or some
// lines held no puzzle (those are named on `errors` and skipped; the other
// puzzles are still printed). Nothing when the arguments ask for something
// else. `input` is read for "-".
std::optional<int> RunCanonicalCommandLine(int argc, const char* const argv[], std::istream& input,
                                           std::ostream& output, std::ostream& errors);
