#pragma once
// What a screen reader says for a cell: its place on the board, and whether
// it is one of the problem's givens ("3行5列", "3行5列 問題").
#include <string>

namespace rules {

std::string CellName(int cell, bool given);

}  // namespace rules
