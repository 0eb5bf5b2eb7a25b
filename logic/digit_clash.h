#pragma once
// Whether assuming one candidate on or off leads to a clash when only its
// digit's places in the units are followed, as a Nishio chain follows them.
// No Qt, no UI.
#include <array>
#include <bitset>

#include "candidate_grid.h"

namespace logic::chaining {

class DigitClash {
public:
    explicit DigitClash(const std::array<DigitMask, 81>& grid);
    // `node` as in chaining_nodes.h: a candidate taken on or off.
    bool From(int node) const;

private:
    std::array<std::bitset<81>, 9> places_;  // the cells holding each digit
};

}  // namespace logic::chaining
