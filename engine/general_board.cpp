#include "general_board.h"

#include <bit>

#include "board_geometry.h"

using board_geometry::kPeers;
using board_geometry::kUnits;

bool GeneralBoard::Init(const std::int32_t* cells)
{
    openCount_ = 0;
    for (int cell = 0; cell < 81; ++cell) {
        const std::int32_t v = cells[cell];
        value_[cell] = v == 0 ? kOpen : (v >= 1 && v <= 9 ? static_cast<std::uint8_t>(v) : kNoDigit);
        placed_[cell] = 0;
    }
    completeUnits_ = 0;
    for (int unit = 0; unit < board_geometry::kUnitCount; ++unit) {
        unsigned seen = 0;
        bool distinct = true;
        for (int cell : kUnits[unit]) {
            const int v = value_[cell];
            if (v == kOpen)
                continue;
            if (v == kNoDigit || (seen >> v & 1))
                distinct = false;
            seen |= 1u << v;
        }
        if (distinct)
            completeUnits_ |= 1u << unit;
    }
    for (int cell = 0; cell < 81; ++cell) {
        if (value_[cell] != kOpen) {
            candidates_[cell] = 0;
            continue;
        }
        unsigned digits = 0x1FF;
        for (int peer : kPeers[cell])
            if (value_[peer] != kOpen && value_[peer] != kNoDigit)
                digits &= ~(1u << (value_[peer] - 1));
        candidates_[cell] = static_cast<std::uint16_t>(digits);
        ++openCount_;
    }
    return Propagate();
}

bool GeneralBoard::Assign(int cell, int digit)
{
    if (value_[cell] != kOpen)
        return value_[cell] == digit && placed_[cell];
    const unsigned bit = 1u << (digit - 1);
    if (!(candidates_[cell] & bit))
        return false;
    value_[cell] = static_cast<std::uint8_t>(digit);
    placed_[cell] = 1;
    candidates_[cell] = 0;
    --openCount_;
    for (int peer : kPeers[cell])
        if (value_[peer] == kOpen && (candidates_[peer] & bit)) {
            candidates_[peer] &= ~bit;
            if (!candidates_[peer])
                return false;
        }
    return true;
}

bool GeneralBoard::Propagate()
{
    for (;;) {
        bool progress = false;
        for (int cell = 0; cell < 81; ++cell) {
            if (value_[cell] != kOpen)
                continue;
            const unsigned digits = candidates_[cell];
            if (!digits)
                return false;
            if (!(digits & (digits - 1))) {
                if (!Assign(cell, std::countr_zero(digits) + 1))
                    return false;
                progress = true;
            }
        }
        if (!PlaceHiddenSingles(&progress))
            return false;
        if (!progress)
            return true;
    }
}

// In a unit whose givens are distinct digits every digit must appear, so a
// missing digit with one open place goes there, and with none the position
// is dead.
bool GeneralBoard::PlaceHiddenSingles(bool* progress)
{
    for (unsigned units = completeUnits_; units; units &= units - 1) {
        const auto& unit = kUnits[std::countr_zero(units)];
        unsigned present = 0, once = 0, twice = 0;
        for (int cell : unit) {
            if (value_[cell] != kOpen) {
                present |= 1u << (value_[cell] - 1);
            } else {
                twice |= once & candidates_[cell];
                once |= candidates_[cell];
            }
        }
        const unsigned missing = 0x1FF & ~present;
        if (missing & ~once)
            return false;
        for (unsigned lone = missing & ~twice; lone; lone &= lone - 1) {
            const int digit = std::countr_zero(lone) + 1;
            // An earlier placement in this loop may have taken the only place.
            int place = -1;
            for (int cell : unit)
                if (value_[cell] == kOpen && (candidates_[cell] >> (digit - 1) & 1))
                    place = cell;
            if (place < 0 || !Assign(place, digit))
                return false;
            *progress = true;
        }
    }
    return true;
}

int GeneralBoard::FirstOpenCell() const
{
    for (int cell = 0; cell < 81; ++cell)
        if (value_[cell] == kOpen)
            return cell;
    return -1;
}

int GeneralBoard::BestCell(std::uint32_t* candidates) const
{
    int best = -1;
    int fewest = 10;
    for (int cell = 0; cell < 81; ++cell) {
        if (value_[cell] != kOpen)
            continue;
        const int count = std::popcount(unsigned{candidates_[cell]});
        if (count < fewest) {
            fewest = count;
            best = cell;
            *candidates = candidates_[cell];
            if (count <= 2)
                break;
        }
    }
    return best;
}

void GeneralBoard::Write(std::int32_t* cells) const
{
    for (int cell = 0; cell < 81; ++cell)
        if (placed_[cell])
            cells[cell] = value_[cell];
}
