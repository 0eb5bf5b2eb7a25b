#pragma once
// What follows from one assumption ("this candidate is on" or "... is off"):
// every node the assumption forces, each with the nodes that force it (its
// parents), in the order they were found; and, when the assumption forces
// some candidate both on and off, that clash. No Qt, no UI.
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "chaining_nodes.h"

namespace logic::chaining {

using CellMasks = std::array<DigitMask, 81>;

class Implications {
public:
    void Clear();
    bool Has(int node) const { return present_.Test(node); }
    const NodeSet& Nodes() const { return present_; }
    // The nodes in the order they were found; the assumption comes first.
    struct Span {
        const std::int16_t* first;
        const std::int16_t* last;
        const std::int16_t* begin() const { return first; }
        const std::int16_t* end() const { return last; }
        std::int16_t operator[](int i) const { return first[i]; }
    };
    Span Order() const { return {order_.data(), order_.data() + orderCount_}; }

    // Adds `node` with the parents parentList[0..count). The first parent is
    // the one the node was found from.
    void Add(int node, const std::int16_t* parentList, int count, int nestedComplexity = 0);
    int ParentCount(int node) const { return info_[node].parentCount; }
    const std::int16_t* Parents(int node) const { return parents_.data() + info_[node].parentBegin; }
    // The steps from the assumption along first parents: a lower bound of
    // the node's ancestor count minus one.
    int Depth(int node) const { return info_[node].depth; }

    // The clash: `kept` is the node already found, `fresh` its conjugate just
    // implied, with parents of its own (it is not added).
    bool HasClash() const { return clash_; }
    void SetClash(int kept, int fresh, const std::int16_t* parentList, int count);
    int ClashKept() const { return clashKept_; }
    int ClashFresh() const { return clashFresh_; }

    // The number of distinct nodes from which `node` follows, itself
    // included: the measure of a chain's length.
    int AncestorCount(int node) const;
    int ClashFreshAncestorCount() const;
    // The summed size of the nested chains used on the way to `node`. A
    // size below zero stands for a nested chain whose search was put off
    // (chaining_nested.cpp): `deferredSize` gives it.
    int NestedComplexity(int node, int (*deferredSize)(int) = nullptr) const;

    // Every link from a parent to a child on the way to `node`, for display.
    template <class Visit>
    void ForEachLink(int node, Visit visit) const;
    // Every link on the way to the clash's fresh node, whose twin of the
    // other state is ClashKept(), for display.
    template <class Visit>
    void ForEachClashLink(Visit visit) const;

private:
    template <class Visit>
    void WalkParents(std::vector<int>& todo, NodeSet& seen, Visit visit) const;
    int Count(int start, const std::int16_t* startParents, int startCount) const;

    NodeSet present_;
    std::array<std::int16_t, kNodeCount> order_{};
    int orderCount_ = 0;
    // What a search asks of a node, side by side in memory.
    struct NodeInfo {
        std::int32_t parentBegin;
        std::uint16_t parentCount;
        std::uint16_t depth;
        std::int32_t nested;
    };
    std::array<NodeInfo, kNodeCount> info_{};
    std::vector<std::int16_t> parents_;
    bool clash_ = false;
    int clashKept_ = -1;
    int clashFresh_ = -1;
    std::vector<std::int16_t> clashParents_;
    mutable std::vector<std::int16_t> stack_;
};

inline void Implications::Add(int node, const std::int16_t* parentList, int count, int nestedComplexity)
{
    present_.Set(node);
    order_[orderCount_++] = std::int16_t(node);
    const std::size_t begin = parents_.size();
    NodeInfo& info = info_[node];
    info.parentBegin = std::int32_t(begin);
    info.parentCount = std::uint16_t(count);
    info.depth = count ? std::uint16_t(info_[parentList[0]].depth + 1) : 0;
    info.nested = nestedComplexity;
    if (count == 1) {
        parents_.push_back(parentList[0]);
    } else {
        parents_.resize(begin + count);
        std::copy(parentList, parentList + count, parents_.begin() + begin);
    }
}

template <class Visit>
void Implications::ForEachClashLink(Visit visit) const
{
    NodeSet seen;
    std::vector<int> todo;
    for (const int parent : clashParents_) {
        visit(parent, clashFresh_);
        if (!seen.Test(parent)) {
            seen.Set(parent);
            todo.push_back(parent);
        }
    }
    WalkParents(todo, seen, visit);
}

template <class Visit>
void Implications::ForEachLink(int node, Visit visit) const
{
    NodeSet seen;
    std::vector<int> todo{node};
    seen.Set(node);
    WalkParents(todo, seen, visit);
}

template <class Visit>
void Implications::WalkParents(std::vector<int>& todo, NodeSet& seen, Visit visit) const
{
    while (!todo.empty()) {
        const int child = todo.back();
        todo.pop_back();
        if (!Has(child))
            continue;
        for (int k = 0; k < ParentCount(child); ++k) {
            const int parent = Parents(child)[k];
            visit(parent, child);
            if (!seen.Test(parent)) {
                seen.Set(parent);
                todo.push_back(parent);
            }
        }
    }
}

}  // namespace logic::chaining
