#include "chaining_implications.h"

#include <algorithm>
#include <cmath>

namespace logic::chaining {

int PositionInUnit(int unit, int cell)
{
    for (int k = 0; k < 9; ++k)
        if (kUnits[unit][k] == cell)
            return k;
    return -1;
}

double LengthDifficulty(int complexity)
{
    double added = 0.0;
    int ceiling = 4;
    bool odd = false;
    for (int length = complexity - 2; length > ceiling; odd = !odd) {
        added += 0.1;
        ceiling = odd ? ceiling * 4 / 3 : ceiling * 3 / 2;
    }
    return added;
}

int RatingInTenths(double difficulty)
{
    return int(std::lround(difficulty * 10.0));
}

void Implications::Clear()
{
    present_.Clear();
    orderCount_ = 0;
    parents_.clear();
    clash_ = false;
    clashKept_ = clashFresh_ = -1;
    clashParents_.clear();
}

void Implications::SetClash(int kept, int fresh, const std::int16_t* parentList, int count)
{
    clash_ = true;
    clashKept_ = kept;
    clashFresh_ = fresh;
    clashParents_.assign(parentList, parentList + count);
}

// Breadth or depth does not matter for a count: every distinct node reached
// through parents is counted once. A node is known by its candidate and
// state, so the clash's fresh node stops the walk at its stored twin.
int Implications::Count(int start, const std::int16_t* startParents, int startCount) const
{
    NodeSet seen;
    seen.Set(start);
    int count = 1;
    stack_.clear();
    for (int k = 0; k < startCount; ++k)
        stack_.push_back(startParents[k]);
    while (!stack_.empty()) {
        const int node = stack_.back();
        stack_.pop_back();
        if (seen.Test(node))
            continue;
        seen.Set(node);
        ++count;
        const std::int16_t* list = Parents(node);
        for (int k = 0, n = ParentCount(node); k < n; ++k)
            if (!seen.Test(list[k]))
                stack_.push_back(list[k]);
    }
    return count;
}

int Implications::AncestorCount(int node) const
{
    return Count(node, Parents(node), ParentCount(node));
}

int Implications::ClashFreshAncestorCount() const
{
    return Count(clashFresh_, clashParents_.data(), int(clashParents_.size()));
}

void Implications::NestedChainsOf(int node, std::vector<int>& chains) const
{
    WalkNested(&node, 1, chains);
}

void Implications::NestedChainsOfClash(std::vector<int>& chains) const
{
    WalkNested(&clashKept_, 1, chains);
    for (const std::int16_t parent : clashParents_) {
        const int start = parent;
        WalkNested(&start, 1, chains);
    }
}

void Implications::WalkNested(const int* starts, int count, std::vector<int>& chains) const
{
    // Nested chains are rare and short lists: a plain walk suffices.
    NodeSet seen;
    std::vector<int> todo;
    for (int k = 0; k < count; ++k) {
        seen.Set(starts[k]);
        todo.push_back(starts[k]);
    }
    while (!todo.empty()) {
        const int current = todo.back();
        todo.pop_back();
        const int nested = info_[current].nested;
        // One nested chain may strike several nodes: it counts once.
        if (nested != 0 && std::find(chains.begin(), chains.end(), nested) == chains.end())
            chains.push_back(nested);
        for (int k = 0; k < ParentCount(current); ++k) {
            const int parent = Parents(current)[k];
            if (!seen.Test(parent)) {
                seen.Set(parent);
                todo.push_back(parent);
            }
        }
    }
}

}  // namespace logic::chaining
