#pragma once
// The words of an interactive solve: the question after each solution and
// the notice at the end, each with its caption and its buttons.
#include <string>

namespace rules {

inline constexpr const char* kSolverCaption = "Morvasta solver";
inline constexpr const char* kResolverCaption = "Morvasta resolver";

struct Message {
    std::string text;  // UTF-8
    std::string caption;
    bool withCancel = false;  // "OK" and "キャンセル" rather than "OK" alone
};

// After each solution: OK searches on, キャンセル stops.
Message NextSolutionQuestion();
// When no further solution exists.
Message NoMoreSolutionsNotice();

}  // namespace rules
