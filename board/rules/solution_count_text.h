#pragma once
// The words the status bar uses for the number of fillings of the board.
#include <string>

#include "solution_count.h"

namespace rules {

inline constexpr const char* kCountingText = "解: 計算中";

// The text of a finished count; a stopped count has none ("").
std::string SolutionCountText(SolutionCount count);

}  // namespace rules
