#pragma once
// A puzzle's cells from its 81-character text, and its one solution as the
// engine finds it, for the tests that check each step against it.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "board_search.h"
#include "standard_board.h"

namespace logic_test {

inline std::array<int, 81> CellsOf(const std::string& text)
{
    std::array<int, 81> cells{};
    for (int i = 0; i < 81; ++i)
        cells[i] = text[i] >= '1' && text[i] <= '9' ? text[i] - '0' : 0;
    return cells;
}

// Expects exactly one solution.
inline std::array<int, 81> SolutionOf(const std::array<int, 81>& cells)
{
    std::array<std::int32_t, 81> given{};
    for (int i = 0; i < 81; ++i)
        given[i] = cells[i];
    StandardBoard start, first;
    EXPECT_TRUE(start.Init(given.data()));
    EXPECT_EQ(CountSolutions(start, 2, &first), 1);
    std::array<std::int32_t, 81> solved{};
    first.Write(solved.data());
    std::array<int, 81> solution{};
    for (int i = 0; i < 81; ++i)
        solution[i] = solved[i];
    return solution;
}

}  // namespace logic_test
