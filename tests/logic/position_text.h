#pragma once
// Positions with candidates written as text for the logic engine's tests:
// 81 characters row-major ('1'..'9' a digit, '.' or '0' empty), then,
// optionally, the candidates struck out beyond the placement rule, as
// "r3c5-78" (digits 7 and 8 struck from row 3, column 5; rows and columns
// counted from 1), separated by spaces. Eliminations are written the same
// way, cells in reading order.
#include <array>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "candidate_grid.h"
#include "step.h"

namespace logic_test {

inline logic::CandidateGrid PositionFromText(const std::string& text)
{
    if (text.size() < 81)
        throw std::invalid_argument("a position needs 81 cells");
    std::array<int, 81> cells{};
    for (int i = 0; i < 81; ++i)
        cells[i] = text[i] >= '1' && text[i] <= '9' ? text[i] - '0' : 0;
    std::array<logic::DigitMask, 81> removed{};
    std::istringstream rest(text.substr(81));
    std::string item;
    while (rest >> item) {
        if (item.size() < 6 || item[0] != 'r' || item[2] != 'c' || item[4] != '-')
            throw std::invalid_argument("bad struck-out candidates: " + item);
        const int cell = (item[1] - '1') * 9 + (item[3] - '1');
        for (std::size_t k = 5; k < item.size(); ++k)
            removed[cell] |= logic::DigitBit(item[k] - '0');
    }
    return logic::CandidateGrid::FromCells(cells, removed);
}

// "r1c2-5 r3c4-79": the candidates grouped by cell, cells in the order met.
inline std::string CandidatesText(const std::vector<logic::Candidate>& candidates)
{
    std::string text;
    int lastCell = -1;
    for (const logic::Candidate& c : candidates) {
        if (c.cell != lastCell) {
            if (!text.empty())
                text += ' ';
            text += 'r';
            text += char('1' + c.cell / 9);
            text += 'c';
            text += char('1' + c.cell % 9);
            text += '-';
            lastCell = c.cell;
        }
        text += char('0' + c.digit);
    }
    return text;
}

// The position as PositionFromText reads it back.
inline std::string PositionText(const logic::CandidateGrid& grid)
{
    std::string text;
    for (int cell = 0; cell < 81; ++cell)
        text += grid.IsEmpty(cell) ? '.' : char('0' + grid.Value(cell));
    const logic::CandidateGrid plain = logic::CandidateGrid::FromCells(grid.Cells());
    std::vector<logic::Candidate> struck;
    for (int cell = 0; cell < 81; ++cell)
        for (int d = 1; d <= 9; ++d)
            if (plain.HasCandidate(cell, d) && !grid.HasCandidate(cell, d))
                struck.push_back({cell, d});
    if (!struck.empty())
        text += ' ' + CandidatesText(struck);
    return text;
}

// A position of the chain tests' data files: 81 values as above, then the
// struck candidates as 81 masks of three hexadecimal digits.
inline logic::CandidateGrid PositionFromHex(const std::string& values, const std::string& removedHex)
{
    std::array<int, 81> cells{};
    std::array<logic::DigitMask, 81> removed{};
    for (int c = 0; c < 81; ++c) {
        cells[c] = values[c] >= '1' && values[c] <= '9' ? values[c] - '0' : 0;
        removed[c] = logic::DigitMask(std::stoi(removedHex.substr(3 * c, 3), nullptr, 16));
    }
    return logic::CandidateGrid::FromCells(cells, removed);
}

}  // namespace logic_test
