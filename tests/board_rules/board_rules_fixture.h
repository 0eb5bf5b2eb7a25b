#pragma once
// A board window state over the engine's arrays, both starting empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "board_state.h"
#include "board_window_state.h"

// The first solution of the empty board, row-major.
inline constexpr std::string_view kSolvedBoard =
    "123456789456789123789123456214365897365897214897214365531642978642978531978531642";

class BoardRulesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::fill(std::begin(grid), std::end(grid), 0);
        std::fill(std::begin(problem), std::end(problem), 0);
        state = {};
    }

    // Puts a board (81 characters, '1'..'9' or a space) into grid and the
    // cells, the way entry leaves them.
    void Enter(std::string_view board)
    {
        for (int cell = 0; cell < rules::kCells; ++cell) {
            const bool digit = board[cell] >= '1' && board[cell] <= '9';
            grid[cell] = digit ? board[cell] - '0' : 0;
            state.texts[cell] = std::string(1, digit ? board[cell] : ' ');
        }
    }

    // The solved board with the given cells emptied.
    static std::string WithHoles(std::initializer_list<int> holes)
    {
        std::string board(kSolvedBoard);
        for (int cell : holes)
            board[cell] = ' ';
        return board;
    }

    static std::string Digits(const std::int32_t* values)
    {
        std::string board;
        for (int cell = 0; cell < rules::kCells; ++cell)
            board += values[cell] == 0 ? ' ' : static_cast<char>('0' + values[cell]);
        return board;
    }

    rules::BoardWindowState state;
};
