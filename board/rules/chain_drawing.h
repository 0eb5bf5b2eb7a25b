#pragma once
// What a chain looks like on the board, without drawing it: which
// candidates are its nodes and where each sits in its cell, which arrow goes
// from where to where, solid (a strong link) or dashed (a weak link), which
// branch of a forcing chain it belongs to, and whether the chain closes
// into a loop. The window only paints this. No Qt, no UI.
#include <string>
#include <vector>

#include "step.h"

namespace rules {

// A candidate's place in its cell: digit 1 top left ... 9 bottom right.
struct CandidatePlace {
    int cell;
    int column;  // 0..2 inside the cell
    int row;     // 0..2 inside the cell
    bool operator==(const CandidatePlace&) const = default;
};
CandidatePlace PlaceOf(logic::Candidate candidate);

enum class LinkStyle { Strong, Weak };  // drawn solid, drawn dashed

struct ChainNode {
    logic::Candidate candidate;
    bool on;  // the chain makes it true (else false)
    bool operator==(const ChainNode&) const = default;
};

struct ChainArrow {
    logic::Candidate from;
    logic::Candidate to;
    LinkStyle style;
    int branch;  // 0.. in the order the branches start
    bool operator==(const ChainArrow&) const = default;
};

struct ChainDrawing {
    std::vector<ChainNode> nodes;  // each candidate once, in the order the chain meets them
    std::vector<ChainArrow> arrows;
    int branches = 0;
    bool loop = false;  // one branch whose last arrow ends where its first starts
};

// Which branch each link belongs to. `starts` are the indices of the links
// that start a branch; with none, a link starts a new branch when its `from`
// is not the `to` of an earlier link of the branch being walked, so a
// forcing chain's branches fall apart where they restart from the premise.
std::vector<int> LinkBranches(const std::vector<logic::ChainLink>& links, const std::vector<int>& starts);

// The drawing of `links` (a step's chain or chains, in order).
ChainDrawing DrawChain(const std::vector<logic::ChainLink>& links, const std::vector<int>& branchStarts = {});

// What a step's chains show: the step's own chain or chains first, then
// each inner chain that a nested chain leans on, to be opened in turn.
struct ChainView {
    std::string title;     // "つながり", "内側のつながり 1" ...
    ChainDrawing drawing;
    std::string notation;  // in Eureka notation, for copying; may be empty
};
std::vector<ChainView> ChainViews(const logic::Step& step);

}  // namespace rules
