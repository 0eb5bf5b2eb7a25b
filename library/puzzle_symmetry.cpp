// The symmetries of the givens' layout.
#include "puzzle_symmetry.h"

namespace {

bool IsGiven(std::int32_t value)
{
    return value >= 1 && value <= 9;
}

} // namespace

// Returns the image as row * 9 + column: a half turn sends (0, 2) to 8 * 9 + 6 = 78, a quarter
// turn sends it to 2 * 9 + 8 = 26.
int MirrorCell(Symmetry symmetry, int row, int column)
{
    switch (symmetry) {
    case Symmetry::HalfTurn:
        return (8 - row) * 9 + (8 - column);
    case Symmetry::QuarterTurn:
        return column * 9 + (8 - row);
    case Symmetry::HorizontalMirror:
        return (8 - row) * 9 + column;
    case Symmetry::VerticalMirror:
        return row * 9 + (8 - column);
    case Symmetry::MainDiagonal:
        return column * 9 + row;
    case Symmetry::AntiDiagonal:
        return (8 - column) * 9 + (8 - row);
    }
    // A value outside the enum maps each cell onto itself.
    return row * 9 + column;
}

SymmetrySet GivenSymmetries(const std::array<std::int32_t, 81>& cells)
{
    SymmetrySet found;
    for (Symmetry symmetry : kAllSymmetries) {
        bool holds = true;
        for (int cell = 0; cell < 81 && holds; ++cell) {
            const int image = MirrorCell(symmetry, cell / 9, cell % 9);
            // Only given against empty is compared, so a 5 opposite a 7 still matches; the loop
            // stops at the first mismatch.
            holds = IsGiven(cells[cell]) == IsGiven(cells[image]);
        }
        if (holds)
            found.Add(symmetry);
    }
    return found;
}
