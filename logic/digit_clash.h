#pragma once
// Whether assuming one candidate on or off leads to a clash when only its
// digit's places in the units are followed, as a Nishio chain follows them.
// No Qt, no UI.
#include <array>

#include "cell_bits.h"

namespace logic::chaining {

class DigitClash {
public:
    explicit DigitClash(const std::array<DigitMask, 81>& grid);
    // `node` as in chaining_nodes.h: a candidate taken on or off.
    bool From(int node) const;

private:
    std::array<std::array<Cells, 27>, 9> unitPlaces_;  // each digit's places in each unit
    std::array<Cells, 9> places_;                      // and in the whole grid
};

}  // namespace logic::chaining
