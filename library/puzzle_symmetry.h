#pragma once
// The symmetries of a puzzle's layout: the places of its givens, whatever
// their digits, which is what puzzle makers mean by a symmetric puzzle.
#include <array>
#include <cstdint>
#include <initializer_list>

// One bit each, so that a puzzle's symmetries form a set.
enum class Symmetry : std::uint8_t {
    HalfTurn = 1 << 0,            // 180° rotation about the centre
    QuarterTurn = 1 << 1,         // 90° rotation about the centre
    HorizontalMirror = 1 << 2,    // reflection across the middle row
    VerticalMirror = 1 << 3,      // reflection across the middle column
    MainDiagonal = 1 << 4,        // reflection across the top-left to bottom-right diagonal
    AntiDiagonal = 1 << 5,        // reflection across the top-right to bottom-left diagonal
};

inline constexpr std::array<Symmetry, 6> kAllSymmetries = {
    Symmetry::HalfTurn,         Symmetry::QuarterTurn,  Symmetry::HorizontalMirror,
    Symmetry::VerticalMirror,   Symmetry::MainDiagonal, Symmetry::AntiDiagonal};

// A set of symmetries; empty when the layout has none.
class SymmetrySet {
public:
    constexpr SymmetrySet() = default;
    constexpr SymmetrySet(std::initializer_list<Symmetry> symmetries)
    {
        for (Symmetry s : symmetries)
            bits_ |= static_cast<std::uint8_t>(s);
    }
    constexpr bool Has(Symmetry s) const { return (bits_ & static_cast<std::uint8_t>(s)) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr void Add(Symmetry s) { bits_ |= static_cast<std::uint8_t>(s); }
    constexpr bool operator==(const SymmetrySet&) const = default;

private:
    std::uint8_t bits_ = 0;
};

// Where the cell (row, column) goes under `symmetry`, as row * 9 + column.
int MirrorCell(Symmetry symmetry, int row, int column);

// The symmetries that map every given (1..9; any other value is an empty
// cell) onto a given and every empty cell onto an empty cell. A quarter
// turn implies a half turn, and both mirrors imply a half turn; each is
// reported. A board without givens has every symmetry.
SymmetrySet GivenSymmetries(const std::array<std::int32_t, 81>& cells);
