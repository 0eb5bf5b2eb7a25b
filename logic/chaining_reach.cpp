// Strongly connected components (Tarjan's search, without recursion), then
// the components' reachability as bit rows: a component is completed only
// after every component it reaches, so each row is the union of rows
// already complete.
#include "chaining_reach.h"

#include <algorithm>

namespace logic::chaining {

void NodeReach::Build(const Graph& graph, bool paths)
{
    const int n = int(graph.nodes.size());
    for (int i = 0; i < n; ++i)
        local_[graph.nodes[i]] = std::int16_t(i);
    auto target = [&](int edge) { return int(local_[graph.successors[edge]]); };

    order_.assign(n, -1);
    low_.assign(n, 0);
    nextEdge_.assign(n, 0);
    onStack_.assign(n, 0);
    component_.assign(n, -1);
    stack_.clear();
    callStack_.clear();
    int counter = 0, components = 0;
    for (int root = 0; root < n; ++root) {
        if (order_[root] >= 0)
            continue;
        auto enter = [&](int v) {
            order_[v] = low_[v] = counter++;
            nextEdge_[v] = graph.first[v];
            stack_.push_back(v);
            onStack_[v] = 1;
            callStack_.push_back(v);
        };
        enter(root);
        while (!callStack_.empty()) {
            const int v = callStack_.back();
            if (nextEdge_[v] < graph.first[v + 1]) {
                const int w = target(nextEdge_[v]++);
                if (order_[w] < 0)
                    enter(w);
                else if (onStack_[w])
                    low_[v] = std::min(low_[v], order_[w]);
                continue;
            }
            callStack_.pop_back();
            if (!callStack_.empty())
                low_[callStack_.back()] = std::min(low_[callStack_.back()], low_[v]);
            if (low_[v] == order_[v]) {
                int w;
                do {
                    w = stack_.back();
                    stack_.pop_back();
                    onStack_[w] = 0;
                    component_[w] = components;
                } while (w != v);
                ++components;
            }
        }
    }

    onCount_.assign(components, 0);
    for (int i = 0; i < n; ++i)
        onCount_[component_[i]] += IsOn(graph.nodes[i]);

    // The members of each component, in the order the components completed.
    nodes_ = graph.nodes;
    std::vector<std::int32_t>& members = members_;
    std::vector<std::int32_t>& start = start_;
    start.assign(components + 1, 0);
    for (int i = 0; i < n; ++i)
        ++start[component_[i] + 1];
    for (int c = 0; c < components; ++c)
        start[c + 1] += start[c];
    members.assign(n, 0);
    nextEdge_.assign(start.begin(), start.end() - 1);
    for (int i = 0; i < n; ++i)
        members[nextEdge_[component_[i]]++] = i;

    if (!paths) {
        words_ = 0;
        return;
    }
    words_ = (components + 63) / 64;
    reach_.assign(std::size_t(components) * words_, 0);
    // A row holds bits from its first word up to its own: the components it
    // reaches completed before it. Where the graph falls into parts that
    // were searched one after the other, a row stays within its part.
    firstWord_.assign(components, 0);
    for (int c = 0; c < components; ++c) {
        std::uint64_t* row = &reach_[std::size_t(c) * words_];
        row[c >> 6] |= std::uint64_t(1) << (c & 63);
        int first = c >> 6;
        for (int m = start[c]; m < start[c + 1]; ++m) {
            const int v = members[m];
            for (int edge = graph.first[v]; edge < graph.first[v + 1]; ++edge) {
                const int d = component_[target(edge)];
                if (d == c)
                    continue;
                const std::uint64_t* other = &reach_[std::size_t(d) * words_];
                for (int k = firstWord_[d]; k <= d >> 6; ++k)
                    row[k] |= other[k];
                first = std::min(first, int(firstWord_[d]));
            }
        }
        firstWord_[c] = first;
    }
}

bool NodeReach::Reaches(int from, int to) const
{
    const int a = component_[local_[from]], b = component_[local_[to]];
    // Within one component (of two nodes or more, as `from` differs from
    // `to`) every node reaches every other.
    if (a == b)
        return from != to;
    return reach_[std::size_t(a) * words_ + (b >> 6)] >> (b & 63) & 1;
}

bool NodeReach::ReachInCommon(const int* nodes, int count) const
{
    for (int k = 0; k < words_; ++k) {
        std::uint64_t all = ~std::uint64_t(0);
        for (int i = 0; i < count; ++i)
            all &= reach_[std::size_t(ComponentOf(nodes[i])) * words_ + k];
        if (all)
            return true;
    }
    return false;
}

void BuildStaticLinks(const std::array<DigitMask, 81>& grid, const UnitPlaces& places, NodeReach::Graph& graph)
{
    graph.Clear();
    auto add = [&graph](int node) { graph.successors.push_back(std::int16_t(node)); };
    for (int cell = 0; cell < 81; ++cell)
        for (DigitMask digits = grid[cell]; digits; digits &= DigitMask(digits - 1)) {
            const int candidate = CandidateOf(cell, std::countr_zero(digits) + 1);
            for (bool on : {false, true}) {
                const int node = NodeOf(candidate, on);
                graph.nodes.push_back(std::int16_t(node));
                graph.first.push_back(std::int32_t(graph.successors.size()));
                if (on)
                    ForEachOffOf(grid, places, node, true, add);
                else
                    ForEachOnOf(grid, places, node, true, true, add);
            }
        }
    graph.first.push_back(std::int32_t(graph.successors.size()));
}

}  // namespace logic::chaining
