// The chain checker: on the reference positions of the chain kinds every
// link holds and the conclusion follows; a link moved to another cell, a
// strong link read where the digit has three places, or a conclusion the
// chain does not reach is caught.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <string>
#include <vector>

#include "finders.h"
#include "position_text.h"
#include "step_check.h"

namespace {

using logic::CandidateGrid;
using logic::LinkCheck;
using logic::Step;
using logic::Technique;

struct Position {
    CandidateGrid grid;
    Technique technique;
};

std::vector<Position> Positions()
{
    std::ifstream in(std::string(LOGIC_TEST_DATA_DIR) + "/chain_positions.txt");
    std::vector<Position> positions;
    std::string puzzle, values, removedHex;
    int technique = 0, rating = 0;
    while (in >> puzzle >> values >> removedHex >> technique >> rating) {
        positions.push_back({logic_test::PositionFromHex(values, removedHex), Technique(technique)});
    }
    return positions;
}

logic::ChainingKind FamilyOf(Technique technique)
{
    if (technique <= Technique::ForcingChain)
        return {};
    if (technique == Technique::NishioForcingChain)
        return {false, true, true, 0};
    if (technique <= Technique::DoubleForcingChain)
        return {true, false, false, 0};
    if (technique == Technique::DynamicForcingChainPlus)
        return {true, true, false, 1};
    return {true, true, false, 0};
}

TEST(StepCheck, ReferenceChainsHoldAndBrokenOnesAreCaught)
{
    const std::vector<Position> positions = Positions();
    ASSERT_GE(positions.size(), 10u);
    int moved = 0;
    for (const Position& p : positions) {
        const std::optional<Step> step = logic::FindChainStep(p.grid, FamilyOf(p.technique));
        ASSERT_TRUE(step.has_value());
        for (LinkCheck check : logic::CheckLinks(p.grid, *step))
            EXPECT_NE(check, LinkCheck::Broken) << int(p.technique);
        EXPECT_TRUE(logic::ConclusionFollows(p.grid, *step)) << int(p.technique);

        // The first link's end moved to a cell that is no peer of its start
        // and holds the digit: the link no longer holds.
        Step broken = *step;
        logic::ChainLink& link = broken.links.front();
        for (int cell = 0; cell < 81; ++cell) {
            const bool peer = cell / 9 == link.from.cell / 9 || cell % 9 == link.from.cell % 9 ||
                              (cell / 27 == link.from.cell / 27 && cell % 9 / 3 == link.from.cell % 9 / 3);
            if (!peer && (p.grid.Candidates(cell) & logic::DigitBit(link.to.digit))) {
                link.to.cell = cell;
                ++moved;
                EXPECT_EQ(logic::CheckLinks(p.grid, broken).front(), LinkCheck::Broken) << int(p.technique);
                break;
            }
        }

        // A conclusion on a candidate the chain never reaches.
        Step elsewhere = *step;
        elsewhere.placements.clear();
        elsewhere.eliminations = {{step->links.front().from.cell == 0 ? 80 : 0, 9}};
        EXPECT_FALSE(logic::ConclusionFollows(p.grid, elsewhere)) << int(p.technique);
    }
    EXPECT_GT(moved, 5);
}

// r1c1 and r1c5 hold 5 with r1c9: three places in row 1, no strong link.
TEST(StepCheck, ThreePlacesMakeNoStrongLink)
{
    std::array<int, 81> cells{};
    std::array<logic::DigitMask, 81> removed{};
    for (int cell = 0; cell < 81; ++cell)
        if (cell / 9 != 0 || (cell != 0 && cell != 4 && cell != 8))
            removed[cell] = logic::DigitBit(5);
    const CandidateGrid three = CandidateGrid::FromCells(cells, removed);
    Step step{};
    step.technique = Technique::ForcingXChain;
    step.links = {{{0, 5}, false, {4, 5}, true}};
    EXPECT_EQ(logic::CheckLinks(three, step).front(), LinkCheck::Broken);
    // Once r1c9 is struck by the same branch, the link holds.
    step.links.push_back({{0, 5}, true, {8, 5}, false});
    EXPECT_EQ(logic::CheckLinks(three, step).front(), LinkCheck::StrongInBranch);
    removed[8] = logic::DigitBit(5);
    const CandidateGrid two = CandidateGrid::FromCells(cells, removed);
    EXPECT_EQ(logic::CheckLinks(two, step).front(), LinkCheck::Strong);
}

}  // namespace
