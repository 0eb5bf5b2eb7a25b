#pragma once
// The solving path from the command line: `sudoku --path FILE` (`-`:
// standard input) prints, for every puzzle of FILE, the steps the rater
// takes from the givens to the solution, without opening a window.
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "rate.h"
#include "step.h"

namespace rules {

// "r3c5=4 r1c5-4 r2c5-48": what a step places, then what it strikes, each
// cell once.
std::string StepChangesText(const logic::Step& step);

// One line of the path: "12 ポインティング (Pointing) 2.6 r2c5-4 r2c6-4".
std::string PathStepLine(int number, const logic::Step& step);

// The block of one puzzle: its text, a line per step of its rating, then,
// when the path stops short, why, and an empty line.
std::string PathBlock(const std::string& puzzle, const logic::PuzzleRating& rating);

// The exit status when the arguments ask for paths: 0 after one block per
// puzzle on `output`, in the file's order, lines that are no puzzle named
// on `errors` with their number; 1 with a one-line reason on `errors` for
// an unreadable file or a bad option. Nothing when the arguments do not ask
// for paths. `input` stands for standard input.
std::optional<int> RunPathCommandLine(int argc, const char* const argv[], std::istream& input,
                                      std::ostream& output, std::ostream& errors);

}  // namespace rules
