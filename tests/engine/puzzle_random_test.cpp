// The random numbers behind new puzzles are the same on every system: the
// first numbers, a shuffle and the first puzzles of one seed are pinned
// here, and the Windows build runs this test too. The puzzles of a run
// depend on the seed and their index alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <string>

#include "puzzle_generator.h"
#include "puzzle_random.h"

namespace {

std::string Text(const PuzzleCells& cells)
{
    std::string text;
    for (const int v : cells)
        text += v ? static_cast<char>('0' + v) : '.';
    return text;
}

TEST(PuzzleRandom, TheFirstNumbersOfASeedArePinned)
{
    PuzzleRandom random(1);
    EXPECT_EQ(random.Next(), 17254933023648552173u);
    EXPECT_EQ(random.Next(), 10273995337764303472u);
    PuzzleRandom second(1, 1);
    EXPECT_EQ(second.Next(), 3501290240102054732u);
    std::array<int, 12> below{};
    PuzzleRandom bounded(2024);
    for (int& value : below)
        value = bounded.Below(9);
    EXPECT_EQ(below, (std::array<int, 12>{{2, 1, 4, 8, 6, 4, 2, 7, 7, 6, 2, 1}}));
    std::array<int, 9> digits{};
    std::iota(digits.begin(), digits.end(), 1);
    PuzzleRandom shuffling(7);
    shuffling.Shuffle(digits.begin(), digits.end());
    EXPECT_EQ(digits, (std::array<int, 9>{{6, 4, 2, 3, 5, 7, 1, 9, 8}}));
}

TEST(PuzzleRandom, BelowStaysInItsRangeAndReachesEveryValue)
{
    PuzzleRandom random(3);
    for (const int bound : {1, 2, 3, 7, 81, 1000}) {
        std::array<int, 1000> seen{};
        for (int i = 0; i < 20 * bound; ++i) {
            const int value = random.Below(bound);
            ASSERT_GE(value, 0);
            ASSERT_LT(value, bound);
            ++seen[value];
        }
        EXPECT_EQ(std::count(seen.begin(), seen.begin() + bound, 0), 0) << bound;
    }
}

TEST(PuzzleRandom, NeighbouringSeedsAndIndexesDoNotMeet)
{
    EXPECT_NE(PuzzleRandom(1, 0).Next(), PuzzleRandom(1, 1).Next());
    EXPECT_NE(PuzzleRandom(1, 0).Next(), PuzzleRandom(2, 0).Next());
    EXPECT_NE(PuzzleRandom(2, 0).Next(), PuzzleRandom(1, 1).Next());
    EXPECT_NE(PuzzleRandom(0, 0).Next(), 0u);
}

// The first puzzles of seed 1, as `sudoku --generate 3 --seed 1 --minimal`
// makes them before rating, with and without a symmetry.
TEST(PuzzleRandom, TheFirstPuzzlesOfASeedArePinned)
{
    const std::array<const char*, 3> minimal = {
        "7..1.5..25.....1....9.2...6.....7..91..68.54.......2.....7.2..5...4..6..3..81....",
        ".3....8...2.8.6..4.....4..2681....7....5..46.....8....19..2...7....5.3.......85..",
        "1........3.864..2.2....835....1...729..76.1.44.............6..8.4..5........1..3.",
    };
    for (int i = 0; i < 3; ++i) {
        PuzzleRandom random(1, i);
        const auto puzzle = GeneratePuzzle({Symmetry::None, true}, random);
        ASSERT_TRUE(puzzle);
        EXPECT_EQ(Text(*puzzle), minimal[i]) << "puzzle " << i;
    }
    PuzzleRandom random(1, 0);
    const auto symmetric = GeneratePuzzle({Symmetry::Rotate180, false}, random);
    ASSERT_TRUE(symmetric);
    EXPECT_EQ(Text(*symmetric), "..3..5..2526.7..8.4......5....2..319....8....974..1....4......5.9..5.6713..8..9..");
}

}  // namespace
