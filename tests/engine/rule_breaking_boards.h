#pragma once
// Boards that break the Sudoku rule in their givens, of the kinds that reach
// the solver from a cell's right-click paste, a hand-edited sudoku.db or an
// import: a digit given twice in a row, column or box, or a value outside
// 1..9. Shared by the engine's differential test against the oracle and by
// bench/make_boards. The random numbers come from std::mt19937 through the
// helpers below only (no standard distributions, whose results differ
// between libraries), so a seed gives the same boards everywhere.
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace rule_breaking {

using Board = std::array<std::int32_t, 81>;
using Rng = std::mt19937;

inline int Pick(Rng& rng, int low, int high)
{
    return low + static_cast<int>(rng() % static_cast<std::uint32_t>(high - low + 1));
}

template <class T, std::size_t N>
void Shuffle(std::array<T, N>& items, Rng& rng)
{
    for (int i = static_cast<int>(N) - 1; i > 0; --i)
        std::swap(items[i], items[Pick(rng, 0, i)]);
}

inline Board FromText(const std::string& text)
{
    Board board{};
    for (int i = 0; i < 81; ++i)
        board[i] = text[i] >= '1' && text[i] <= '9' ? text[i] - '0' : 0;
    return board;
}

// A few hard puzzles (every 31st of puzzles6_forum_hardest_1106) and minimal
// ones (every 400th of random_minimal_5000.txt), for builds without the corpora.
inline const std::vector<std::string>& HardPuzzles()
{
    static const std::vector<std::string> puzzles = {
        "........8..3...4...9..2..6.....79.......612...6.5.2.7...8...5...1.....2.4.5.....3",
        ".....6..5.1.....2...9.3.4......7......48.9...8..4.39....7.8.3...5.....1.2.......6",
        "1.......2....1..3...5..34....2..1..4....8.7..6..9.......1..5.4.8.....5..9...6....",
        "...2....871......9..6.9.5....8.6...5.....23...4....6....9.3..5.4....1........7...",
        "...1....9.......85..9.5..6...5.3...6.7...2...1..4.......3.8..9..2...73..4........",
        ".2....7..4....9.3.6..723.4...85.........1....9....4.6..94....5.5.....6.3.....5...",
        "1...5.7....7..9.3......7..4.8......3..4....2.6..5..9....8.1.....1..6...29....51..",
        "1..4..7....6....2.....3...5.....5..6....24.3.8..1..4....7...9...149.....9....8...",
        "1..4..7....71.9...6...7....2......5...1.6.4.....3....8..6.4.9..5......2..8......3",
        "......7....71.9...68..7......1.6.8...6.....42.....2.....6.9.1..54......3.1.3...5.",
        "1....6.8.....8.2...9..7......4.....35..6...7...9.....2..5..1..48...6..5......53..",
        ".....6..9..67...3.79...3....1...7.5...752......5.....2..167..2......14..8........",
    };
    return puzzles;
}

inline const std::vector<std::string>& MinimalPuzzles()
{
    static const std::vector<std::string> puzzles = {
        "..183.2....9........8..23.7.......3.81.45..6..7..9...8..76...2.....4.1..3......4.",
        ".7.....6..418.....6.91.....9....64.8.82.4...3.3.9..12.3...79................12..4",
        "..2.1.....5.9.6.8.......319824.7........8..6..9.3..2....5..2...679..85...........",
        "..8......9...1...26.5...3..2.967.......5.4.....63..85.5..2...........1....2.6.9.3",
        "..5..26.87..........1...29..6....8.4..2.....53.8....7....14......98.....4...6.1..",
        "..16.8.4....9.....4....1........5..3.734.......9.2.5...87....1.3...5........1.6.9",
        ".3.....9..2.4.......47892........65...8....1467.8.5....53.....9..75.....4....2...",
        ".8...2.........3...91....68.6.41......8..3.7....5.78...27.4.......7.1...1....6.34",
        "3.49.......92.......7.3...5.1....9.7..3..8...5....2.8.....7.6.3.........87.5.....",
        ".....1..8...5..4.7..36.....1...6.9..6..947.2......83...5..34....87....9..........",
        "96......8...4..5.....1...265....3.8..1....2..8.4..5..1.3.7.4..........9.149..2..5",
        "1.348.7....8.......4...2.5..37..49.....8.......6.79..1...3.8......9....3.61.258..",
    };
    return puzzles;
}

// A valid complete board: a fixed pattern with its digits, rows inside
// bands, bands, columns inside stacks and stacks shuffled.
inline Board RandomSolution(Rng& rng)
{
    std::array<int, 9> digits{1, 2, 3, 4, 5, 6, 7, 8, 9};
    Shuffle(digits, rng);
    auto lines = [&rng] {
        std::array<int, 3> groups{0, 1, 2};
        Shuffle(groups, rng);
        std::array<int, 9> order{};
        for (int g = 0; g < 3; ++g) {
            std::array<int, 3> inside{0, 1, 2};
            Shuffle(inside, rng);
            for (int k = 0; k < 3; ++k)
                order[g * 3 + k] = groups[g] * 3 + inside[k];
        }
        return order;
    };
    const auto rows = lines();
    const auto columns = lines();
    Board board{};
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            board[r * 9 + c] = digits[(rows[r] * 3 + rows[r] / 3 + columns[c]) % 9];
    return board;
}

inline void Blank(Board& board, int count, Rng& rng)
{
    std::array<int, 81> cells{};
    for (int i = 0; i < 81; ++i)
        cells[i] = i;
    Shuffle(cells, rng);
    for (int i = 0; i < count; ++i)
        board[cells[i]] = 0;
}

inline bool SharesUnit(int a, int b)
{
    const int ra = a / 9, ca = a % 9, rb = b / 9, cb = b % 9;
    return a != b && (ra == rb || ca == cb || (ra / 3 == rb / 3 && ca / 3 == cb / 3));
}

// A cell of the same row, column or box as `cell` (one of the three picked first).
inline int PeerOf(int cell, Rng& rng)
{
    const int row = cell / 9, column = cell % 9;
    for (;;) {
        int other = 0;
        switch (Pick(rng, 0, 2)) {
        case 0: other = row * 9 + Pick(rng, 0, 8); break;
        case 1: other = Pick(rng, 0, 8) * 9 + column; break;
        default: other = (row / 3 * 3 + Pick(rng, 0, 2)) * 9 + column / 3 * 3 + Pick(rng, 0, 2); break;
        }
        if (other != cell)
            return other;
    }
}

// All pairs of cells that share a unit (810), in a fixed order.
inline const std::vector<std::pair<int, int>>& PeerPairs()
{
    static const std::vector<std::pair<int, int>> pairs = [] {
        std::vector<std::pair<int, int>> all;
        for (int a = 0; a < 81; ++a)
            for (int b = a + 1; b < 81; ++b)
                if (SharesUnit(a, b))
                    all.emplace_back(a, b);
        return all;
    }();
    return pairs;
}

// Two equal givens in one row, column or box of an empty board.
inline Board Pair(int a, int b, int digit)
{
    Board board{};
    board[a] = board[b] = digit;
    return board;
}

inline Board RandomPair(Rng& rng)
{
    const auto& pairs = PeerPairs();
    const auto [a, b] = pairs[Pick(rng, 0, static_cast<int>(pairs.size()) - 1)];
    return Pair(a, b, Pick(rng, 1, 9));
}

// A few random givens, then one to three of them copied to a peer cell.
inline Board SparseWithPairs(Rng& rng)
{
    Board board{};
    std::vector<int> givens;
    for (int n = Pick(rng, 3, 14); n > 0; --n) {
        const int cell = Pick(rng, 0, 80);
        board[cell] = Pick(rng, 1, 9);
        givens.push_back(cell);
    }
    for (int n = Pick(rng, 1, 3); n > 0; --n) {
        const int cell = givens[Pick(rng, 0, static_cast<int>(givens.size()) - 1)];
        board[PeerOf(cell, rng)] = board[cell];
    }
    return board;
}

// In one to three rows, a given of the row copied to an empty cell of the row.
inline Board WithRepeatedInRows(Board board, Rng& rng)
{
    for (int n = Pick(rng, 1, 3); n > 0; --n) {
        const int row = Pick(rng, 0, 8);
        std::vector<int> filled, empty;
        for (int c = 0; c < 9; ++c)
            (board[row * 9 + c] ? filled : empty).push_back(row * 9 + c);
        if (filled.empty() || empty.empty())
            continue;
        board[empty[Pick(rng, 0, static_cast<int>(empty.size()) - 1)]] =
            board[filled[Pick(rng, 0, static_cast<int>(filled.size()) - 1)]];
    }
    return board;
}

// One to four extra givens, any digit, in empty cells.
inline Board WithExtraGivens(Board board, Rng& rng)
{
    for (int n = Pick(rng, 1, 4); n > 0; --n) {
        int cell = Pick(rng, 0, 80);
        while (board[cell])
            cell = (cell + 1) % 81;
        board[cell] = Pick(rng, 1, 9);
    }
    return board;
}

// A solved grid with the digits of two cells swapped, then blanked.
inline Board SwappedAndBlanked(Rng& rng)
{
    Board board = RandomSolution(rng);
    int a = Pick(rng, 0, 80), b = Pick(rng, 0, 80);
    while (board[a] == board[b])
        b = Pick(rng, 0, 80);
    std::swap(board[a], board[b]);
    Blank(board, Pick(rng, 25, 60), rng);
    return board;
}

// Values outside 1..9, as a damaged record brings them in (a byte minus
// '0'); each is a printable character in a board file (':', '/', 'A', '!',
// 'Z', 'z', '-', 'D').
inline Board Damaged(Board board, Rng& rng)
{
    static const std::int32_t odd[] = {10, -1, 17, -15, 42, 74, -3, 20};
    for (int n = Pick(rng, 1, 4); n > 0; --n)
        board[Pick(rng, 0, 80)] = odd[Pick(rng, 0, 7)];
    return board;
}

inline Board DamagedPuzzle(Rng& rng)
{
    Board board = RandomSolution(rng);
    Blank(board, Pick(rng, 30, 60), rng);
    return Damaged(board, rng);
}

// Harsher than the kinds above: 0 to 30 random givens, then 1 to 4 cells
// given a digit that a peer repeats (a given copied, or a new digit in both),
// and in one board of four 1 to 4 values outside 1..9 as well.
inline Board HarshMix(Rng& rng)
{
    Board board{};
    for (int n = Pick(rng, 0, 30); n > 0; --n)
        board[Pick(rng, 0, 80)] = Pick(rng, 1, 9);
    for (int n = Pick(rng, 1, 4); n > 0; --n) {
        const int cell = Pick(rng, 0, 80);
        if (board[cell] < 1 || board[cell] > 9)
            board[cell] = Pick(rng, 1, 9);
        board[PeerOf(cell, rng)] = board[cell];
    }
    if (Pick(rng, 0, 3) == 0)
        board = Damaged(board, rng);
    return board;
}

}  // namespace rule_breaking
