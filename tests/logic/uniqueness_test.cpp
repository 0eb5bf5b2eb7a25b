// Unique rectangles and loops, the bivalue universal grave and aligned
// exclusion on small positions: what each finder reports first, and the
// positions where it must report nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "finders.h"
#include "position_text.h"

namespace {

using logic::CandidateGrid;
using logic::Step;
using logic::Technique;
using logic_test::CandidatesText;
using logic_test::PositionFromText;

enum class Finder { Loop, Grave, Pair, Triple };

std::optional<Step> RunFinder(Finder finder, const CandidateGrid& grid)
{
    switch (finder) {
    case Finder::Loop:
        return logic::FindUniqueLoop(grid);
    case Finder::Grave:
        return logic::FindBivalueUniversalGrave(grid);
    case Finder::Pair:
        return logic::FindAlignedExclusion(grid, 2);
    case Finder::Triple:
        return logic::FindAlignedExclusion(grid, 3);
    }
    return std::nullopt;
}

const std::string kEmpty(81, '.');
// The empty board with digit `digit` given at row `row`, column `column` (from 1).
std::string EmptyWith(int row, int column, char digit)
{
    std::string board = kEmpty;
    board[(row - 1) * 9 + column - 1] = digit;
    return board;
}

// Rows 1 and 2: r1c1, r1c4, r2c1 hold 1 and 2 only.
const std::string kThreeCorners = " r1c1-3456789 r1c4-3456789 r2c1-3456789";
// A loop of six cells over boxes 1 to 3 holding 1 and 2 (r3c1 also 3), the
// other cells of rows 1 to 3 without 1 and 2.
const std::string kSixLoop =
    " r1c1-3456789 r1c4-3456789 r2c4-3456789 r2c7-3456789 r3c7-3456789 r3c1-456789"
    " r1c2-12 r1c3-12 r1c5-12 r1c6-12 r1c7-12 r1c8-12 r1c9-12 r2c1-12 r2c2-12 r2c3-12"
    " r2c5-12 r2c6-12 r2c8-12 r2c9-12 r3c2-12 r3c3-12 r3c4-12 r3c5-12 r3c6-12 r3c8-12 r3c9-12";

struct FinderCase {
    const char* name;
    std::string position;
    Finder finder;
    bool found;
    Technique technique = Technique::LastValue;
    logic::Rating rating = 0;
    int size = 0;
    std::string eliminations;
};

void PrintTo(const FinderCase& c, std::ostream* os) { *os << c.name; }

FinderCase NoStep(const char* name, std::string position, Finder finder)
{
    FinderCase c{name, std::move(position), finder, false, Technique::LastValue, 0, 0, ""};
    return c;
}

const FinderCase kCases[] = {
    // Unique rectangles on an otherwise open board.
    {"RectangleTypeOne", kEmpty + kThreeCorners + " r2c4-456789", Finder::Loop, true,
     Technique::UniqueRectangle, 45, 1, "r2c4-12"},
    NoStep("RectangleSpoiledByAGiven", EmptyWith(2, 4, '3') + kThreeCorners, Finder::Loop),
    {"RectangleTypeTwo", kEmpty + " r1c1-3456789 r1c4-3456789 r2c1-456789 r2c4-456789", Finder::Loop, true,
     Technique::UniqueRectangle, 45, 2, "r2c2-3 r2c3-3 r2c5-3 r2c6-3 r2c7-3 r2c8-3 r2c9-3"},
    {"RectangleTypeThreeNakedPair",
     kEmpty + " r1c1-3456789 r1c4-3456789 r2c1-456789 r2c4-356789 r2c7-1256789", Finder::Loop, true,
     Technique::UniqueRectangle, 46, 3, "r2c2-34 r2c3-34 r2c5-34 r2c6-34 r2c8-34 r2c9-34"},
    {"RectangleTypeThreeHiddenPair",
     kEmpty + " r1c1-3456789 r1c4-3456789 r2c1-456789 r2c4-356789"
              " r2c2-12 r2c3-12 r2c5-12 r2c6-12 r2c8-12 r2c9-12",
     Finder::Loop, true, Technique::UniqueRectangle, 45, 3, "r2c7-3456789"},
    {"RectangleTypeFour",
     kEmpty + " r1c1-3456789 r1c4-3456789 r2c1-456789 r2c4-356789"
              " r2c2-1 r2c3-1 r2c5-1 r2c6-1 r2c7-1 r2c8-1 r2c9-1",
     Finder::Loop, true, Technique::UniqueRectangle, 45, 4, "r2c1-2 r2c4-2"},
    {"LoopOfSixTypeOne", kEmpty + kSixLoop, Finder::Loop, true, Technique::UniqueLoop, 46, 1, "r3c1-12"},
    NoStep("LoopOfSixSpoiledByAGiven", EmptyWith(3, 1, '3') + kSixLoop, Finder::Loop),
    // Unique rectangles and loops met on the way through hard puzzles.
    {"RectangleInAPuzzle",
     "786492351349571268125386749..371..25..2.4.9.7..7.2.8..654.3.1729312.7.8.2781.4.93", Finder::Loop, true,
     Technique::UniqueRectangle, 45, 1, "r8c7-56"},
    {"LoopOfSixTypeFourInAPuzzle",
     "6793..8.5.3.9.......47.....8.52.3.9.1.78.....3.24.75..426.3....75368.1..9...7.6..", Finder::Loop, true,
     Technique::UniqueLoop, 46, 4, "r2c6-1 r3c6-1"},
    {"LoopOfEightTypeThreeInAPuzzle",
     "74638..2...3.1.8..81526.3..1.2.9.5..359.2...44.8.5.....8453167.5.7846.13631972458"
     " r2c6-9 r2c8-9 r2c9-9 r6c9-67",
     Finder::Loop, true, Technique::UniqueLoop, 47, 3, "r6c8-36"},
    NoStep("SolvedBoardHasNoLoop",
           "123456789456789123789123456214365897365897214897214365531642978642978531978531642", Finder::Loop),
    // The bivalue universal grave.
    {"GraveTypeOne",
     "368921547.173.582...58.7.31.5.638714674219358831574.9.5.648317.78319246514.756.83", Finder::Grave, true,
     Technique::BivalueUniversalGrave, 56, 1, "r3c1-24"},
    {"GraveTypeTwo",
     "538127946624839751719645.8.96..14827..176..94.47.9816.49..8167...647..19172956438", Finder::Grave, true,
     Technique::BivalueUniversalGrave, 57, 2, "r5c6-3 r6c1-3"},
    {"GraveTypeThree",
     "5284169377135984266..237518.7....3522..3.587.83572.64..6715.28415...2763.8267.195 r4c3-49 r5c3-49",
     Finder::Grave, true, Technique::BivalueUniversalGrave, 58, 3, "r4c4-9"},
    {"GraveTypeFour",
     "7289463..9342516..516.3.24914..938263694821..8.216.49329.61.7.44813795626...249..", Finder::Grave, true,
     Technique::BivalueUniversalGrave, 57, 4, "r9c3-7 r9c8-1"},
    NoStep("NoGraveWhileCellsHoldMany",
           "4...3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9.7......", Finder::Grave),
    // Aligned exclusion.
    {"PairWithTwoCommonExcluders", kEmpty + " r1c1-3456789 r1c2-456789 r1c5-2456789 r1c6-1456789", Finder::Pair,
     true, Technique::AlignedPairExclusion, 62, 2, "r1c2-3"},
    NoStep("PairWithoutTwoCommonExcluders", kEmpty + " r1c1-3456789 r9c9-3456789", Finder::Pair),
    NoStep("TripleWithoutTwoCommonExcluders", kEmpty + " r1c1-3456789 r9c9-3456789", Finder::Triple),
    // Three peers, two of them holding 1 and 2 only: their common
    // excluders hold 7 and 8, which no base cell holds, so no way empties
    // them and only the two peers' digits rule ways out. The excluders see
    // cells with one candidate, so they are no base cells themselves.
    {"TripleOfPeersWhoseExcludersCannotEmpty",
     kEmpty + " r1c1-3456789 r1c2-3456789 r1c3-456789 r1c5-1234569 r1c6-1234569"
              " r5c5-12345678 r5c6-12345678",
     Finder::Triple, true, Technique::AlignedTripleExclusion, 75, 3, "r1c3-12"},
    // r1c1 holds 1 and 2, r1c2 3 and 4, r1c3 1, 3 and 5; the excluders
    // hold 1 and 3, and 1 and 4: 1 in r1c1 or r1c3 empties one of them
    // whichever digit r1c2 takes.
    {"TripleWhereExcludersRuleOutADigitOfTwoCells",
     kEmpty + " r1c1-3456789 r1c2-1256789 r1c3-246789 r1c4-2456789 r1c5-2356789", Finder::Triple, true,
     Technique::AlignedTripleExclusion, 75, 3, "r1c1-1 r1c3-1"},
    {"PairInAPuzzle",
     "4...3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9.7......", Finder::Pair, true,
     Technique::AlignedPairExclusion, 62, 2, "r7c5-6"},
    {"TripleInAPuzzle",
     "4...3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9.7......"
     " r7c5-6 r7c8-6 r7c9-6 r8c2-6 r9c2-6",
     Finder::Triple, true, Technique::AlignedTripleExclusion, 75, 3, "r9c2-4"},
};

class FirstStep : public testing::TestWithParam<FinderCase> {};

TEST_P(FirstStep, IsTheExpectedOne)
{
    const FinderCase& c = GetParam();
    const CandidateGrid grid = PositionFromText(c.position);
    const std::optional<Step> step = RunFinder(c.finder, grid);
    ASSERT_EQ(step.has_value(), c.found);
    if (!step)
        return;
    EXPECT_EQ(step->technique, c.technique);
    EXPECT_EQ(step->rating, c.rating);
    EXPECT_EQ(step->size, c.size);
    EXPECT_EQ(CandidatesText(step->eliminations), c.eliminations);
}

// What a step shows must stand on the board: its cells open, its
// candidates and eliminations candidates of the position.
class StepContents : public testing::TestWithParam<FinderCase> {};

TEST_P(StepContents, StandOnTheBoard)
{
    const FinderCase& c = GetParam();
    const CandidateGrid grid = PositionFromText(c.position);
    const std::optional<Step> step = RunFinder(c.finder, grid);
    ASSERT_TRUE(step.has_value());
    EXPECT_TRUE(step->placements.empty());
    EXPECT_NE(step->digits, 0);
    ASSERT_FALSE(step->cells.empty());
    for (int cell : step->cells)
        EXPECT_TRUE(grid.IsEmpty(cell)) << "cell " << cell;
    ASSERT_FALSE(step->candidates.empty());
    for (const logic::Candidate& candidate : step->candidates)
        EXPECT_TRUE(grid.HasCandidate(candidate.cell, candidate.digit))
            << "r" << candidate.cell / 9 + 1 << "c" << candidate.cell % 9 + 1 << " " << candidate.digit;
    for (const logic::Candidate& candidate : step->eliminations)
        EXPECT_TRUE(grid.HasCandidate(candidate.cell, candidate.digit));
    for (int unit : step->units)
        EXPECT_TRUE(unit >= 0 && unit < logic::kUnitCount);
}

std::vector<FinderCase> CasesWithAStep()
{
    std::vector<FinderCase> cases;
    std::copy_if(std::begin(kCases), std::end(kCases), std::back_inserter(cases),
                 [](const FinderCase& c) { return c.found; });
    return cases;
}

std::string CaseName(const testing::TestParamInfo<FinderCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Uniqueness, FirstStep, testing::ValuesIn(kCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Uniqueness, StepContents, testing::ValuesIn(CasesWithAStep()), CaseName);

TEST(UniquenessFinders, AlignedExclusionOfOtherSizesFindsNothing)
{
    const CandidateGrid grid = PositionFromText(kCases[0].position);
    EXPECT_FALSE(logic::FindAlignedExclusion(grid, 1));
    EXPECT_FALSE(logic::FindAlignedExclusion(grid, 4));
}

}  // namespace
