#pragma once
// What follows a change of the board: the solution count starts afresh and
// the wrong-digit marks go, but only when the board's values really differ
// from those last counted. Commands that only move the focus or change the
// status text leave the count and the marks standing.
#include <array>
#include <cstdint>
#include <optional>

namespace rules {

using BoardValues = std::array<std::int32_t, 81>;

// True when nothing has been counted yet or `now` differs from `counted`.
bool RestartsCount(const std::optional<BoardValues>& counted, const BoardValues& now);

}  // namespace rules
