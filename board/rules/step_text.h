#pragma once
// The words for the logic engine's techniques and steps: each technique's
// name in Japanese with the English name solvers search for ("ヒドゥンシングル
// (Hidden Single)"), and a short Japanese explanation of a step built from
// its data. Cells are named as for screen readers ("3行7列").
#include <string>

#include "step.h"
#include "technique.h"

namespace rules {

std::string TechniqueName(logic::Technique technique);

// "3行", "7列", "ブロック5" for units 0..26 (rows, columns, boxes).
std::string UnitName(int unit);

// One or two sentences: why the step holds and what it changes.
std::string DescribeStep(const logic::Step& step);

// A rating in tenths as the scale writes it: 23 is "2.3".
std::string RatingText(logic::Rating rating);

}  // namespace rules
