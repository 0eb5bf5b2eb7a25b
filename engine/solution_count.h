#pragma once
// How many fillings a board has, counted up to two, and the words the status
// bar uses for it. The fillings are the ones the solver reports for the board
// taken as problem: every value other than 0 stays, givens are not checked
// against each other, so a board without an empty cell counts as one filling
// whatever its digits.
#include <array>
#include <cstdint>
#include <string>

enum class SolutionCount { None, One, TwoOrMore, Stopped };

// Stopped when the search running on this thread was asked to stop
// (SearchStopRequested) before it could finish. Touches no global board.
SolutionCount CountFillings(const std::array<std::int32_t, 81>& cells);

inline constexpr const char* kNoSolutionText = "解: なし";
inline constexpr const char* kOneSolutionText = "解: 1つ";
inline constexpr const char* kSeveralSolutionsText = "解: 2つ以上";
inline constexpr const char* kCountingText = "解: 計算中";

// The status-bar text of a finished count; a stopped count has none ("").
std::string SolutionCountText(SolutionCount count);
