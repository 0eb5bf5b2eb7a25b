// Reading cell texts into problem and showing grid in the cells.
#include <gtest/gtest.h>

#include "board_rules_fixture.h"
#include "cell_binding.h"

struct ValueCase {
    const char* name;
    std::string text;
    int value;
};

class CellValueTest : public ::testing::TestWithParam<ValueCase> {};

// Only the first character decides the value. '1'..'9' give that digit, so "12" is 1 and "9 " is
// 9. A leading space, sign, zero, letter or the wide digit gives 0.
TEST_P(CellValueTest, OnlyALeadingDigitCounts)
{
    EXPECT_EQ(rules::CellValue(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CellValueTest,
    ::testing::Values(ValueCase{"Digit", "7", 7}, ValueCase{"TwoDigits", "12", 1},
                      ValueCase{"DigitThenSpace", "9 ", 9}, ValueCase{"Empty", "", 0},
                      ValueCase{"Space", " ", 0}, ValueCase{"Zero", "0", 0},
                      ValueCase{"SpaceThenDigit", " 7", 0}, ValueCase{"Plus", "+5", 0},
                      ValueCase{"Minus", "-5", 0}, ValueCase{"Letter", "A", 0},
                      ValueCase{"WideDigit", "\xef\xbc\x97", 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct TextCase {
    int value;
    std::string text;
};

class CellTextTest : public ::testing::TestWithParam<TextCase> {};

// A value in 1..9 becomes its digit. Any other value, including 0, 10, 17 and -1, becomes a single
// space.
TEST_P(CellTextTest, DigitOrOneSpace)
{
    EXPECT_EQ(rules::CellText(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, CellTextTest,
                         ::testing::Values(TextCase{1, "1"}, TextCase{9, "9"}, TextCase{0, " "},
                                           TextCase{10, " "}, TextCase{-1, " "},
                                           TextCase{17, " "}));

using CellBindingTest = BoardRulesTest;

// The non-digit "x" in cell 3 reads as 0 into problem, which Digits shows as a space. Every other
// cell reads as the solved board's digit.
TEST_F(CellBindingTest, ReadAllCellsCapturesEveryText)
{
    Enter(std::string(kSolvedBoard));
    state.texts[3] = "x";
    rules::ReadAllCells(state);
    std::string expected(kSolvedBoard);
    expected[3] = ' ';
    EXPECT_EQ(Digits(problem), expected);
}

// SetUp zeroed grid, so cell 1 shows a single space. Only cells 0 and 80 show digits.
TEST_F(CellBindingTest, ShowAllCellsWritesGrid)
{
    grid[0] = 4;
    grid[80] = 9;
    rules::ShowAllCells(state);
    EXPECT_EQ(state.texts[0], "4");
    EXPECT_EQ(state.texts[1], " ");
    EXPECT_EQ(state.texts[80], "9");
}
