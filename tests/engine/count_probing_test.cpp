// The count of boards that break the rule, with its look in row-major order
// when the count runs long (CountUpToTwoProbing), against the plain count:
// the same number of solutions up to two, and real, distinct fillings.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "board_geometry.h"
#include "board_search.h"
#include "general_board.h"

namespace {

struct ProbingCase {
    const char* name;
    const char* text;  // '.' empty, any other character c the value c - '0'
};

void PrintTo(const ProbingCase& c, std::ostream* out)
{
    *out << c.name;
}

void Read(const std::string& text, std::int32_t* cells)
{
    for (int i = 0; i < 81; ++i)
        cells[i] = text[i] == '.' ? 0 : text[i] - '0';
}

// Every cell empty in `problem` holds a digit 1..9 that no peer's value equals.
bool IsFilling(const std::int32_t* problem, const GeneralBoard& solution)
{
    std::int32_t cells[81];
    for (int i = 0; i < 81; ++i)
        cells[i] = problem[i];
    solution.Write(cells);
    for (int cell = 0; cell < 81; ++cell) {
        if (problem[cell] != 0)
            continue;
        if (cells[cell] < 1 || cells[cell] > 9)
            return false;
        for (int peer : board_geometry::kPeers[cell])
            if (cells[peer] == cells[cell])
                return false;
    }
    return true;
}

bool SameFilling(const GeneralBoard& a, const GeneralBoard& b)
{
    std::int32_t x[81] = {}, y[81] = {};
    a.Write(x);
    b.Write(y);
    return std::equal(x, x + 81, y);
}

class CountProbing : public testing::TestWithParam<ProbingCase> {};

TEST_P(CountProbing, AgreesWithThePlainCount)
{
    std::int32_t problem[81];
    Read(GetParam().text, problem);
    GeneralBoard root;
    ASSERT_TRUE(root.Init(problem));
    const int expected = CountSolutions(root, 2, static_cast<GeneralBoard*>(nullptr));
    GeneralBoard first, second;
    const int count = CountUpToTwoProbing(root, &first, &second);
    EXPECT_EQ(count, expected);
    if (count >= 1) {
        EXPECT_TRUE(IsFilling(problem, first));
    }
    if (count >= 2) {
        EXPECT_TRUE(IsFilling(problem, second));
        EXPECT_FALSE(SameFilling(first, second));
    }
}

const ProbingCase kProbingCases[] = {
    // Settled by the count alone.
    {"quick_count", "..3.5..3...........3.........3.4.9..........6..9.2.9...2....6.6......7..........."},
    // The count runs long; the look in row-major order meets two fillings.
    {"ordered_look_finds_two", ".74...46.D..........4.6..A...........9..:..5..8.8......7......3...2.8!.......35.."},
    // Neither settles it at once: the count goes on where it stopped.
    {"count_goes_on", "..3......4.4.8..36..8...1...4..6..73...9..........2.....4.7..686........7..6..59."},
};

INSTANTIATE_TEST_SUITE_P(Boards, CountProbing, testing::ValuesIn(kProbingCases),
                         [](const testing::TestParamInfo<ProbingCase>& info) { return info.param.name; });

}  // namespace
