#pragma once
// Which chain nodes can lead to which, under one set of links, for all
// nodes at once. The cycle and X-chain search asks it before measuring the
// chains from a candidate: a chain from A to B exists only when B is
// reachable from A, and a loop through an "on" node and another "on" node
// exists only when both lie in one strongly connected component. Where
// neither can hold, the candidate's own breadth-first measure would find
// nothing, so it is skipped. Static cell and region chains ask it whether
// their assumptions can imply any node in common before following them.
// No Qt, no UI.
#include <cstdint>
#include <vector>

#include "chaining_links.h"

namespace logic::chaining {

class NodeReach {
public:
    // The graph: `successors[first[i] .. first[i + 1])` are the nodes that
    // node `nodes[i]` implies, as chain nodes (only nodes of `nodes`).
    struct Graph {
        std::vector<std::int16_t> nodes;
        std::vector<std::int32_t> first;
        std::vector<std::int16_t> successors;
        void Clear()
        {
            nodes.clear();
            first.clear();
            successors.clear();
        }
    };

    // Without `paths`, only the components are found: Reaches and
    // ReachInCommon must not be asked.
    void Build(const Graph& graph, bool paths = true);

    // True when a path of one or more links leads from `from` to `to`
    // (both nodes of the graph).
    bool Reaches(int from, int to) const;
    // True when some node is `nodes[k]` itself or reachable from it, for
    // every k: the only nodes that all of them can imply.
    bool ReachInCommon(const int* nodes, int count) const;
    // The number of "on" nodes in the strongly connected component of `node`.
    int OnNodesAround(int node) const { return onCount_[ComponentOf(node)]; }
    // The strongly connected component of `node`, 0 .. ComponentCount() - 1.
    // Every loop through a node runs inside its component.
    int ComponentOf(int node) const { return component_[local_[node]]; }
    int ComponentCount() const { return int(onCount_.size()); }
    // Calls visit(node) for each node of `component`.
    template <class Visit>
    void ForEachNodeIn(int component, Visit visit) const
    {
        for (int m = start_[component]; m < start_[component + 1]; ++m)
            visit(int(nodes_[members_[m]]));
    }

private:
    std::array<std::int16_t, kNodeCount> local_{};  // node -> index in the graph
    std::vector<std::int32_t> component_;           // index -> component
    std::vector<std::int32_t> onCount_;              // component -> on nodes
    std::vector<std::int16_t> nodes_;
    std::vector<std::int32_t> members_, start_;     // the nodes of each component
    std::vector<std::uint64_t> reach_;               // component x component bits
    int words_ = 0;
    std::vector<std::int32_t> firstWord_;  // component -> first word of its row that may be set
    // Scratch of the component search.
    std::vector<std::int32_t> order_, low_, stack_, callStack_, nextEdge_;
    std::vector<std::uint8_t> onStack_;
};

// The links a static search with cell links follows (see
// chaining_propagation.cpp) on `grid`, whose digits' places in the units are
// `places`: an "on" candidate to the "off" candidates of its cell and of its
// digit's other places; an "off" one to the "on" other candidate of a
// two-candidate cell and other place of a two-place unit.
void BuildStaticLinks(const std::array<DigitMask, 81>& grid, const UnitPlaces& places, NodeReach::Graph& graph);

}  // namespace logic::chaining
