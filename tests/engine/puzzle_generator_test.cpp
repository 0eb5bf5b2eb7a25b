// The puzzle generator: the symmetry orbits, and puzzles that have one
// solution, the symmetry asked for, and no removable orbit when minimal.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "puzzle_generator.h"
#include "puzzle_symmetry.h"
#include "search_stop.h"

namespace {

// Row-major index of a cell, for example (2, 7) gives 2 * 9 + 7 = 25.
int CellAt(int row, int column) { return row * 9 + column; }

int ClueCount(const PuzzleCells& cells)
{
    return static_cast<int>(std::count_if(cells.begin(), cells.end(), [](int v) { return v != 0; }));
}

// Empty cells print as '.' and digits as themselves. These strings are the keys used to count
// distinct grids and puzzles, and they appear in failure traces.
std::string Text(const PuzzleCells& cells)
{
    std::string text;
    for (const int v : cells)
        text += v ? static_cast<char>('0' + v) : '.';
    return text;
}

// Every row, column and box of a full grid holds 1..9 once.
bool IsValidFullGrid(const PuzzleCells& cells)
{
    // Units 0..8 are rows, 9..17 are columns and 18..26 are boxes. Box b starts at row b / 3 * 3
    // and column b % 3 * 3. For example, unit 22 with i = 5 gives row 3 + 1 = 4 and column 3 + 2 =
    // 5, which is cell 41.
    for (int unit = 0; unit < 27; ++unit) {
        std::set<int> seen;
        for (int i = 0; i < 9; ++i) {
            const int cell = unit < 9    ? CellAt(unit, i)
                             : unit < 18 ? CellAt(i, unit - 9)
                                         : CellAt((unit - 18) / 3 * 3 + i / 3, (unit - 18) % 3 * 3 + i % 3);
            // Any value outside 1..9 fails at once, so a grid with an empty cell (0) is never a
            // full grid.
            if (cells[cell] < 1 || cells[cell] > 9)
                return false;
            seen.insert(cells[cell]);
        }
        // Nine distinct values, all in 1..9, means each digit appears exactly once in the unit.
        if (seen.size() != 9)
            return false;
    }
    return true;
}

struct ImageCase {
    Symmetry symmetry;
    int from;
    int to;
};

class SymmetricCellTest : public testing::TestWithParam<ImageCase> {};

TEST_P(SymmetricCellTest, MapsTheCellWhereTheSymmetrySendsIt)
{
    EXPECT_EQ(SymmetricCell(GetParam().symmetry, GetParam().from), GetParam().to);
}

// The cases fit these maps: a half turn sends (r, c) to (8 - r, 8 - c), a quarter turn sends it to
// (c, 8 - r), and the anti-diagonal sends it to (8 - c, 8 - r). Cells on an axis or at the centre
// map to themselves.
INSTANTIATE_TEST_SUITE_P(
    Images, SymmetricCellTest,
    testing::Values(ImageCase{Symmetry::None, CellAt(2, 7), CellAt(2, 7)},
                    ImageCase{Symmetry::Rotate180, CellAt(0, 1), CellAt(8, 7)},
                    ImageCase{Symmetry::Rotate180, CellAt(4, 4), CellAt(4, 4)},
                    // A quarter turn clockwise: the top row becomes the right column.
                    ImageCase{Symmetry::Rotate90, CellAt(0, 1), CellAt(1, 8)},
                    ImageCase{Symmetry::Rotate90, CellAt(1, 8), CellAt(8, 7)},
                    ImageCase{Symmetry::MirrorLeftRight, CellAt(3, 0), CellAt(3, 8)},
                    ImageCase{Symmetry::MirrorLeftRight, CellAt(3, 4), CellAt(3, 4)},
                    ImageCase{Symmetry::MirrorUpDown, CellAt(0, 2), CellAt(8, 2)},
                    ImageCase{Symmetry::MainDiagonal, CellAt(1, 5), CellAt(5, 1)},
                    ImageCase{Symmetry::MainDiagonal, CellAt(6, 6), CellAt(6, 6)},
                    ImageCase{Symmetry::AntiDiagonal, CellAt(0, 0), CellAt(8, 8)},
                    ImageCase{Symmetry::AntiDiagonal, CellAt(0, 8), CellAt(0, 8)},
                    ImageCase{Symmetry::AntiDiagonal, CellAt(1, 2), CellAt(6, 7)}));

// The expected counts follow from the fixed cells. A half turn fixes only the centre, so there are
// 80 / 2 + 1 = 41 orbits. A quarter turn groups the other 80 cells in fours, giving 20 + 1 = 21. A
// mirror fixes a line of 9 cells, giving 72 / 2 + 9 = 45.
struct OrbitCase {
    Symmetry symmetry;
    int orbits;       // how many
    int largest;      // cells in the largest
    int singles;      // orbits of one cell
};

class SymmetryOrbitsTest : public testing::TestWithParam<OrbitCase> {};

TEST_P(SymmetryOrbitsTest, PartitionTheBoard)
{
    const auto orbits = SymmetryOrbits(GetParam().symmetry);
    EXPECT_EQ(static_cast<int>(orbits.size()), GetParam().orbits);
    std::multiset<int> cells;
    int largest = 0;
    int singles = 0;
    for (const auto& orbit : orbits) {
        cells.insert(orbit.begin(), orbit.end());
        largest = std::max(largest, static_cast<int>(orbit.size()));
        singles += orbit.size() == 1;
        // An orbit is closed under the symmetry.
        for (const int cell : orbit)
            EXPECT_TRUE(std::count(orbit.begin(), orbit.end(), SymmetricCell(GetParam().symmetry, cell)));
    }
    // A total of 81 cells, with 81 of them distinct, means every cell lies in exactly one orbit.
    EXPECT_EQ(cells.size(), 81u);
    EXPECT_EQ(std::set<int>(cells.begin(), cells.end()).size(), 81u);
    EXPECT_EQ(largest, GetParam().largest);
    EXPECT_EQ(singles, GetParam().singles);
}

INSTANTIATE_TEST_SUITE_P(Orbits, SymmetryOrbitsTest,
                         testing::Values(OrbitCase{Symmetry::None, 81, 1, 81},
                                         OrbitCase{Symmetry::Rotate180, 41, 2, 1},
                                         OrbitCase{Symmetry::Rotate90, 21, 4, 1},
                                         OrbitCase{Symmetry::MirrorLeftRight, 45, 2, 9},
                                         OrbitCase{Symmetry::MirrorUpDown, 45, 2, 9},
                                         OrbitCase{Symmetry::MainDiagonal, 45, 2, 9},
                                         OrbitCase{Symmetry::AntiDiagonal, 45, 2, 9}));

TEST(HasSymmetry, TellsSymmetricPatternsFromOthers)
{
    // (0, 1) and (8, 7) are half-turn images of each other. Their left-right mirror (0, 7) is
    // empty, so that symmetry fails. `None` holds for any pattern.
    PuzzleCells cells{};
    cells[CellAt(0, 1)] = 5;
    cells[CellAt(8, 7)] = 3;
    EXPECT_TRUE(HasSymmetry(cells, Symmetry::Rotate180));
    EXPECT_FALSE(HasSymmetry(cells, Symmetry::MirrorLeftRight));
    EXPECT_FALSE(HasSymmetry(cells, Symmetry::Rotate90));
    EXPECT_TRUE(HasSymmetry(cells, Symmetry::None));
    // The quarter turns of (0,1): (1,8), (8,7), (7,0).
    cells[CellAt(1, 8)] = 1;
    // The four digits differ (5, 3, 1, 2) and the quarter turn still holds, so the check compares
    // which cells are filled, not the digits in them.
    cells[CellAt(7, 0)] = 2;
    EXPECT_TRUE(HasSymmetry(cells, Symmetry::Rotate90));
    EXPECT_TRUE(HasSymmetry(cells, Symmetry::Rotate180));
    EXPECT_FALSE(HasSymmetry(cells, Symmetry::MainDiagonal));
    EXPECT_FALSE(HasSymmetry(cells, Symmetry::AntiDiagonal));
}

TEST(RandomSolvedGrid, IsAFullGridAndDependsOnTheSeed)
{
    std::set<std::string> grids;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        PuzzleRandom random(seed);
        const auto grid = RandomSolvedGrid(random);
        // `RandomSolvedGrid` can give nothing, so this assertion stops the test before the grid is
        // dereferenced.
        ASSERT_TRUE(grid);
        EXPECT_TRUE(IsValidFullGrid(*grid)) << Text(*grid);
        grids.insert(Text(*grid));
    }
    // Twenty seeds must give twenty different grids.
    EXPECT_EQ(grids.size(), 20u);
}

