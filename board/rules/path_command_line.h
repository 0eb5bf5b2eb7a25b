#pragma once
// The solving path as text, for `sudoku --path FILE` and the copy of the
// 解き方 window: for every puzzle, the steps the rater takes from the givens
// to the solution.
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

}  // namespace rules
