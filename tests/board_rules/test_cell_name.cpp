// The cells' names for screen readers.
#include <gtest/gtest.h>

#include "cell_name.h"

struct NameCase {
    int cell;
    bool given;
    std::string name;
};

class CellNameTest : public ::testing::TestWithParam<NameCase> {};

// Row and column are 1-based from cell / 9 and cell % 9. Cell 22 is row 3, column 5, and cell 80
// is row 9, column 9.
TEST_P(CellNameTest, RowColumnAndGiven)
{
    EXPECT_EQ(rules::CellName(GetParam().cell, GetParam().given), GetParam().name);
}

// A given cell gets a space and a marker word after the row and column.
INSTANTIATE_TEST_SUITE_P(Cells, CellNameTest,
                         ::testing::Values(NameCase{0, false, "1行1列"},
                                           NameCase{22, false, "3行5列"},
                                           NameCase{22, true, "3行5列 問題"},
                                           NameCase{80, true, "9行9列 問題"}));
