// The canonical form: unchanged by every change that keeps a puzzle the same
// puzzle, different for different puzzles, and the first board in its order
// among all 3,359,232 changes (checked against a plain walk over them all).
#include "canonical_form.h"
#include "puzzle_text.h"
#include "puzzle_samples.h"
#include "solution_count.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// The 1296 orders of nine lines that keep the three groups of three together.
std::vector<std::array<int, 9>> LineOrders()
{
    std::array<int, 3> three = {0, 1, 2};
    std::vector<std::array<int, 3>> orders;
    do {
        orders.push_back(three);
    } while (std::next_permutation(three.begin(), three.end()));
    std::vector<std::array<int, 9>> lines;
    for (const auto& groups : orders)
        for (const auto& first : orders)
            for (const auto& second : orders)
                for (const auto& third : orders) {
                    const std::array<int, 3>* within[3] = {&first, &second, &third};
                    std::array<int, 9> line{};
                    for (int g = 0; g < 3; ++g)
                        for (int i = 0; i < 3; ++i)
                            line[3 * g + i] = 3 * groups[g] + (*within[g])[i];
                    lines.push_back(line);
                }
    return lines;
}

// Every change in turn, each board written row by row as nine marks (a
// given '0' before an empty cell '1') then nine new digit names: the
// smallest such text is the canonical form. A change is abandoned as soon
// as its text is past the best one.
std::string FormByTryingEveryChange(const Board& board)
{
    const std::vector<std::array<int, 9>> orders = LineOrders();
    std::string best(9 * 18, '9');
    std::string text(9 * 18, ' ');
    for (int turn = 0; turn < 2; ++turn) {
        for (const auto& columns : orders) {
            int digits[9][9];
            for (int row = 0; row < 9; ++row)
                for (int column = 0; column < 9; ++column)
                    digits[row][column] = turn ? board[columns[column] * 9 + row] : board[row * 9 + columns[column]];
            for (const auto& rows : orders) {
                int name[10] = {};
                int nextName = 1;
                bool smaller = false;
                bool larger = false;
                for (int k = 0; k < 9 && !larger; ++k) {
                    const int* line = digits[rows[k]];
                    for (int c = 0; c < 18 && !larger; ++c) {
                        const int d = line[c % 9];
                        char mark;
                        if (c < 9) {
                            mark = d ? '0' : '1';
                        } else {
                            if (d && !name[d])
                                name[d] = nextName++;
                            mark = static_cast<char>('0' + (d ? name[d] : 0));
                        }
                        const std::size_t at = static_cast<std::size_t>(k * 18 + c);
                        text[at] = mark;
                        if (!smaller && mark != best[at]) {
                            smaller = mark < best[at];
                            larger = !smaller;
                        }
                    }
                }
                if (smaller)
                    best = text;
            }
        }
    }
    std::string form(81, '.');
    for (int k = 0; k < 9; ++k)
        for (int column = 0; column < 9; ++column)
            if (best[static_cast<std::size_t>(k * 18 + column)] == '0')
                form[static_cast<std::size_t>(k * 9 + column)] = best[static_cast<std::size_t>(k * 18 + 9 + column)];
    return form;
}

class SamplePuzzle : public ::testing::TestWithParam<const char*> {};

TEST_P(SamplePuzzle, RandomChangesKeepTheForm)
{
    const Board puzzle = BoardFromText(GetParam());
    const std::string form = CanonicalForm(puzzle);
    std::mt19937 random(2024);
    for (int i = 0; i < 25; ++i) {
        const Board changed = RandomlyChanged(puzzle, random);
        EXPECT_EQ(CanonicalForm(changed), form) << "change " << i << ": " << PuzzleLine(changed.data());
    }
}

TEST_P(SamplePuzzle, FormIsTheSamePuzzleChanged)
{
    const Board puzzle = BoardFromText(GetParam());
    const std::string form = CanonicalForm(puzzle);
    const Board formBoard = BoardFromText(form);
    EXPECT_EQ(GivenCount(formBoard), GivenCount(puzzle));
    EXPECT_EQ(CountFillings(formBoard), SolutionCount::One);
    EXPECT_EQ(CanonicalForm(formBoard), form);
}

INSTANTIATE_TEST_SUITE_P(Corpus, SamplePuzzle, ::testing::ValuesIn(kSamplePuzzles));

TEST(CanonicalForm, DifferentPuzzlesHaveDifferentForms)
{
    std::set<std::string> forms;
    for (const char* puzzle : kSamplePuzzles)
        forms.insert(CanonicalForm(BoardFromText(puzzle)));
    EXPECT_EQ(forms.size(), std::size(kSamplePuzzles));

    // One digit moved to another cell of its row: a different layout of the
    // same digits, no longer the same puzzle.
    Board moved = BoardFromText(kSamplePuzzles[6]);
    ASSERT_EQ(moved[9 + 0], 5);
    ASSERT_EQ(moved[9 + 1], 0);
    std::swap(moved[9 + 0], moved[9 + 1]);
    EXPECT_NE(CanonicalForm(moved), CanonicalForm(BoardFromText(kSamplePuzzles[6])));
}

// Every change leaves an empty board as it is (and the walk over them all
// would run to the end of every one).
TEST(CanonicalForm, OfAnEmptyBoardIsEmpty)
{
    const std::string empty(81, '.');
    EXPECT_EQ(CanonicalForm(BoardFromText(empty)), empty);
}

struct FormCase {
    const char* name;
    const char* puzzle;
    const char* form;  // "" when only the walk over every change tells it
};

class FormOf : public ::testing::TestWithParam<FormCase> {};

TEST_P(FormOf, IsTheFirstOfAllChanges)
{
    const Board puzzle = BoardFromText(GetParam().puzzle);
    const std::string form = CanonicalForm(puzzle);
    if (*GetParam().form) {
        EXPECT_EQ(form, GetParam().form);
    }
    EXPECT_EQ(form, FormByTryingEveryChange(puzzle));
}

INSTANTIATE_TEST_SUITE_P(
    Boards, FormOf,
    ::testing::Values(
        FormCase{"OneGiven", "........................................7........................................",
                 "1................................................................................"},
        FormCase{"TwoInOneRowTwoStacks", "..........3.....8................................................................",
                 "1..2............................................................................."},
        FormCase{"TwoInOneBox", "..........3.........8............................................................",
                 "1.........2......................................................................"},
        FormCase{"TwoFarApart", "8..................................................................3.............",
                 "1.............................2.................................................."},
        FormCase{"SameDigitTwiceInARow", "5...5.5..........................................................................",
                 "1..1..1.........................................................................."},
        FormCase{"HalfTurnLayout", "1.......2.3.....4...5...6.....7.8.......9.......8.7.....6...5...4.....3.2.......1", ""},
        FormCase{"SeventeenGivens", kSamplePuzzles[0], ""},
        FormCase{"Generated", kSamplePuzzles[7], ""},
        FormCase{"Hard", kSamplePuzzles[11], ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
