/*
 * Turns board text into an array of 81 cells and copies boards to and from raw cell buffers; both
 * the text and the buffers must hold at least 81 entries.
 */
#pragma once
// Boards written as 81 characters, row-major: '1'..'9' a digit, '.' or '0' empty.
#include <array>
#include <cstdint>
#include <string>

using Board = std::array<std::int32_t, 81>;

inline Board BoardFromText(const std::string& text)
{
    Board board{};
    for (int i = 0; i < 81; ++i)
        board[i] = text[i] >= '1' && text[i] <= '9' ? text[i] - '0' : 0;
    return board;
}

inline Board CopyOf(const std::int32_t* cells)
{
    Board board{};
    for (int i = 0; i < 81; ++i)
        board[i] = cells[i];
    return board;
}

inline void Load(std::int32_t* target, const Board& board)
{
    for (int i = 0; i < 81; ++i)
        target[i] = board[i];
}
