#pragma once
// The small pieces of wording the explanations of steps share: cells,
// digits, units and what a step changes. No Qt, no UI.
#include <cstddef>
#include <string>
#include <vector>

#include "step.h"

namespace rules {

// "3行5列"
std::string Cell(int cell);
// "r3c5", as solvers write a cell in chains and paths.
std::string CellCode(int cell);
// "3行5列、3行6列"
std::string CellList(const std::vector<int>& cells);
// "3と5" for a digit mask.
std::string DigitList(logic::DigitMask digits);
// Units from..from + count - 1 of `units`: "3行、7行".
std::string UnitList(const std::vector<int>& units, std::size_t from, std::size_t count);
// "3行5列 に 4 が入ります。" / "4 を 3行5列、3行6列 から消せます。" by digit.
std::string Changes(const logic::Step& step);

}  // namespace rules
