#pragma once
// The symmetries a generated puzzle's clue pattern can have, and the orbits
// of cells each one ties together: a symmetric pattern holds every cell of
// an orbit or none of them. No Qt, no UI.
#include <array>
#include <cstdint>
#include <vector>

enum class Symmetry {
    None,
    Rotate180,       // the pattern turned half-way round is itself
    Rotate90,        // turned a quarter round
    MirrorLeftRight, // mirrored across the middle column
    MirrorUpDown,    // mirrored across the middle row
    MainDiagonal,    // mirrored across the top-left to bottom-right diagonal
    AntiDiagonal,    // mirrored across the top-right to bottom-left diagonal
};

inline constexpr std::array<Symmetry, 7> kAllSymmetries = {
    Symmetry::None,           Symmetry::Rotate180,    Symmetry::Rotate90,    Symmetry::MirrorLeftRight,
    Symmetry::MirrorUpDown,   Symmetry::MainDiagonal, Symmetry::AntiDiagonal,
};

// The cell `cell` (0..80, row-major) goes to under one application of the
// symmetry (a quarter turn for Rotate90).
int SymmetricCell(Symmetry symmetry, int cell);

// The orbits of the 81 cells, each in ascending order, ordered by their
// first cell.
std::vector<std::vector<int>> SymmetryOrbits(Symmetry symmetry);

// True when every orbit of `cells` is all filled or all empty.
bool HasSymmetry(const std::array<std::int32_t, 81>& cells, Symmetry symmetry);
