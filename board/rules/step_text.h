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

// The whole step for a person, several lines: why it holds, told for its
// technique (the rectangle or loop a uniqueness step avoids, the cell that
// breaks the grave, the combinations aligned exclusion rules out, a chain
// link by link: "r3c1 が 5 でなければ r3c7 が 5", a forcing chain branch by
// branch), and what it changes.
std::string ExplainStep(const logic::Step& step);

// The chain(s) of the step in the forums' Eureka notation, e.g.
// "(5)r3c1=(5)r3c7-(5)r8c7=(5)r8c2-(5)r3c1": "=" a strong link, "-" a weak
// one, "=>" a link from on to on and "=>~" from off to off (dynamic chains);
// a piece that does not go on from the last node starts after "; ", each
// branch of a forcing chain on a line of its own. Empty without links.
std::string EurekaNotation(const logic::Step& step);

// A rating in tenths as the scale writes it: 23 is "2.3".
std::string RatingText(logic::Rating rating);

}  // namespace rules
