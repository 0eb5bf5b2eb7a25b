#pragma once
// Makes new puzzles with exactly one solution: a random solved grid, then
// clues taken away a symmetry orbit at a time for as long as the solution
// stays unique. No Qt, no UI.
//
// A "minimal" puzzle is one where no orbit of clues can go without a second
// solution appearing. With Symmetry::None the orbits are single cells, so
// every clue is needed; with a symmetry a minimal puzzle may still hold a
// clue that alone could go, but only together with its partners, which
// would break the symmetry.
#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include "puzzle_random.h"
#include "puzzle_symmetry.h"

using PuzzleCells = std::array<std::int32_t, 81>;

// A clue pattern: the cells that hold a clue.
using CluePattern = std::bitset<81>;

struct GeneratorOptions {
    GeneratorOptions(Symmetry symmetry = Symmetry::None, bool minimal = true,
                     std::optional<CluePattern> pattern = std::nullopt)
        : symmetry(symmetry), minimal(minimal), pattern(pattern)
    {
    }
    Symmetry symmetry;
    bool minimal;
    // When given, the puzzle has its clues exactly there (symmetry and
    // minimal then do not apply).
    std::optional<CluePattern> pattern;
};

// Grids tried for one pattern puzzle before giving up.
inline constexpr int kPatternTries = 1000000;

// Why no puzzle with one solution can have a pattern; None when one may.
enum class PatternFault {
    None,
    TooFewClues,   // fewer than 17: no such puzzle exists
    EmptyRows,     // two rows of one band without a clue: swapping them gives a second solution
    EmptyColumns,  // likewise two columns of one stack
};
PatternFault ImpossiblePattern(const CluePattern& pattern);

// A puzzle with one solution and its clues exactly on `pattern`: random
// grids are tried, up to `tries`, until the pattern's cells of one leave
// it only one solution. Nothing when none did or a stop was requested.
std::optional<PuzzleCells> GeneratePatternPuzzle(const CluePattern& pattern, PuzzleRandom& random,
                                                 int tries = kPatternTries);

// Without `minimal`, up to this many of the last orbits taken away are put
// back (one at least, when any was taken away): clues the puzzle does not
// need, which make it a little easier.
inline constexpr int kSpareOrbits = 3;

// A random full grid that keeps the rule. Nothing when a stop was requested
// (SearchStopRequested).
std::optional<PuzzleCells> RandomSolvedGrid(PuzzleRandom& random);

// A puzzle with one solution whose clue pattern has `options.symmetry`.
// Nothing when a stop was requested.
std::optional<PuzzleCells> GeneratePuzzle(const GeneratorOptions& options, PuzzleRandom& random);

// The number of solutions of a board of distinct givens, counted up to two;
// -1 when a stop was requested.
int CountUpToTwoSolutions(const PuzzleCells& cells);

// The solution of a board of distinct givens that has exactly one;
// nothing when it has none, several, or a stop was requested.
std::optional<PuzzleCells> UniqueSolution(const PuzzleCells& cells);

// True when the puzzle has one solution and taking away any orbit of its
// clues gives it more than one.
bool IsMinimalPuzzle(const PuzzleCells& cells, Symmetry symmetry);
