// Every step of unique rectangles and loops, the bivalue universal grave and
// aligned exclusion, on the positions met while solving a sample of hard
// puzzles, keeps the solution's digit in every cell. The walk places
// singles, applies the first step these finders give, and when nothing
// applies places the solution's digit in the first open cell, so that the
// finders see many positions of every puzzle.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "board_search.h"
#include "finders.h"
#include "position_text.h"
#include "standard_board.h"

namespace {

using logic::CandidateGrid;
using logic::Step;
using logic::Technique;

std::vector<std::string> SamplePuzzles()
{
    std::ifstream in(SUDOKU_LOGIC_TEST_DATA "/top1465_sample.txt");
    std::vector<std::string> puzzles;
    for (std::string line; std::getline(in, line);)
        if (line.size() >= 81)
            puzzles.push_back(line.substr(0, 81));
    return puzzles;
}

std::array<int, 81> CellsOf(const std::string& text)
{
    std::array<int, 81> cells{};
    for (int i = 0; i < 81; ++i)
        cells[i] = text[i] >= '1' && text[i] <= '9' ? text[i] - '0' : 0;
    return cells;
}

// The only solution, from the engine; all zero when there is not exactly one.
std::array<int, 81> SolutionOf(const std::array<int, 81>& cells)
{
    std::int32_t given[81];
    for (int i = 0; i < 81; ++i)
        given[i] = cells[i];
    std::array<int, 81> solution{};
    StandardBoard root, first;
    if (!root.Init(given) || CountSolutions(root, 2, &first) != 1)
        return solution;
    std::int32_t filled[81];
    first.Write(filled);
    for (int i = 0; i < 81; ++i)
        solution[i] = filled[i];
    return solution;
}

// Places one naked or hidden single; false when there is none.
bool PlaceSingle(CandidateGrid& grid)
{
    for (int cell = 0; cell < 81; ++cell)
        if (grid.IsEmpty(cell) && std::popcount(grid.Candidates(cell)) == 1) {
            grid.Place(cell, std::countr_zero(grid.Candidates(cell)) + 1);
            return true;
        }
    for (int unit = 0; unit < logic::kUnitCount; ++unit)
        for (int digit = 1; digit <= 9; ++digit) {
            const std::uint16_t places = grid.PlacesInUnit(unit, digit);
            if (std::popcount(places) == 1 && !grid.UnitHasValue(unit, digit)) {
                grid.Place(logic::kUnits[unit][std::countr_zero(places)], digit);
                return true;
            }
        }
    return false;
}

std::optional<Step> FirstUniquenessStep(const CandidateGrid& grid)
{
    if (auto step = logic::FindUniqueLoop(grid))
        return step;
    if (auto step = logic::FindBivalueUniversalGrave(grid))
        return step;
    if (auto step = logic::FindAlignedExclusion(grid, 2))
        return step;
    return logic::FindAlignedExclusion(grid, 3);
}

TEST(UniquenessSoundness, NoStepStrikesTheSolutionsDigit)
{
    const std::vector<std::string> puzzles = SamplePuzzles();
    ASSERT_GE(puzzles.size(), 100u);
    std::map<Technique, int> checked;
    for (const std::string& puzzle : puzzles) {
        const std::array<int, 81> cells = CellsOf(puzzle);
        const std::array<int, 81> solution = SolutionOf(cells);
        ASSERT_NE(solution[0], 0) << puzzle;
        CandidateGrid grid = CandidateGrid::FromCells(cells);
        while (!grid.Solved()) {
            if (PlaceSingle(grid))
                continue;
            const std::optional<Step> step = FirstUniquenessStep(grid);
            if (!step) {
                for (int cell = 0; cell < 81; ++cell)
                    if (grid.IsEmpty(cell)) {
                        grid.Place(cell, solution[cell]);
                        break;
                    }
                continue;
            }
            ASSERT_FALSE(step->eliminations.empty()) << logic_test::PositionText(grid);
            for (const logic::Candidate& struck : step->eliminations) {
                ASSERT_TRUE(grid.HasCandidate(struck.cell, struck.digit)) << logic_test::PositionText(grid);
                ASSERT_NE(struck.digit, solution[struck.cell])
                    << "technique " << int(step->technique) << " type " << step->size << " on "
                    << logic_test::PositionText(grid);
            }
            ++checked[step->technique];
            for (const logic::Candidate& struck : step->eliminations)
                grid.Eliminate(struck.cell, struck.digit);
        }
        EXPECT_EQ(grid.Cells(), solution) << puzzle;
    }
    // The sample reaches every family, so the check above means something.
    EXPECT_GT(checked[Technique::UniqueRectangle], 10);
    EXPECT_GT(checked[Technique::UniqueLoop], 0);
    EXPECT_GT(checked[Technique::BivalueUniversalGrave], 0);
    EXPECT_GT(checked[Technique::AlignedPairExclusion], 100);
    EXPECT_GT(checked[Technique::AlignedTripleExclusion], 100);
}

}  // namespace
