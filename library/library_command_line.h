#pragma once
// The library's command line: `sudoku --import FILE` and `sudoku --export
// FILE` work on sudoku.db in the current directory without opening a window.
#include <optional>
#include <ostream>

// The exit status when the arguments ask for an import or an export: 0 on
// success, with what was done on one line of `output`; 1 with a one-line
// reason on `errors` otherwise. Nothing when they do not ask for either,
// and the program starts as usual.
std::optional<int> RunLibraryCommandLine(int argc, const char* const argv[], std::ostream& output,
                                         std::ostream& errors);
