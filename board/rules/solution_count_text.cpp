/*
 * Maps each finished solution count to its status-bar text. Stopped, or a value outside the
 * enumerators, yields an empty string.
 */
#include "solution_count_text.h"

namespace rules {

std::string SolutionCountText(SolutionCount count)
{
    switch (count) {
    case SolutionCount::None:
        return "解: なし";
    case SolutionCount::One:
        return "解: 1つ";
    case SolutionCount::TwoOrMore:
        return "解: 2つ以上";
    case SolutionCount::Stopped:
        break;
    }
    return {};
}

}  // namespace rules
