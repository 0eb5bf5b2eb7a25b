#pragma once
// A position under the solver's rule for any board: each empty cell takes a
// digit 1..9 that differs from every other cell's value in its row, column and
// box. Givens are never checked against each other and values outside 1..9
// block nothing, so a unit need not end up holding all nine digits. Which
// deductions are sound, and why, is told at the head of general_board.cpp.
#include <cstdint>

class GeneralBoard {
public:
    // Starts from `cells` (0 = empty, anything else fixed) and propagates.
    // False when no filling exists.
    bool Init(const std::int32_t* cells);
    // Puts `digit` (1..9) into an open cell; call Propagate afterwards.
    bool Assign(int cell, int digit);
    // Draws every forced conclusion; false on a contradiction.
    bool Propagate();

    bool Solved() const { return (open_[0] | open_[1] | open_[2]) == 0; }
    int FirstOpenCell() const;
    // An open cell with the fewest candidates, and those candidates as bits 0..8.
    int BestCell(std::uint32_t* candidates) const;
    std::uint32_t Candidates(int cell) const;
    // Writes the digits the solved board placed; fixed cells are left alone.
    void Write(std::int32_t* cells) const;

private:
    bool PlaceNakedSingles(bool* progress);
    bool UpdateDigit(int digit);
    bool DigitsFitTogether();
    bool UnitsHaveRoom() const;
    bool CountTightUnits(bool* progress);

    // Digit-major bit boards, as in StandardBoard: word digit * 3 + band,
    // bit row-in-band * 9 + column, the open cells where the digit may stand.
    std::uint32_t candidates_[27];
    std::uint32_t placed_[27];  // where the search put each digit
    std::uint32_t open_[3];     // empty cells not filled yet, per band
    // Per digit, the complete units that do not hold the digit yet (bit =
    // row, column or box number).
    std::uint16_t needRows_[9], needColumns_[9], needBoxes_[9];
    std::uint32_t openUnits_;  // units that are not complete (bit = unit number)
    // Digits (bit digit - 1) whose candidates changed since rules 3 and 4
    // (dirty_) and rule 5 (unchecked_) last looked at them.
    std::uint16_t dirty_, unchecked_;
};
