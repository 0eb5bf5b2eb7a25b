#pragma once
// Which of the two board representations a board can use.
#include <cstdint>

// Givens all digits 1..9, none repeated in a row, column or box: every unit
// must end up holding each digit once, which StandardBoard relies on. Any
// other board goes through GeneralBoard.
bool IsStandardBoard(const std::int32_t* cells);
