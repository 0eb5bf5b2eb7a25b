#include "board_kind.h"

#include "board_geometry.h"

bool IsStandardBoard(const std::int32_t* cells)
{
    for (int cell = 0; cell < 81; ++cell)
        if (cells[cell] < 0 || cells[cell] > 9)
            return false;
    for (const auto& unit : board_geometry::kUnits) {
        unsigned seen = 0;
        for (int cell : unit) {
            const unsigned bit = (1u << cells[cell]) & ~1u;
            if (seen & bit)
                return false;
            seen |= bit;
        }
    }
    return true;
}
