// 解き方 and すべての手 without the window: the path from a board to its
// solution (struck candidates honoured), the boards that give no path, the
// position at a step, and the text of the lines and of the copied path.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "board_text.h"
#include "candidate_grid.h"
#include "path_command_line.h"
#include "step_list.h"

using rules::HintKind;

namespace {

// One solution; its hardest step is a pointing or claiming (2.6).
constexpr std::string_view kPuzzle =
    ".7...8.9.2..4..81.15...............5.9.18....8....5..7....2.7...13.4..2....6.1...";
constexpr std::string_view kSolution =
    "674318592239457816158962473326794185597186234841235967965823741713549628482671359";

rules::BoardCells Cells(std::string_view board)
{
    return BoardFromText(std::string(board));
}

constexpr std::uint16_t Bit(int digit)
{
    return std::uint16_t(1u << (digit - 1));
}

// Every placement is the solution's digit, no elimination strikes it, and
// the steps together leave the solved board.
void ExpectPathToSolution(const rules::BoardCells& cells, const rules::RemovedCandidates& removed,
                          const std::vector<logic::Step>& steps)
{
    for (const logic::Step& step : steps) {
        for (const logic::Candidate& c : step.placements)
            EXPECT_EQ(c.digit, kSolution[c.cell] - '0') << "placement in cell " << c.cell;
        for (const logic::Candidate& c : step.eliminations)
            EXPECT_NE(c.digit, kSolution[c.cell] - '0') << "elimination in cell " << c.cell;
    }
    const logic::CandidateGrid end = rules::PositionAfter(rules::PositionOf(cells, removed), steps, steps.size());
    ASSERT_TRUE(end.Solved());
    for (int cell = 0; cell < rules::kCells; ++cell)
        EXPECT_EQ(end.Value(cell), kSolution[cell] - '0');
}

TEST(SolvingPath, LeadsFromThePuzzleToItsSolution)
{
    const rules::StepList path = rules::FindSolvingPath(Cells(kPuzzle), {});
    ASSERT_EQ(path.kind, HintKind::Step);
    ASSERT_FALSE(path.steps.empty());
    ExpectPathToSolution(Cells(kPuzzle), {}, path.steps);
}

// Typed digits and struck candidates are where the path starts: no step
// strikes a candidate the person struck already, and the typed digits are
// not placed again.
TEST(SolvingPath, StartsFromTypedDigitsAndStruckCandidates)
{
    rules::BoardCells cells = Cells(kPuzzle);
    cells[0] = 6;  // typed, the solution's digit
    rules::RemovedCandidates removed{};
    removed[2] = Bit(3) | Bit(9);  // cell 2 holds 4: 3 and 9 struck by the person
    const rules::StepList path = rules::FindSolvingPath(cells, removed);
    ASSERT_EQ(path.kind, HintKind::Step);
    for (const logic::Step& step : path.steps) {
        for (const logic::Candidate& c : step.eliminations)
            EXPECT_FALSE(c.cell == 2 && (removed[2] & Bit(c.digit))) << "struck again: " << c.digit;
        for (const logic::Candidate& c : step.placements)
            EXPECT_NE(c.cell, 0);
    }
    ExpectPathToSolution(cells, removed, path.steps);
}

struct NoPathCase {
    const char* name;
    std::string board;
    int struckCell;  // the solution's digit struck there, or -1
    HintKind kind;
};

class NoPath : public testing::TestWithParam<NoPathCase> {};

TEST_P(NoPath, SaysWhyAndListsNothing)
{
    const NoPathCase& c = GetParam();
    rules::RemovedCandidates removed{};
    if (c.struckCell >= 0)
        removed[c.struckCell] = Bit(kSolution[c.struckCell] - '0');
    for (const rules::StepList& list :
         {rules::FindSolvingPath(Cells(c.board), removed), rules::FindAllSteps(Cells(c.board), removed)}) {
        EXPECT_EQ(list.kind, c.kind);
        EXPECT_TRUE(list.steps.empty());
        EXPECT_FALSE(rules::StepListMessage(list).empty());
        if (c.struckCell >= 0) {
            EXPECT_EQ(list.cells, std::vector<int>{c.struckCell});
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boards, NoPath,
    testing::Values(NoPathCase{"empty_board", std::string(81, '.'), -1, HintKind::SeveralSolutions},
                    NoPathCase{"no_filling", "3" + std::string(kPuzzle.substr(1)), -1, HintKind::NoSolution},
                    NoPathCase{"solved", std::string(kSolution), -1, HintKind::Solved},
                    NoPathCase{"struck_solution_digit", std::string(kPuzzle), 0, HintKind::WrongRemoval}),
    [](const testing::TestParamInfo<NoPathCase>& info) { return std::string(info.param.name); });

TEST(AllSteps, AreStepsOfThePositionEasiestFirst)
{
    const rules::StepList all = rules::FindAllSteps(Cells(kPuzzle), {});
    ASSERT_EQ(all.kind, HintKind::Step);
    ASSERT_FALSE(all.steps.empty());
    const rules::StepList path = rules::FindSolvingPath(Cells(kPuzzle), {});
    // The easiest is the step the path takes first.
    EXPECT_EQ(all.steps.front().technique, path.steps.front().technique);
    for (std::size_t i = 1; i < all.steps.size(); ++i)
        EXPECT_LE(all.steps[i - 1].rating, all.steps[i].rating);
    for (const logic::Step& step : all.steps)
        for (const logic::Candidate& c : step.placements)
            EXPECT_EQ(c.digit, kSolution[c.cell] - '0');
}

TEST(StepListText, LinesAndCopiedPath)
{
    logic::Step step{};
    step.technique = logic::Technique::HiddenSingleBox;
    step.rating = 12;
    step.placements = {{3 * 9 + 3, 5}};
    EXPECT_EQ(rules::PlacementsText(step), "r4c4=5");
    EXPECT_EQ(rules::EliminationsText(step), "");
    logic::Step strike{};
    strike.technique = logic::Technique::Pointing;
    strike.rating = 26;
    strike.eliminations = {{2 * 9 + 6, 2}, {2 * 9 + 7, 2}, {2 * 9 + 7, 4}};
    EXPECT_EQ(rules::PlacementsText(strike), "");
    EXPECT_EQ(rules::EliminationsText(strike), "r3c7-2 r3c8-24");

    const std::vector<std::string> line = rules::StepListLine(strike, 7);
    ASSERT_EQ(line.size(), rules::StepListHeader(true).size());
    EXPECT_EQ(line[0], "7");
    EXPECT_EQ(line[2], "2.6");
    EXPECT_EQ(line[4], "r3c7-2 r3c8-24");
    EXPECT_EQ(rules::StepListLine(strike, 0).size(), rules::StepListHeader(false).size());

    // The copied path reads as `sudoku --path` prints it, numbered from 1.
    const std::string text = rules::SolvingPathText({step, strike});
    EXPECT_EQ(text, rules::PathStepLine(1, step) + "\n" + rules::PathStepLine(2, strike) + "\n");
    EXPECT_EQ(text.rfind("1 ", 0), 0u);
    EXPECT_NE(text.find(" 1.2 r4c4=5\n"), std::string::npos);
    EXPECT_NE(text.find(" 2.6 r3c7-2 r3c8-24\n"), std::string::npos);
}

}  // namespace
