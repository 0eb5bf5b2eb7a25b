#pragma once
// A second solver for the engine's tests, written apart from the engine, for
// boards that the plain backtracking reference cannot finish: the same
// fillings (Part 1.2: every empty cell a digit 1..9 that differs from every
// other cell's value in its row, column and box), found by a different method.
#include <array>
#include <cstdint>

struct OracleAnswer {
    bool finished = false;  // false when the node budget ran out
    int count = 0;          // fillings, counted up to 2
    std::array<std::int32_t, 81> first{};   // the smallest in row-major order
    std::array<std::int32_t, 81> second{};  // the next one in that order
};

// `maxNodes` bounds the search nodes over all the questions asked.
OracleAnswer OracleSolve(const std::array<std::int32_t, 81>& problem, long long maxNodes);
