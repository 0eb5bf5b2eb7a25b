#pragma once
// Rows, columns and boxes of the 9x9 board as lists of cell indices and as
// band masks, and the peer rule, stated once for the whole engine.
#include <array>
#include <bit>
#include <cstdint>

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

// Two distinct cells are peers when they share a row, a column or a box: a
// digit placed in one may not stand in the other. Every peer table of the
// engine is built from this one rule.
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

// Band masks: the board as three bands of three rows, each a 27-bit word with
// bit row-in-band * 9 + column; cell = band * 27 + bit.
inline constexpr std::uint32_t kBandCells = (1u << 27) - 1;
inline constexpr std::uint32_t kColumnInBand = 1u | 1u << 9 | 1u << 18;  // column 0
inline constexpr std::uint32_t kBoxInBand = 7u | 7u << 9 | 7u << 18;     // box 0 of the band

// The peers of each cell as masks over the three bands.
constexpr std::array<std::array<std::uint32_t, 3>, 81> MakePeerBands()
{
    std::array<std::array<std::uint32_t, 3>, 81> table{};
    for (int a = 0; a < 81; ++a)
        for (int b = 0; b < 81; ++b)
            if (ArePeers(a, b))
                table[a][b / 27] |= 1u << (b % 27);
    return table;
}

inline constexpr auto kPeerBands = MakePeerBands();

// Of the open cells (each band's as a band mask), the one with the fewest
// candidates, the first in reading order on a tie; its candidates go to
// *candidates. -1 when no cell is open. Both board types guess here when no
// cell has two candidates.
template <class Board>
int FewestCandidatesCell(const Board& board, const std::uint32_t (&open)[3], std::uint32_t* candidates)
{
    int best = -1;
    int fewest = 10;
    for (int band = 0; band < 3; ++band)
        for (std::uint32_t cells = open[band]; cells; cells &= cells - 1) {
            const int cell = band * 27 + std::countr_zero(cells);
            const std::uint32_t digits = board.Candidates(cell);
            const int count = std::popcount(digits);
            if (count < fewest) {
                fewest = count;
                best = cell;
                *candidates = digits;
            }
        }
    return best;
}

}  // namespace board_geometry
