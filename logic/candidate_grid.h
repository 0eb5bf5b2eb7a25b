#pragma once
// A position as a person solving by hand sees it: the digits on the board
// and, in every empty cell, the digits still possible there (its
// candidates). Starts from the placement rule (a candidate is a digit no
// peer holds) and may then lose candidates that a person or a step removed.
// No Qt, no UI.
#include <array>
#include <cstdint>

#include "board_geometry.h"

namespace logic {

// Bit d - 1 stands for digit d.
using DigitMask = std::uint16_t;
inline constexpr DigitMask kAllDigits = 0x1FF;
constexpr DigitMask DigitBit(int digit) { return DigitMask(1u << (digit - 1)); }

// Units as the engine numbers them: 0..8 rows, 9..17 columns, 18..26 boxes.
using board_geometry::kUnitCount;
using board_geometry::kUnits;
constexpr int RowOf(int cell) { return cell / 9; }
constexpr int ColumnOf(int cell) { return cell % 9; }
constexpr int BoxOf(int cell) { return cell / 27 * 3 + cell % 9 / 3; }
constexpr int RowUnit(int cell) { return RowOf(cell); }
constexpr int ColumnUnit(int cell) { return 9 + ColumnOf(cell); }
constexpr int BoxUnit(int cell) { return 18 + BoxOf(cell); }

class CandidateGrid {
public:
    // Empty board: every cell open with all nine candidates.
    CandidateGrid();
    // The digits of `cells` (0 = empty, 1..9 = digit; anything else is
    // taken as empty), every empty cell with the digits its peers allow.
    static CandidateGrid FromCells(const std::array<int, 81>& cells);
    // The same, then `removed[cell]` (digits a person struck out) taken away.
    static CandidateGrid FromCells(const std::array<int, 81>& cells,
                                   const std::array<DigitMask, 81>& removed);

    int Value(int cell) const { return values_[cell]; }
    bool IsEmpty(int cell) const { return values_[cell] == 0; }
    // The candidates of an empty cell; 0 for a filled cell.
    DigitMask Candidates(int cell) const { return candidates_[cell]; }
    bool HasCandidate(int cell, int digit) const { return candidates_[cell] & DigitBit(digit); }

    // Positions 0..8 of `unit` (in kUnits order) where `digit` is still a
    // candidate, as a 9-bit mask.
    std::uint16_t PlacesInUnit(int unit, int digit) const;
    // True when `digit` is already placed in `unit`.
    bool UnitHasValue(int unit, int digit) const;

    // Puts `digit` into an empty cell and takes it from the candidates of
    // the cell's peers.
    void Place(int cell, int digit);
    // Strikes `digit` from an empty cell's candidates (no effect otherwise).
    void Eliminate(int cell, int digit);

    bool Solved() const;
    // True when some empty cell has no candidate, or some unit lacks a digit
    // that no empty cell of it can take.
    bool HasContradiction() const;

    std::array<int, 81> Cells() const;
    bool operator==(const CandidateGrid&) const = default;

private:
    std::array<std::uint8_t, 81> values_;
    std::array<DigitMask, 81> candidates_;
};

}  // namespace logic
