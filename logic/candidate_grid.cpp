#include "candidate_grid.h"

namespace logic {

CandidateGrid::CandidateGrid()
{
    values_.fill(0);
    candidates_.fill(kAllDigits);
}

CandidateGrid CandidateGrid::FromCells(const std::array<int, 81>& cells)
{
    CandidateGrid grid;
    for (int cell = 0; cell < 81; ++cell) {
        const int digit = cells[cell];
        if (digit >= 1 && digit <= 9)
            grid.Place(cell, digit);
    }
    return grid;
}

CandidateGrid CandidateGrid::FromCells(const std::array<int, 81>& cells,
                                       const std::array<DigitMask, 81>& removed)
{
    CandidateGrid grid = FromCells(cells);
    for (int cell = 0; cell < 81; ++cell)
        grid.candidates_[cell] &= DigitMask(~removed[cell]);
    return grid;
}

std::uint16_t CandidateGrid::PlacesInUnit(int unit, int digit) const
{
    const DigitMask bit = DigitBit(digit);
    std::uint16_t places = 0;
    for (int k = 0; k < 9; ++k)
        if (candidates_[kUnits[unit][k]] & bit)
            places |= std::uint16_t(1u << k);
    return places;
}

bool CandidateGrid::UnitHasValue(int unit, int digit) const
{
    for (int cell : kUnits[unit])
        if (values_[cell] == digit)
            return true;
    return false;
}

void CandidateGrid::Place(int cell, int digit)
{
    values_[cell] = std::uint8_t(digit);
    candidates_[cell] = 0;
    const DigitMask keep = DigitMask(~DigitBit(digit));
    for (int peer : board_geometry::kPeers[cell])
        candidates_[peer] &= keep;
}

void CandidateGrid::Eliminate(int cell, int digit)
{
    candidates_[cell] &= DigitMask(~DigitBit(digit));
}

bool CandidateGrid::Solved() const
{
    for (int value : values_)
        if (value == 0)
            return false;
    return true;
}

bool CandidateGrid::HasContradiction() const
{
    // The digits each unit still covers, placed or possible, in one pass.
    std::array<DigitMask, kUnitCount> covered{};
    for (int cell = 0; cell < 81; ++cell) {
        if (values_[cell] == 0 && candidates_[cell] == 0)
            return true;
        const DigitMask digits = values_[cell] ? DigitBit(values_[cell]) : candidates_[cell];
        covered[RowUnit(cell)] |= digits;
        covered[ColumnUnit(cell)] |= digits;
        covered[BoxUnit(cell)] |= digits;
    }
    for (DigitMask digits : covered)
        if (digits != kAllDigits)
            return true;
    return false;
}

std::array<int, 81> CandidateGrid::Cells() const
{
    std::array<int, 81> cells{};
    for (int cell = 0; cell < 81; ++cell)
        cells[cell] = values_[cell];
    return cells;
}

}  // namespace logic
