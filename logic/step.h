#pragma once
// One step of a solution by hand, as data: which technique, how hard it is
// on the published difficulty scale, what it looks at and what it changes.
// The words that explain it to a person are built elsewhere, from this.
// No Qt, no UI.
#include <cstdint>
#include <vector>

#include "candidate_grid.h"
#include "technique.h"

namespace logic {

// Ratings in tenths of the scale's unit: 23 is "2.3".
using Rating = int;

struct Candidate {
    int cell;   // 0..80
    int digit;  // 1..9
    bool operator==(const Candidate&) const = default;
};

// One link of a chain: `from` being true (or false) makes `to` true (or
// false), for highlighting and for the explanation.
struct ChainLink {
    Candidate from;
    bool fromOn;
    Candidate to;
    bool toOn;
};

struct Step {
    Technique technique;
    Rating rating;
    // What the step looks at, for highlighting: units 0..26 (0..8 rows,
    // 9..17 columns, 18..26 boxes), cells, and candidates.
    std::vector<int> units;
    std::vector<int> cells;
    std::vector<Candidate> candidates;
    // The chain or chains, in order, where the technique is one. A link
    // from "off" to "on" is a strong link, from "on" to "off" a weak one.
    std::vector<ChainLink> links;
    // Where each branch of a forcing chain starts in `links` (empty: one chain).
    std::vector<int> branchStarts;
    // For a nested chain, the inner chains it leans on, each a step of its own.
    std::vector<Step> inner;
    // What it changes: digits to place and candidates to strike. A step
    // always changes something.
    std::vector<Candidate> placements;
    std::vector<Candidate> eliminations;
    // Technique-specific figures the explanation may name: the digit(s)
    // concerned (mask), the size of a set or fish, the length of a chain.
    DigitMask digits = 0;
    int size = 0;
};

}  // namespace logic
