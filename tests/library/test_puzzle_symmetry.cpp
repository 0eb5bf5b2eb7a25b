// The symmetries of the givens' layout, one layout per symmetry and some
// with several.
#include "board_text.h"
#include "puzzle_symmetry.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using S = Symmetry;

// A board with `digit` at each (row, column).
std::string Layout(const std::vector<std::pair<int, int>>& places, char digit = '5')
{
    std::string text(81, '.');
    for (const auto& [row, column] : places) {
        // The digits step and wrap from '9' to '1', so mirrored givens differ. The HalfTurn case,
        // with '5' and '6' at mirrored cells, shows that only the layout counts.
        text[static_cast<std::size_t>(row * 9 + column)] = digit;
        ++digit;
        if (digit > '9')
            digit = '1';
    }
    return text;
}

struct SymmetryCase {
    const char* name;
    std::string puzzle;
    // The expected set. The test compares it bit by bit first, so a failure names the symmetry,
    // then compares it whole.
    SymmetrySet symmetries;
};

class GivenLayout : public ::testing::TestWithParam<SymmetryCase> {};

TEST_P(GivenLayout, HasItsSymmetries)
{
    const SymmetryCase& c = GetParam();
    const SymmetrySet found = GivenSymmetries(BoardFromText(c.puzzle));
    for (Symmetry s : kAllSymmetries)
        EXPECT_EQ(found.Has(s), c.symmetries.Has(s)) << "symmetry bit " << static_cast<int>(s);
    EXPECT_EQ(found, c.symmetries);
}

// An empty board and a lone centre given have all six symmetries, while one off-centre given has
// none. A quarter-turn layout also has the half turn.
INSTANTIATE_TEST_SUITE_P(
    Layouts, GivenLayout,
    ::testing::Values(
        SymmetryCase{"HalfTurn", Layout({{0, 1}, {8, 7}}), {S::Rotate180}},
        SymmetryCase{"QuarterTurn", Layout({{0, 1}, {1, 8}, {8, 7}, {7, 0}}), {S::Rotate180, S::Rotate90}},
        SymmetryCase{"HorizontalMirror", Layout({{0, 1}, {8, 1}}), {S::MirrorUpDown}},
        SymmetryCase{"VerticalMirror", Layout({{0, 1}, {0, 7}}), {S::MirrorLeftRight}},
        SymmetryCase{"MainDiagonal", Layout({{0, 1}, {1, 0}}), {S::MainDiagonal}},
        SymmetryCase{"AntiDiagonal", Layout({{0, 1}, {7, 8}}), {S::AntiDiagonal}},
        SymmetryCase{"BothMirrors", Layout({{0, 1}, {0, 7}, {8, 1}, {8, 7}}),
                     {S::Rotate180, S::MirrorUpDown, S::MirrorLeftRight}},
        SymmetryCase{"BothDiagonals", Layout({{0, 1}, {1, 0}, {7, 8}, {8, 7}}),
                     {S::Rotate180, S::MainDiagonal, S::AntiDiagonal}},
        SymmetryCase{"CentreOnly", Layout({{4, 4}}),
                     {S::Rotate180, S::Rotate90, S::MirrorUpDown, S::MirrorLeftRight, S::MainDiagonal,
                      S::AntiDiagonal}},
        SymmetryCase{"Empty", std::string(81, '.'),
                     {S::Rotate180, S::Rotate90, S::MirrorUpDown, S::MirrorLeftRight, S::MainDiagonal,
                      S::AntiDiagonal}},
        SymmetryCase{"OneGivenOffCentre", Layout({{0, 1}}), {}},
        SymmetryCase{"HalfTurnButOneMissing", Layout({{0, 1}, {8, 7}, {2, 3}}), {}},
        SymmetryCase{"SeventeenGivens",
                     ".................1.....2.3......3.2...1.4......5....6..3......4.7..8...962...7...", {}},
        SymmetryCase{"HalfTurnPuzzle",
                     "..6.8..1..5.9.2...8.......7.4..6..3.2.7...8.9.3..2..5.1.......4...5.4.2..9..6.8..",
                     {S::Rotate180}}),
    [](const auto& info) { return std::string(info.param.name); });

// Mirror images land inside the board, and a reflection done twice, or a
// quarter turn four times, is where it started.
TEST(SymmetricCell, ReturnsAfterItsOrder)
{
    for (Symmetry s : kAllSymmetries) {
        // Rotate90 returns to the start after four steps and every other symmetry after two. Each
        // image along the way must also stay within 0..80.
        const int order = s == S::Rotate90 ? 4 : 2;
        for (int cell = 0; cell < 81; ++cell) {
            int image = cell;
            for (int i = 0; i < order; ++i) {
                image = SymmetricCell(s, image);
                ASSERT_GE(image, 0);
                ASSERT_LT(image, 81);
            }
            EXPECT_EQ(image, cell) << "symmetry bit " << static_cast<int>(s);
        }
    }
}

} // namespace
