/*
 * Makes puzzles with exactly one solution. RandomSolvedGrid fills the three diagonal boxes with
 * shuffled digits and lets a StandardBoard search complete the grid. GeneratePuzzle then clears
 * symmetry orbits in a shuffled order, keeping each clearing only while CountUpToTwoSolutions
 * still reports one solution, and may put back a few of the cleared orbits. GeneratePatternPuzzle
 * instead masks fresh random grids with a fixed clue pattern until one masking is unique. Every
 * count polls SearchStopRequested, and a stop turns into an empty result.
 */
#include "puzzle_generator.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "board_kind.h"
#include "board_search.h"
#include "search_stop.h"
#include "standard_board.h"

std::optional<PuzzleCells> RandomSolvedGrid(PuzzleRandom& random)
{
    // The three boxes on the main diagonal share no row or column, so any
    // three orderings of the digits fit them; the search fills in the rest.
    PuzzleCells cells{};
    std::array<int, 9> digits;
    for (const int box : {0, 4, 8}) {
        std::iota(digits.begin(), digits.end(), 1);
        random.Shuffle(digits.begin(), digits.end());
        for (int i = 0; i < 9; ++i)
            cells[(box / 3 * 3 + i / 3) * 9 + box % 3 * 3 + i % 3] = digits[i];
    }
    StandardBoard root;
    StandardBoard solution;
    if (!root.Init(cells.data()) || CountSolutions(root, 1, &solution) != 1)
        return std::nullopt;  // stopped: such a start always has solutions
    solution.Write(cells.data());
    return cells;
}

int CountUpToTwoSolutions(const PuzzleCells& cells)
{
    if (SearchStopRequested())
        return kSearchStopped;
    StandardBoard root;
    if (!root.Init(cells.data()))
        return 0;
    const int count = CountSolutions(root, 2, static_cast<StandardBoard*>(nullptr));
    // A search that gave up may have counted too few, so the stop is checked again rather than
    // trusting the count.
    return SearchStopRequested() ? kSearchStopped : count;
}

std::optional<PuzzleCells> UniqueSolution(const PuzzleCells& cells)
{
    if (!IsStandardBoard(cells.data()))
        return std::nullopt;
    StandardBoard root;
    StandardBoard solution;
    // Counting up to two tells one solution from several; the solution written out is the first
    // the count met.
    if (!root.Init(cells.data()) || CountSolutions(root, 2, &solution) != 1 || SearchStopRequested())
        return std::nullopt;
    PuzzleCells solved{};
    solution.Write(solved.data());
    return solved;
}

namespace {

void SetOrbit(PuzzleCells& cells, const std::vector<int>& orbit, const PuzzleCells& source)
{
    for (const int cell : orbit)
        cells[cell] = source[cell];
}

void ClearOrbit(PuzzleCells& cells, const std::vector<int>& orbit)
{
    for (const int cell : orbit)
        cells[cell] = 0;
}

}  // namespace

PatternFault ImpossiblePattern(const CluePattern& pattern)
{
    if (pattern.count() < 17)
        return PatternFault::TooFewClues;
    // Line `line` is a column when `column` is set, read as cells i * 9 + line, and a row
    // otherwise.
    const auto empty = [&pattern](int line, bool column) {
        for (int i = 0; i < 9; ++i)
            if (pattern[column ? i * 9 + line : line * 9 + i])
                return false;
        return true;
    };
    for (const bool column : {false, true})
        for (int band = 0; band < 3; ++band) {
            int emptyLines = 0;
            for (int k = 0; k < 3; ++k)
                emptyLines += empty(band * 3 + k, column);
            // Rows are checked before columns, so a pattern with both faults reports EmptyRows.
            if (emptyLines >= 2)
                return column ? PatternFault::EmptyColumns : PatternFault::EmptyRows;
        }
    return PatternFault::None;
}

std::optional<PuzzleCells> GeneratePatternPuzzle(const CluePattern& pattern, PuzzleRandom& random, int tries)
{
    // Each try draws a new grid from `random`; a stop ends the loop at once instead of trying
    // again.
    for (int tried = 0; tried < tries; ++tried) {
        const std::optional<PuzzleCells> grid = RandomSolvedGrid(random);
        if (!grid)
            return std::nullopt;
        PuzzleCells puzzle{};
        for (int cell = 0; cell < 81; ++cell)
            puzzle[cell] = pattern[cell] ? (*grid)[cell] : 0;
        const int count = CountUpToTwoSolutions(puzzle);
        if (count == kSearchStopped)
            return std::nullopt;
        if (count == 1)
            return puzzle;
    }
    return std::nullopt;
}

std::optional<PuzzleCells> GeneratePuzzle(const GeneratorOptions& options, PuzzleRandom& random)
{
    if (options.pattern)
        return GeneratePatternPuzzle(*options.pattern, random);
    const std::optional<PuzzleCells> grid = RandomSolvedGrid(random);
    if (!grid)
        return std::nullopt;
    std::vector<std::vector<int>> orbits = SymmetryOrbits(options.symmetry);
    random.Shuffle(orbits.begin(), orbits.end());

    // One pass is enough for a minimal puzzle: an orbit that could not go
    // once never can later, as fewer clues only allow more solutions.
    PuzzleCells puzzle = *grid;
    // Holds the orbits in the order they were taken away; the pointers stay valid because `orbits`
    // is not changed after this point.
    std::vector<const std::vector<int>*> removed;
    for (const std::vector<int>& orbit : orbits) {
        ClearOrbit(puzzle, orbit);
        const int count = CountUpToTwoSolutions(puzzle);
        if (count == kSearchStopped)
            return std::nullopt;
        if (count == 1)
            removed.push_back(&orbit);
        else
            SetOrbit(puzzle, orbit, *grid);
    }
    if (!options.minimal && !removed.empty()) {
        // With five orbits removed, most is 3 and spare is 1, 2 or 3. With one removed, Below(1)
        // gives 0 and that orbit comes back. The latest removals are restored first.
        const int most = std::min<int>(kSpareOrbits, static_cast<int>(removed.size()));
        const int spare = 1 + random.Below(most);
        for (int i = 0; i < spare; ++i)
            SetOrbit(puzzle, *removed[removed.size() - 1 - i], *grid);
    }
    return puzzle;
}

bool IsMinimalPuzzle(const PuzzleCells& cells, Symmetry symmetry)
{
    // A stop makes the count -1, so a stopped check reports the puzzle as not minimal.
    if (!IsStandardBoard(cells.data()) || CountUpToTwoSolutions(cells) != 1)
        return false;
    for (const std::vector<int>& orbit : SymmetryOrbits(symmetry)) {
        // Whether an orbit holds clues is judged by its first cell alone.
        if (cells[orbit.front()] == 0)
            continue;
        PuzzleCells fewer = cells;
        ClearOrbit(fewer, orbit);
        if (CountUpToTwoSolutions(fewer) == 1)
            return false;
    }
    return true;
}
