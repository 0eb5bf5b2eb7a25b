#pragma once
// A few puzzles with one solution each, from the benchmark corpora (17-clue
// puzzles, generated minimal ones and very hard ones), and helpers that
// change a puzzle in the ways that keep it the same puzzle.
#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>

#include "board_text.h"

inline const char* const kSamplePuzzles[] = {
    ".................1.....2.3......3.2...1.4......5....6..3......4.7..8...962...7...",
    "................12..3..4........53...1...6...72...........2..7..8..1....4..8..9..",
    "................12..3.45.........4.3...2.....16.7........1...6...4.....58....7...",
    "..............1..2..3....4.........5.....21.6.47.........78..3.1...3....6...4....",
    "..............1.23..4.56......2.......1...4...3..........7....14.....6..85.3.....",
    "........1.......23..4..5........67......3.....58...4.......96.....8.4...31.......",
    ".........5.43.......89...158....7....3..2.......16.....1.5...68......79.72..3.1..",
    "..6.18....4..7..5...8.....3.978..4....423.........6.8........3.129.....6.....2..4",
    "......2.52.....97.351.........81.5......2...414.3..8...3........6.4.5..2..7.3....",
    "..98..7..5........4...5692.83..4...2.2.....7.....68.3..........3.79..8..9..5.....",
    "...6..4.1....18.36.6.3...9....9.72.4..5......6.2....83.28.49......2..9...........",
    "........8..3...4...9..2..6.....79.......612...6.5.2.7...8...5...1.....2.4.5.....3",
};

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
