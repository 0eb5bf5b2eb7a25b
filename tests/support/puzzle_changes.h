#pragma once
// Changing a puzzle in the ways that keep it the same puzzle, at random:
// for the canonical form's tests and its benchmark.
#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>

#include "board_text.h"

// A random change of the kinds that keep a puzzle the same: turning over
// the main diagonal, band, row-in-band, stack and column-in-stack orders,
// and renaming the digits.
inline Board RandomlyChanged(const Board& board, std::mt19937& random)
{
    const auto order = [&random](int count) {
        std::array<int, 9> items{};
        std::iota(items.begin(), items.begin() + count, 0);
        std::shuffle(items.begin(), items.begin() + count, random);
        return items;
    };
    const auto lineOrder = [&order]() {
        const std::array<int, 9> groups = order(3);
        std::array<int, 9> lines{};
        for (int g = 0; g < 3; ++g) {
            const std::array<int, 9> within = order(3);
            for (int i = 0; i < 3; ++i)
                lines[3 * g + i] = 3 * groups[g] + within[i];
        }
        return lines;
    };
    const std::array<int, 9> rows = lineOrder();
    const std::array<int, 9> columns = lineOrder();
    const std::array<int, 9> names = order(9);
    const bool turn = random() % 2 == 1;
    Board changed{};
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 9; ++column) {
            const int source = turn ? columns[column] * 9 + rows[row] : rows[row] * 9 + columns[column];
            const std::int32_t value = board[source];
            changed[row * 9 + column] = value >= 1 && value <= 9 ? names[value - 1] + 1 : 0;
        }
    }
    return changed;
}

inline int GivenCount(const Board& board)
{
    return static_cast<int>(std::count_if(board.begin(), board.end(), [](std::int32_t v) { return v >= 1 && v <= 9; }));
}
