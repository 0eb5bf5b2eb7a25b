#pragma once
// The symmetries of a puzzle's layout (the places of its givens, whatever
// their digits, which is what puzzle makers mean by a symmetric puzzle), and
// the orbits of cells each one ties together: a symmetric layout holds every
// cell of an orbit or none of them. No Qt, no UI.
#include <array>
#include <cstdint>
#include <initializer_list>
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

// True when every orbit of `cells` is all givens (1..9) or all empty (any
// other value).
bool HasSymmetry(const std::array<std::int32_t, 81>& cells, Symmetry symmetry);

// A set of symmetries other than None; empty when the layout has none.
class SymmetrySet {
public:
    constexpr SymmetrySet() = default;
    constexpr SymmetrySet(std::initializer_list<Symmetry> symmetries)
    {
        for (Symmetry s : symmetries)
            Add(s);
    }
    constexpr bool Has(Symmetry s) const { return (bits_ & Bit(s)) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr void Add(Symmetry s) { bits_ |= Bit(s); }
    constexpr bool operator==(const SymmetrySet&) const = default;
    // The set as one byte, for storing it.
    constexpr std::uint8_t Bits() const { return bits_; }
    static constexpr SymmetrySet FromBits(std::uint8_t bits)
    {
        SymmetrySet set;
        set.bits_ = bits;
        return set;
    }

private:
    static constexpr std::uint8_t Bit(Symmetry s) { return s == Symmetry::None ? 0 : std::uint8_t(1u << int(s)); }
    std::uint8_t bits_ = 0;
};

// Every symmetry the layout of `cells` has. A quarter turn implies a half
// turn, and both mirrors imply a half turn; each is reported. A board
// without givens has every symmetry.
SymmetrySet GivenSymmetries(const std::array<std::int32_t, 81>& cells);
