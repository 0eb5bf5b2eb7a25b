/*
 * Maps cells under the layout symmetries, groups them into orbits by applying one symmetry
 * repeatedly, and tests whether a board's givens respect a symmetry. SymmetricCell holds the only
 * mapping. SymmetryOrbits, HasSymmetry and GivenSymmetries are all built on it.
 */
#include "puzzle_symmetry.h"

#include <algorithm>

int SymmetricCell(Symmetry symmetry, int cell)
{
    const int row = cell / 9;
    const int column = cell % 9;
    switch (symmetry) {
    case Symmetry::None:
        return cell;
    case Symmetry::Rotate180:
        return (8 - row) * 9 + (8 - column);
    case Symmetry::Rotate90:
        // Cell 1 (row 0, column 1) goes to 17, then 79, then 63, then back to 1, which forms one
        // orbit of four.
        return column * 9 + (8 - row);
    case Symmetry::MirrorLeftRight:
        return row * 9 + (8 - column);
    case Symmetry::MirrorUpDown:
        return (8 - row) * 9 + column;
    case Symmetry::MainDiagonal:
        return column * 9 + row;
    case Symmetry::AntiDiagonal:
        return (8 - column) * 9 + (8 - row);
    }
    return cell;
}

std::vector<std::vector<int>> SymmetryOrbits(Symmetry symmetry)
{
    std::vector<std::vector<int>> orbits;
    std::array<bool, 81> taken{};
    for (int cell = 0; cell < 81; ++cell) {
        if (taken[cell])
            continue;
        std::vector<int> orbit;
        // Applying the symmetry again and again comes back to the start.
        for (int image = cell; !taken[image]; image = SymmetricCell(symmetry, image)) {
            taken[image] = true;
            orbit.push_back(image);
        }
        std::sort(orbit.begin(), orbit.end());
        orbits.push_back(std::move(orbit));
    }
    return orbits;
}

namespace {

bool IsGiven(std::int32_t value)
{
    return value >= 1 && value <= 9;
}

}  // namespace

bool HasSymmetry(const std::array<std::int32_t, 81>& cells, Symmetry symmetry)
{
    for (int cell = 0; cell < 81; ++cell)
        if (IsGiven(cells[cell]) != IsGiven(cells[SymmetricCell(symmetry, cell)]))
            return false;
    return true;
}

SymmetrySet GivenSymmetries(const std::array<std::int32_t, 81>& cells)
{
    SymmetrySet found;
    for (Symmetry symmetry : kAllSymmetries)
        if (symmetry != Symmetry::None && HasSymmetry(cells, symmetry))
            found.Add(symmetry);
    return found;
}
