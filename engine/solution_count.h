#pragma once
// How many fillings a board has, counted up to two. The fillings are the
// ones the solver reports for the board taken as problem: every value other
// than 0 stays, givens are not checked against each other, so a board
// without an empty cell counts as one filling whatever its digits.
#include <array>
#include <cstdint>

enum class SolutionCount { None, One, TwoOrMore, Stopped };

// Stopped when the search running on this thread was asked to stop
// (SearchStopRequested) before it could finish. Touches no global board.
SolutionCount CountFillings(const std::array<std::int32_t, 81>& cells);
