// Which chain nodes lead to which: small graphs with their paths and loops
// known by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "chaining_reach.h"

namespace {

using logic::chaining::NodeOf;
using logic::chaining::NodeReach;

// Node names: on(k) is candidate k taken on, off(k) taken off.
int On(int candidate) { return NodeOf(candidate, true); }
int Off(int candidate) { return NodeOf(candidate, false); }

struct Query {
    int from, to;
    bool reaches;
};

struct ReachCase {
    std::string name;
    std::vector<std::pair<int, int>> links;
    std::vector<Query> queries;
    // (node, the number of "on" nodes in its component)
    std::vector<std::pair<int, int>> onNodesAround;
};

void PrintTo(const ReachCase& c, std::ostream* os) { *os << c.name; }

NodeReach::Graph GraphOf(const std::vector<std::pair<int, int>>& links)
{
    std::vector<int> nodes;
    for (auto [from, to] : links) {
        nodes.push_back(from);
        nodes.push_back(to);
    }
    std::sort(nodes.begin(), nodes.end());
    nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
    NodeReach::Graph graph;
    for (int node : nodes) {
        graph.nodes.push_back(std::int16_t(node));
        graph.first.push_back(std::int32_t(graph.successors.size()));
        for (auto [from, to] : links)
            if (from == node)
                graph.successors.push_back(std::int16_t(to));
    }
    graph.first.push_back(std::int32_t(graph.successors.size()));
    return graph;
}

class Reach : public testing::TestWithParam<ReachCase> {};

TEST_P(Reach, AnswersAsTheLinksSay)
{
    const ReachCase& c = GetParam();
    NodeReach reach;
    reach.Build(GraphOf(c.links));
    for (const Query& q : c.queries)
        EXPECT_EQ(reach.Reaches(q.from, q.to), q.reaches) << q.from << " -> " << q.to;
    for (auto [node, count] : c.onNodesAround)
        EXPECT_EQ(reach.OnNodesAround(node), count) << "node " << node;
}

INSTANTIATE_TEST_SUITE_P(
    Graphs, Reach,
    testing::Values(
        // One way along a line: never back.
        ReachCase{"Line",
                  {{On(0), Off(1)}, {Off(1), On(2)}, {On(2), Off(3)}},
                  {{On(0), Off(3), true}, {Off(1), Off(3), true}, {Off(3), On(0), false}, {On(2), Off(1), false}},
                  {{On(0), 1}, {On(2), 1}, {Off(3), 0}}},
        // A strong pair read both ways is a loop with one "on" node only.
        ReachCase{"PairBothWays",
                  {{On(0), Off(1)}, {Off(1), On(0)}, {On(0), Off(2)}},
                  {{Off(1), On(0), true}, {On(0), Off(1), true}, {Off(2), On(0), false}},
                  {{On(0), 1}, {Off(1), 1}, {Off(2), 0}}},
        // A loop of four nodes joins two "on" nodes; a tail leaves it.
        ReachCase{"LoopWithTail",
                  {{On(0), Off(1)}, {Off(1), On(2)}, {On(2), Off(3)}, {Off(3), On(0)}, {On(2), Off(4)}},
                  {{On(2), On(0), true}, {On(0), Off(4), true}, {Off(4), On(2), false}},
                  {{On(0), 2}, {Off(3), 2}, {Off(4), 0}}},
        // Paths several components long, and branches that never meet.
        ReachCase{"Branches",
                  {{On(0), Off(1)}, {On(0), Off(2)}, {Off(1), On(3)}, {Off(2), On(4)}, {On(4), Off(5)},
                   {Off(5), On(6)}},
                  {{On(0), On(6), true}, {Off(1), On(6), false}, {Off(2), On(6), true}, {On(3), Off(5), false}},
                  {{On(0), 1}, {On(6), 1}}},
        // Two loops, one leading into the other.
        ReachCase{"LoopIntoLoop",
                  {{On(0), Off(1)}, {Off(1), On(0)}, {Off(1), On(2)}, {On(2), Off(3)}, {Off(3), On(2)}},
                  {{On(0), Off(3), true}, {Off(3), On(0), false}, {Off(3), On(2), true}},
                  {{On(0), 1}, {On(2), 1}}}),
    [](const testing::TestParamInfo<ReachCase>& info) { return info.param.name; });

}  // namespace
