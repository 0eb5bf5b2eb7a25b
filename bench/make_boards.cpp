// make_boards KIND COUNT SEED [PUZZLES]
//
// Writes COUNT boards of one kind that breaks the rule in its givens, one a
// line, for solve_corpus: '1'..'9' a given, '.' empty, and a value outside
// 1..9 as the character '0' + value (as a damaged sudoku.db record holds
// it). The same seed gives the same boards on every platform. Kinds:
//   pair      two equal givens in one row, column or box of an empty board;
//             board n takes the n-th of the 810 such pairs of cells (every
//             position once in 810 boards), a random digit
//   sparse    3 to 14 random givens, then 1 to 3 of them copied to a peer
//   hard      a hard puzzle with a given repeated in 1 to 3 of its rows
//   minimal   a minimal puzzle with 1 to 4 random extra givens
//   swapped   a solved grid with two cells' digits swapped, 25 to 60 blanked
//   damaged   a blanked solved grid with 1 to 4 values outside 1..9
//   harsh     0 to 30 random givens, 1 to 4 of them repeated in a peer, and
//             in a quarter of the boards 1 to 4 values outside 1..9 too
// PUZZLES (hard and minimal): a file of puzzles to start from, one a line;
// without it a dozen built-in ones.
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "rule_breaking_boards.h"

namespace rb = rule_breaking;

namespace {

std::string Line(const rb::Board& board)
{
    std::string line(81, '.');
    for (int i = 0; i < 81; ++i)
        if (board[i] != 0)
            line[i] = static_cast<char>('0' + board[i]);
    return line;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::cerr << "usage: make_boards pair|sparse|hard|minimal|swapped|damaged|harsh COUNT SEED [PUZZLES]\n";
        return 2;
    }
    const std::string kind = argv[1];
    const long count = std::atol(argv[2]);
    rb::Rng rng(static_cast<std::uint32_t>(std::strtoul(argv[3], nullptr, 10)));
    std::vector<std::string> puzzles = kind == "hard" ? rb::HardPuzzles() : rb::MinimalPuzzles();
    if (argc > 4) {
        std::ifstream in(argv[4]);
        puzzles.clear();
        for (std::string line; std::getline(in, line);)
            if (line.size() >= 81)
                puzzles.push_back(line.substr(0, 81));
        if (puzzles.empty()) {
            std::cerr << argv[4] << ": no puzzles\n";
            return 1;
        }
    }
    const auto source = [&] {
        return rb::FromText(puzzles[rb::Pick(rng, 0, static_cast<int>(puzzles.size()) - 1)]);
    };
    for (long n = 0; n < count; ++n) {
        rb::Board board{};
        if (kind == "pair") {
            const auto& pairs = rb::PeerPairs();
            const auto [a, b] = pairs[n % pairs.size()];
            board = rb::Pair(a, b, rb::Pick(rng, 1, 9));
        } else if (kind == "sparse") {
            board = rb::SparseWithPairs(rng);
        } else if (kind == "hard") {
            board = rb::WithRepeatedInRows(source(), rng);
        } else if (kind == "minimal") {
            board = rb::WithExtraGivens(source(), rng);
        } else if (kind == "swapped") {
            board = rb::SwappedAndBlanked(rng);
        } else if (kind == "damaged") {
            board = rb::DamagedPuzzle(rng);
        } else if (kind == "harsh") {
            board = rb::HarshMix(rng);
        } else {
            std::cerr << "make_boards: unknown kind " << kind << "\n";
            return 2;
        }
        std::cout << Line(board) << "\n";
    }
    return 0;
}