struct GenerateCase {
    Symmetry symmetry;
    bool minimal;
};

class GeneratePuzzleTest : public testing::TestWithParam<GenerateCase> {};

TEST_P(GeneratePuzzleTest, OneSolutionTheSymmetryAskedAndMinimalWhenAsked)
{
    const GeneratorOptions options{GetParam().symmetry, GetParam().minimal};
    std::set<std::string> puzzles;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        PuzzleRandom random(seed);
        const auto puzzle = GeneratePuzzle(options, random);
        ASSERT_TRUE(puzzle);
        SCOPED_TRACE(Text(*puzzle));
        // `CountUpToTwoSolutions` gives 1 for one solution, 2 for two or more, and -1 when a stop
        // was requested.
        EXPECT_EQ(CountUpToTwoSolutions(*puzzle), 1);
        EXPECT_TRUE(HasSymmetry(*puzzle, options.symmetry));
        // Without minimal, clues that could go were put back.
        EXPECT_EQ(IsMinimalPuzzle(*puzzle, options.symmetry), options.minimal);
        // 17 is the fewest clues any sudoku with a single solution can have. Fewer than 81 means
        // at least one clue was removed.
        EXPECT_GE(ClueCount(*puzzle), 17);
        EXPECT_LT(ClueCount(*puzzle), 81);
        puzzles.insert(Text(*puzzle));
    }
    EXPECT_EQ(puzzles.size(), 12u);
}

