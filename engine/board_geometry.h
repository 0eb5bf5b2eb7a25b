#pragma once
// Rows, columns and boxes of the 9x9 board as lists of cell indices.
#include <array>

namespace board_geometry {

// Units 0..8 are the rows, 9..17 the columns, 18..26 the boxes.
inline constexpr int kUnitCount = 27;

constexpr std::array<std::array<int, 9>, kUnitCount> MakeUnits()
{
    std::array<std::array<int, 9>, kUnitCount> units{};
    for (int i = 0; i < 9; ++i)
        for (int k = 0; k < 9; ++k) {
            units[i][k] = i * 9 + k;
            units[9 + i][k] = k * 9 + i;
            units[18 + i][k] = (i / 3 * 3 + k / 3) * 9 + i % 3 * 3 + k % 3;
        }
    return units;
}

inline constexpr auto kUnits = MakeUnits();

constexpr bool ArePeers(int a, int b)
{
    const int ra = a / 9, ca = a % 9, rb = b / 9, cb = b % 9;
    return a != b && (ra == rb || ca == cb || (ra / 3 == rb / 3 && ca / 3 == cb / 3));
}

// The 20 other cells that share a row, column or box with each cell.
constexpr std::array<std::array<int, 20>, 81> MakePeers()
{
    std::array<std::array<int, 20>, 81> peers{};
    for (int a = 0; a < 81; ++a) {
        int n = 0;
        for (int b = 0; b < 81; ++b)
            if (ArePeers(a, b))
                peers[a][n++] = b;
    }
    return peers;
}

inline constexpr auto kPeers = MakePeers();

}  // namespace board_geometry
