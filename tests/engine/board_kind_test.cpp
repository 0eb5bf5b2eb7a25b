// Which boards StandardBoard may take: givens all digits 1..9, none repeated
// in a row, column or box.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "board_kind.h"
#include "board_text.h"

namespace {

// Values put on an otherwise empty board, and whether IsStandardBoard must accept the result.
struct KindCase {
    const char* name;
    std::vector<std::pair<int, std::int32_t>> values;  // cell, value on an empty board
    bool standard;
};

void PrintTo(const KindCase& c, std::ostream* out)
{
    *out << c.name;
}

class BoardKind : public testing::TestWithParam<KindCase> {};

TEST_P(BoardKind, StandardOnlyWithDistinctDigits)
{
    // Board{} leaves every cell 0, the value these tests treat as empty.
    Board board{};
    for (const auto& [cell, value] : GetParam().values)
        board[cell] = value;
    EXPECT_EQ(IsStandardBoard(board.data()), GetParam().standard);
}

// Cells are row-major from 0. Cells 0, 13 and 80 share no row, column or box. Cells 60 and 70
// share only box 9, and so do 80 and 60. Any value outside 1..9 is rejected, including the int
// extremes. The last case is a consistent partial grid.
const KindCase kKindCases[] = {
    {"empty", {}, true},
    {"same_digit_in_no_common_unit", {{0, 5}, {13, 5}, {80, 5}, {40, 9}}, true},
    {"repeat_in_row", {{36, 7}, {44, 7}}, false},
    {"repeat_in_column", {{4, 2}, {76, 2}}, false},
    {"repeat_in_box", {{60, 3}, {70, 3}}, false},
    {"repeat_in_last_box", {{80, 9}, {60, 9}}, false},
    {"ten", {{17, 10}}, false},
    {"minus_one", {{0, -1}}, false},
    {"smallest_int", {{40, INT_MIN}}, false},
    {"largest_int", {{80, INT_MAX}}, false},
    {"two_rows_of_a_full_board",
     {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9}, {9, 4}, {10, 5}, {11, 6}},
     true},
};

INSTANTIATE_TEST_SUITE_P(Cases, BoardKind, testing::ValuesIn(kKindCases),
                         [](const testing::TestParamInfo<KindCase>& info) { return info.param.name; });

}  // namespace
