#pragma once
// A position of standard Sudoku kept as bit masks: for every digit and every
// band of three rows, the 27 cells of the band where the digit may still
// stand. Serves boards whose givens are distinct digits 1..9 in every row,
// column and box: then every unit ends up holding each digit exactly once,
// and the strong deductions below are sound.
#include <cstdint>

class StandardBoard {
public:
    // Starts from the givens of `cells` (0 = empty, 1..9 = given) and
    // propagates. False when the givens already rule out every solution.
    bool Init(const std::int32_t* cells);
    // Puts `digit` (1..9) into an open cell; call Propagate afterwards.
    bool Assign(int cell, int digit);
    // Draws every forced conclusion; false on a contradiction.
    bool Propagate();

    bool Solved() const { return (open_[0] | open_[1] | open_[2]) == 0; }
    int FirstOpenCell() const;
    // An open cell with the fewest candidates, and those candidates as bits
    // 0..8. Reads what the last successful Propagate recorded.
    int BestCell(std::uint32_t* candidates) const;
    std::uint32_t Candidates(int cell) const;
    // Writes the digits of a solved board.
    void Write(std::int32_t* cells) const;

    // Words per band in the array of digit masks: the nine digit masks of a
    // band stand side by side, padded to twelve words, so that a placement
    // clears its cell from all of them in three vector operations where the
    // processor has them.
    static constexpr int kBandStride = 12;

private:
    std::uint64_t TakeCells(int band, std::uint32_t cells);
    // Cells of the band where at least one, two and three digits may stand.
    struct Coverage {
        std::uint32_t once, twice, thrice;
    };
    Coverage CountBand(int band) const;
    bool UpdateDigitBand(int index, std::uint64_t& dirty);
    std::uint32_t CandidatesAt(int band, int position) const;
    bool PlaceColumnSingles(bool* progress);

    // Index band * kBandStride + digit - 1; bit row-in-band * 9 + column. A
    // placed digit keeps its own cell. The padding words stay 0.
    alignas(16) std::uint32_t candidates_[3 * kBandStride];
    std::uint32_t open_[3];  // cells of each band not placed yet
    std::uint64_t dirty_;    // digit-bands to re-examine, bit = index
    // Open cells with two candidates, as the last propagation left them.
    std::uint32_t pairs_[3];
};
