#pragma once
// Whether assuming one candidate on or off leads to a clash in a dynamic
// search without the easier techniques inside (the search a nested chain
// runs on each candidate). No Qt, no UI.
#include <array>

#include "cell_bits.h"

namespace logic::chaining {

class SinglesClash {
public:
    explicit SinglesClash(const std::array<DigitMask, 81>& grid);
    // `node` as in chaining_nodes.h: a candidate taken on or off.
    bool From(int node) const;

private:
    std::array<Cells, 9> candidates_;  // the cells holding each digit
    Cells open_ = 0;                   // the cells with any candidate
};

}  // namespace logic::chaining