TEST_P(GeneratePuzzleTest, TheSameSeedGivesTheSamePuzzle)
{
    const GeneratorOptions options{GetParam().symmetry, GetParam().minimal};
    // Two generators with the same seed must produce equal results. This shows the puzzle depends
    // only on the options and the seed.
    PuzzleRandom first(77);
    PuzzleRandom second(77);
    EXPECT_EQ(GeneratePuzzle(options, first), GeneratePuzzle(options, second));
}

INSTANTIATE_TEST_SUITE_P(
    Symmetries, GeneratePuzzleTest,
    testing::Values(GenerateCase{Symmetry::None, true}, GenerateCase{Symmetry::None, false},
                    GenerateCase{Symmetry::Rotate180, true}, GenerateCase{Symmetry::Rotate180, false},
                    GenerateCase{Symmetry::Rotate90, true}, GenerateCase{Symmetry::Rotate90, false},
                    GenerateCase{Symmetry::MirrorLeftRight, true}, GenerateCase{Symmetry::MirrorUpDown, true},
                    GenerateCase{Symmetry::MainDiagonal, true}, GenerateCase{Symmetry::AntiDiagonal, true},
                    GenerateCase{Symmetry::AntiDiagonal, false}));

TEST(IsMinimalPuzzle, AnExtraClueOrASecondSolutionIsNotMinimal)
{
    PuzzleRandom random(5);
    const auto puzzle = GeneratePuzzle({Symmetry::None, true}, random);
    ASSERT_TRUE(puzzle);
    ASSERT_TRUE(IsMinimalPuzzle(*puzzle, Symmetry::None));

    PuzzleRandom again(5);
    const auto grid = RandomSolvedGrid(again);
    ASSERT_TRUE(grid);
    // This is the first empty cell in reading order.
    const int open = static_cast<int>(std::find(puzzle->begin(), puzzle->end(), 0) - puzzle->begin());
    PuzzleCells extra = *puzzle;
    extra[open] = (*grid)[open];  // the same grid: generation starts from it
    // Adding a clue taken from the solution keeps the solution unique. The added clue can be
    // removed again, though, so the puzzle is no longer minimal.
    EXPECT_EQ(CountUpToTwoSolutions(extra), 1);
    EXPECT_FALSE(IsMinimalPuzzle(extra, Symmetry::None));

    PuzzleCells fewer = *puzzle;
    // This empties the first clue in reading order. In a minimal puzzle, losing any clue allows a
    // second solution, which is why the count is 2.
    fewer[std::find_if(fewer.begin(), fewer.end(), [](int v) { return v != 0; }) - fewer.begin()] = 0;
    EXPECT_EQ(CountUpToTwoSolutions(fewer), 2);
    EXPECT_FALSE(IsMinimalPuzzle(fewer, Symmetry::None));
}

TEST(UniqueSolution, OnlyForAPuzzleWithOneSolution)
{
    PuzzleRandom random(8);
    const auto grid = RandomSolvedGrid(random);
    PuzzleRandom again(8);
    const auto puzzle = GeneratePuzzle({Symmetry::Rotate180, true}, again);
    ASSERT_TRUE(grid && puzzle);
    EXPECT_EQ(UniqueSolution(*puzzle), grid);  // generation starts from the same grid
    // A full valid grid is its own only solution. The empty board has many solutions, and two 4s
    // in row 0 allow none, so both of those give nullopt.
    EXPECT_EQ(UniqueSolution(*grid), grid);
    EXPECT_EQ(UniqueSolution(PuzzleCells{}), std::nullopt);
    PuzzleCells clash{};
    clash[0] = clash[1] = 4;
    EXPECT_EQ(UniqueSolution(clash), std::nullopt);
}

TEST(GeneratePuzzle, GivesNothingWhenAStopIsRequested)
{
    SearchStop stop;
    // The stop is requested before the scope installs it. Generation then gives no puzzle, and the
    // counter reports -1 instead of a count.
    stop.Request();
    const ScopedSearchStop scope(&stop);
    PuzzleRandom random(3);
    EXPECT_FALSE(GeneratePuzzle({Symmetry::Rotate180, true}, random));
    EXPECT_EQ(CountUpToTwoSolutions(PuzzleCells{}), -1);
}

}  // namespace
