// A chain as the board draws it: where each candidate sits in its cell,
// which arrows are solid (strong links) and dashed (weak links), the
// branches of forcing chains and the loop of a cycle.
#include <gtest/gtest.h>

#include "chain_drawing.h"
#include "step_text.h"

using logic::Candidate;
using logic::ChainLink;
using rules::LinkStyle;

namespace {

constexpr int Cell(int row, int column)  // 1-based, as solvers write r3c1
{
    return (row - 1) * 9 + column - 1;
}

ChainLink Strong(Candidate from, Candidate to)
{
    return {from, false, to, true};
}

ChainLink Weak(Candidate from, Candidate to)
{
    return {from, true, to, false};
}

const Candidate r3c1{Cell(3, 1), 5};
const Candidate r3c7{Cell(3, 7), 5};
const Candidate r8c7{Cell(8, 7), 5};
const Candidate r8c2{Cell(8, 2), 5};

struct DrawingCase {
    const char* name;
    std::vector<ChainLink> links;
    std::vector<int> branchStarts;
    std::vector<LinkStyle> styles;
    std::vector<int> branches;  // of each arrow
    std::size_t nodes;
    bool loop;
};

class ChainDrawingTable : public testing::TestWithParam<DrawingCase> {};

TEST_P(ChainDrawingTable, ArrowsBranchesAndLoop)
{
    const DrawingCase& c = GetParam();
    const rules::ChainDrawing drawing = rules::DrawChain(c.links, c.branchStarts);
    ASSERT_EQ(drawing.arrows.size(), c.links.size());
    for (std::size_t i = 0; i < c.links.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(drawing.arrows[i].from, c.links[i].from);
        EXPECT_EQ(drawing.arrows[i].to, c.links[i].to);
        EXPECT_EQ(drawing.arrows[i].style, c.styles[i]);
        EXPECT_EQ(drawing.arrows[i].branch, c.branches[i]);
    }
    EXPECT_EQ(drawing.nodes.size(), c.nodes);
    EXPECT_EQ(drawing.loop, c.loop);
    EXPECT_EQ(drawing.branches, c.links.empty() ? 0 : c.branches.back() + 1);
}

// A cell forcing chain: r1c1 is 1 or 2, and either way r1c9 is not 4.
const Candidate c11_1{Cell(1, 1), 1};
const Candidate c11_2{Cell(1, 1), 2};
const Candidate c15_1{Cell(1, 5), 1};
const Candidate c15_4{Cell(1, 5), 4};
const Candidate c19_4{Cell(1, 9), 4};
const Candidate c91_2{Cell(9, 1), 2};
const Candidate c99_4{Cell(9, 9), 4};

INSTANTIATE_TEST_SUITE_P(
    Chains, ChainDrawingTable,
    testing::Values(
        // (5)r3c1=(5)r3c7-(5)r8c7=(5)r8c2-(5)r3c1: a cycle, solid and dashed in turn.
        DrawingCase{"x_cycle",
                    {Strong(r3c1, r3c7), Weak(r3c7, r8c7), Strong(r8c7, r8c2), Weak(r8c2, r3c1)},
                    {},
                    {LinkStyle::Strong, LinkStyle::Weak, LinkStyle::Strong, LinkStyle::Weak},
                    {0, 0, 0, 0},
                    4,
                    true},
        // The same links without the closing one: a chain, no loop.
        DrawingCase{"open_chain",
                    {Strong(r3c1, r3c7), Weak(r3c7, r8c7), Strong(r8c7, r8c2)},
                    {},
                    {LinkStyle::Strong, LinkStyle::Weak, LinkStyle::Strong},
                    {0, 0, 0},
                    4,
                    false},
        // Two branches found by where the walk restarts: each from a
        // candidate of r1c1 to the common conclusion, r1c9 not 4.
        DrawingCase{"cell_forcing_chain",
                    {Weak(c11_1, c15_1), Strong(c15_1, c15_4), Weak(c15_4, c19_4), Weak(c11_2, c91_2),
                     Strong(c91_2, c99_4), Weak(c99_4, c19_4)},
                    {},
                    {LinkStyle::Weak, LinkStyle::Strong, LinkStyle::Weak, LinkStyle::Weak, LinkStyle::Strong,
                     LinkStyle::Weak},
                    {0, 0, 0, 1, 1, 1},
                    7,
                    false},
        // Branches given by the step win over the walk: here three.
        DrawingCase{"given_branch_starts",
                    {Weak(c11_1, c15_1), Strong(c15_1, c15_4), Weak(c15_4, c19_4), Weak(c11_2, c91_2),
                     Strong(c91_2, c99_4), Weak(c99_4, c19_4)},
                    {0, 2, 3},
                    {LinkStyle::Weak, LinkStyle::Strong, LinkStyle::Weak, LinkStyle::Weak, LinkStyle::Strong,
                     LinkStyle::Weak},
                    {0, 0, 1, 2, 2, 2},
                    7,
                    false},
        DrawingCase{"no_links", {}, {}, {}, {}, 0, false}),
    [](const testing::TestParamInfo<DrawingCase>& info) { return std::string(info.param.name); });

TEST(ChainDrawing, NodesKeepTheirTruthAndComeOnce)
{
    const rules::ChainDrawing drawing =
        rules::DrawChain({Strong(r3c1, r3c7), Weak(r3c7, r8c7), Strong(r8c7, r8c2), Weak(r8c2, r3c1)});
    const std::vector<rules::ChainNode> expected{{r3c1, false}, {r3c7, true}, {r8c7, false}, {r8c2, true}};
    EXPECT_EQ(drawing.nodes, expected);
}

TEST(ChainDrawing, CandidatesSitWhereTheCellShowsThem)
{
    struct Row {
        Candidate candidate;
        rules::CandidatePlace place;
    };
    const Row rows[] = {
        {{0, 1}, {0, 0, 0}}, {{0, 3}, {0, 2, 0}}, {{Cell(3, 1), 5}, {Cell(3, 1), 1, 1}},
        {{80, 6}, {80, 2, 1}}, {{40, 7}, {40, 0, 2}}, {{40, 9}, {40, 2, 2}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(rules::PlaceOf(row.candidate), row.place) << row.candidate.digit;
}

// A nested chain: its own chain first, drawn with the branches the step
// gives, then each inner chain it leans on, each with its own notation; a
// step without links has nothing to draw.
TEST(ChainDrawing, ViewsOfANestedChainOpenEachInnerChainInTurn)
{
    logic::Step inner{};
    inner.technique = logic::Technique::ForcingXChain;
    inner.links = {Strong(r3c1, r3c7), Weak(r3c7, r8c7), Strong(r8c7, r8c2)};
    logic::Step step{};
    step.technique = logic::Technique::NestedForcingChain;
    step.links = {Weak(c11_1, c15_1), Strong(c15_1, c15_4), Weak(c11_2, c91_2), Strong(c91_2, c99_4)};
    step.branchStarts = {0, 2};
    step.inner = {logic::Step{}, inner};  // the first leans on no links: no view

    const std::vector<rules::ChainView> views = rules::ChainViews(step);
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[0].title, "つながり");
    EXPECT_EQ(views[0].drawing.branches, 2);
    EXPECT_EQ(views[0].drawing.arrows[2].branch, 1);
    EXPECT_EQ(views[0].notation, rules::EurekaNotation(step));
    EXPECT_EQ(views[1].title, "内側のつながり 2");
    EXPECT_EQ(views[1].drawing.arrows.size(), 3u);
    EXPECT_EQ(views[1].drawing.arrows[0].from, r3c1);
    EXPECT_EQ(views[1].notation, rules::EurekaNotation(inner));
    EXPECT_FALSE(views[1].notation.empty());

    EXPECT_TRUE(rules::ChainViews(logic::Step{}).empty());
}

}  // namespace
