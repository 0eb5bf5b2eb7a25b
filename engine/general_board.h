#pragma once
// A position under the solver's rule for any board: each empty cell takes a
// digit 1..9 that differs from every other cell's value in its row, column and
// box. Givens are never checked against each other and values outside 1..9
// block nothing, so a unit need not end up holding all nine digits; "a digit
// has one place left in the unit" is used only in units whose givens are
// distinct digits 1..9.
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

    bool Solved() const { return openCount_ == 0; }
    int FirstOpenCell() const;
    // An open cell with the fewest candidates, and those candidates as bits 0..8.
    int BestCell(std::uint32_t* candidates) const;
    std::uint32_t Candidates(int cell) const { return candidates_[cell]; }
    // Writes the digits the solved board placed; fixed cells are left alone.
    void Write(std::int32_t* cells) const;

private:
    bool PlaceHiddenSingles(bool* progress);

    static constexpr std::uint8_t kOpen = 0;
    static constexpr std::uint8_t kNoDigit = 10;  // fixed, equal to no digit

    std::uint16_t candidates_[81];  // of open cells, bit digit - 1
    std::uint8_t value_[81];        // kOpen, a digit 1..9, or kNoDigit
    std::uint8_t placed_[81];       // 1 where the search put the digit
    std::uint32_t completeUnits_;   // units whose givens are distinct digits
    int openCount_;
};
